/*
 * Draws small pictures through a GraphicsContext and checks single pixels of the result. Most
 * tests hand a drawing function to render and compare the image's pixels with expected colours,
 * with test points picked well inside or outside the shapes. Others look at the state underneath:
 * the transform, the cairo status, and a cairo context the wrapper borrowed. The status matters
 * because a cairo error sticks, and later drawing on that context then does nothing.
 */
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"

#include "GraphicsTestData.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ui {
namespace {

using test::render;
using test::kBlue;
using test::kClear;
using test::kRed;

using test::colorNear;


TEST(GraphicsContextTest, FillsRectsAndPathsWithEitherRule) {
    const BezierPath nested = [] {
        BezierPath path = BezierPath::rect({0, 0, 40, 40});
        // Both squares run the same way round. Inside the inner one the winding number is 2, which
        // is not zero and so filled, but it is also even and so a hole under the other rule.
        path.append(BezierPath::rect({10, 10, 20, 20}));
        return path;
    }();
    const ImagePtr image = render({100, 40}, [&](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.addPath(nested);
        ctx.fillPath(FillRule::nonZero);
        // Shifted by 50, the inner square covers x from 60 to 80, so pixel 70 lies in the hole and
        // 52 in the ring.
        ctx.addPath(nested.transformed(AffineTransform::makeTranslation(50, 0)));
        ctx.fillPath(FillRule::evenOdd);
        ctx.setFillColor(kBlue);
        ctx.fillRect({95, 0, 5, 5});
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(20, 20), kRed));   // inner square, nonzero
    EXPECT_TRUE(colorNear(image->colorAtPixel(70, 20), kClear)); // inner square, even-odd hole
    EXPECT_TRUE(colorNear(image->colorAtPixel(52, 20), kRed));   // even-odd ring
    EXPECT_TRUE(colorNear(image->colorAtPixel(45, 20), kClear)); // between the shapes
    EXPECT_TRUE(colorNear(image->colorAtPixel(97, 2), kBlue));
}

TEST(GraphicsContextTest, StrokesFollowTheDashPatternAndPhase) {
    struct Case {
        double phase;
        int paintedX;
        int emptyX;
    };
    // A 4-on, 4-off dash along y = 5, two points wide.
    const Case cases[] = {{0, 1, 5}, {0, 9, 13}, {2, 7, 3}, {2, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        const ImagePtr image = render({40, 10}, [&](GraphicsContext& ctx) {
            ctx.setStrokeColor(kBlue);
            ctx.setLineWidth(2);
            ctx.setLineDash(c.phase, {4, 4});
            BezierPath line;
            line.moveTo({0, 5});
            line.lineTo({40, 5});
            ctx.addPath(line);
            ctx.strokePath();
        });
        // Two points of width around y = 5 cover y from 4 to 6, which is pixel rows 4 and 5 but
        // not 6.
        EXPECT_TRUE(colorNear(image->colorAtPixel(c.paintedX, 4), kBlue));
        EXPECT_TRUE(colorNear(image->colorAtPixel(c.paintedX, 5), kBlue));
        EXPECT_TRUE(colorNear(image->colorAtPixel(c.paintedX, 6), kClear));
        EXPECT_TRUE(colorNear(image->colorAtPixel(c.emptyX, 4), kClear));
    }
}

TEST(GraphicsContextTest, PathStrokeUsesThePathsOwnSettingsAndLeavesTheContextsAlone) {
    BezierPath line;
    line.moveTo({0, 10});
    line.lineTo({40, 10});
    // Covers y from 7 to 13; with the dash below, x = 2 is painted and x = 7 falls in the gap.
    line.setLineWidth(6);
    line.setLineDash({5, 5}, 0);
    const ImagePtr image = render({40, 40}, [&](GraphicsContext& ctx) {
        ctx.setStrokeColor(kRed);
        ctx.stroke(line);
        // The context's own width of 1 and solid line are back for this one.
        BezierPath second;
        // At 30.5 a line one point wide fills exactly row 30. At 30 it would spread over two rows
        // at half strength.
        second.moveTo({0, 30.5});
        second.lineTo({40, 30.5});
        ctx.addPath(second);
        ctx.strokePath();
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(2, 8), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(2, 12), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(7, 10), kClear));
    // x = 7 was a gap in the first line, so paint here shows that the dash did not stay behind.
    EXPECT_TRUE(colorNear(image->colorAtPixel(7, 30), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(7, 31), kClear));
}

TEST(GraphicsContextTest, ClipLimitsDrawingUntilRestore) {
    const ImagePtr image = render({40, 40}, [](GraphicsContext& ctx) {
        ctx.saveGState();
        ctx.clipToRect({10, 10, 10, 10});
        ctx.setFillColor(kRed);
        ctx.fillRect({0, 0, 40, 40});
        // Without this the clip would also swallow the blue strip below, which starts at y = 30.
        ctx.restoreGState();
        ctx.setFillColor(kBlue);
        ctx.fillRect({0, 30, 40, 10});
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(15, 15), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 5), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(25, 15), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 35), kBlue));
}

TEST(GraphicsContextTest, RoundedCornerClipCutsTheCorners) {
    const ImagePtr image = render({100, 100}, [](GraphicsContext& ctx) {
        ctx.clipTo(BezierPath::roundedRect({0, 0, 100, 100}, 20));
        ctx.setFillColor(kRed);
        ctx.fillRect({0, 0, 100, 100});
    });
    // The centre of pixel (1, 1) is about 26 points from the corner arc's centre at (20, 20), well
    // outside the radius of 20.
    for (const auto& [x, y] : {std::pair{1, 1}, {98, 1}, {1, 98}, {98, 98}}) {
        EXPECT_TRUE(colorNear(image->colorAtPixel(x, y), kClear)) << x << "," << y;
    }
    // The middle of each side stays painted up to the outermost pixel, so the clip takes the
    // corners and nothing else.
    for (const auto& [x, y] : {std::pair{50, 0}, {0, 50}, {99, 50}, {50, 99}, {50, 50}}) {
        EXPECT_TRUE(colorNear(image->colorAtPixel(x, y), kRed)) << x << "," << y;
    }
}

TEST(GraphicsContextTest, LinearGradientBlendsAlongAnyDirection) {
    const Gradient gradient({kRed, Color::rgba(0, 1, 0), kBlue}, {0, 0.25, 1});
    const ImagePtr image = render({100, 100}, [&](GraphicsContext& ctx) {
        ctx.saveGState();
        ctx.clipToRect({0, 0, 100, 50});
        ctx.drawLinearGradient(gradient, {0, 0}, {100, 0});
        // A clip can only shrink: clipping to the lower half on top of the upper half would leave
        // nothing to draw on.
        ctx.restoreGState();
        ctx.clipToRect({0, 50, 100, 50});
        ctx.drawLinearGradient(gradient, {0, 100}, {0, 50});  // bottom to top
    });
    // Pixel centres sit half a point into the gradient.
    EXPECT_TRUE(colorNear(image->colorAtPixel(25, 10), gradient.colorAt(25.5 / 100)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(62, 10), gradient.colorAt(62.5 / 100)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(99, 10), gradient.colorAt(99.5 / 100)));
    // This gradient runs upwards from y = 100 to y = 50, so row 74, with its centre at 74.5, lies
    // 25.5 / 50 along it.
    EXPECT_TRUE(colorNear(image->colorAtPixel(10, 74), gradient.colorAt((100 - 74.5) / 50)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(10, 99), gradient.colorAt(0.5 / 50)));
}

TEST(GraphicsContextTest, GradientPaintsBeyondItsEndsOnlyWhenAsked) {
    const Gradient gradient({kRed, kBlue});
    struct Case {
        GradientDrawingOptions options;
        Color before;
        Color after;
    };
    const Case cases[] = {
        {{false, false}, kClear, kClear},
        {{true, false}, kRed, kClear},
        {{false, true}, kClear, kBlue},
        {{true, true}, kRed, kBlue},
    };
    for (const Case& c : cases) {
        const ImagePtr image = render({100, 10}, [&](GraphicsContext& ctx) {
            // The line runs from x = 25 to x = 75, so pixel 10 lies before its start and pixel 90
            // beyond its end; pixel 50 is 25.5 / 50 along it in each case.
            ctx.drawLinearGradient(gradient, {25, 0}, {75, 0}, c.options);
        });
        EXPECT_TRUE(colorNear(image->colorAtPixel(10, 5), c.before));
        EXPECT_TRUE(colorNear(image->colorAtPixel(50, 5), gradient.colorAt(25.5 / 50)));
        EXPECT_TRUE(colorNear(image->colorAtPixel(90, 5), c.after));
    }
}

TEST(GraphicsContextTest, RadialGradientRunsFromCentreToRim) {
    const Gradient gradient({Color::white(), kBlue});
    const ImagePtr image = render({100, 100}, [&](GraphicsContext& ctx) {
        ctx.drawRadialGradient(gradient, {50, 50}, 0, {50, 50}, 40);
    });
    // The centre of pixel (50, 50) is half a point off the gradient's centre both ways, so its
    // colour is not quite the first stop.
    EXPECT_TRUE(colorNear(image->colorAtPixel(50, 50), gradient.colorAt(std::hypot(0.5, 0.5) / 40)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(70, 50), gradient.colorAt(std::hypot(20.5, 0.5) / 40)));
    // 45.5 points from the centre and past the rim at 40, where nothing is painted unless asked
    // for.
    EXPECT_TRUE(colorNear(image->colorAtPixel(95, 50), kClear));
}

TEST(GraphicsContextTest, SaveAndRestoreCoverColoursAlphaAndTransform) {
    const ImagePtr image = render({40, 40}, [](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.saveGState();
        ctx.setFillColor(kBlue);
        ctx.setAlpha(0.5);
        ctx.translateCTM(20, 0);
        EXPECT_EQ(ctx.ctm(), AffineTransform::makeTranslation(20, 0));
        ctx.restoreGState();
        // The transform is back, and the fill below shows the same of colour and alpha: it must
        // come out as opaque red at the left.
        EXPECT_TRUE(ctx.ctm().isIdentity());
        ctx.fillRect({0, 0, 10, 10});
        // cairo itself would report an error for this restore and stop drawing, so the wrapper has
        // to ignore it. The fill after it proves that the context still works.
        ctx.restoreGState();  // unmatched: nothing happens
        ctx.fillRect({0, 20, 10, 10});
        EXPECT_EQ(cairo_status(ctx.cairo()), CAIRO_STATUS_SUCCESS);
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 5), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(25, 5), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 25), kRed));
}

TEST(GraphicsContextTest, TransformsMoveWhatIsDrawn) {
    const ImagePtr image = render({40, 40}, [](GraphicsContext& ctx) {
        // The last call acts on the points first: the corner (5, 5) is scaled to (10, 5), turned
        // to (-5, 10) and moved to (15, 30).
        ctx.translateCTM(20, 20);
        ctx.rotateCTM(std::numbers::pi / 2);
        ctx.scaleCTM(2, 1);
        ctx.setFillColor(kRed);
        ctx.fillRect({0, 0, 5, 5});  // after the steps: x from 15 to 20, y from 20 to 30
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(17, 28), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(22, 22), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(17, 31), kClear));
}

TEST(GraphicsContextTest, FlatTransformDrawsNothingAndLeavesTheContextUsable) {
    const ImagePtr image = render({20, 20}, [](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.saveGState();
        // cairo treats a matrix that cannot be inverted as an error that sticks, so the wrapper
        // has to keep it away from cairo and skip the drawing instead.
        ctx.scaleCTM(0, 0);
        ctx.fillRect({0, 0, 20, 20});
        // Extended both ways, this gradient would cover the whole image if it were drawn at all.
        ctx.drawLinearGradient(Gradient({kBlue}), {0, 0}, {1, 0}, {true, true});
        ctx.restoreGState();
        ctx.fillRect({10, 10, 10, 10});
        EXPECT_EQ(cairo_status(ctx.cairo()), CAIRO_STATUS_SUCCESS);
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 5), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(15, 15), kRed));
}

TEST(GraphicsContextTest, UnusableDashAndNegativeRadiusKeepTheContextUsable) {
    const ImagePtr image = render({20, 20}, [](GraphicsContext& ctx) {
        // cairo refuses a negative dash length with an error. The pattern is ignored and the line
        // stays solid, as the loop along the top edge checks.
        ctx.setLineDash(0, {3, -1});
        ctx.drawRadialGradient(Gradient({kBlue}), {0, 0}, -5, {0, 0}, -1);
        ctx.setStrokeColor(kRed);
        ctx.setLineWidth(2);
        ctx.strokeRect({5, 5, 10, 10});
        EXPECT_EQ(cairo_status(ctx.cairo()), CAIRO_STATUS_SUCCESS);
    });
    // The line is solid all along its top edge.
    for (int x = 5; x < 15; ++x) EXPECT_TRUE(colorNear(image->colorAtPixel(x, 5), kRed)) << x;
}

TEST(GraphicsContextTest, RectVerbsKeepTheCurrentPath) {
    const ImagePtr image = render({40, 20}, [](GraphicsContext& ctx) {
        ctx.addPath(BezierPath::rect({0, 0, 10, 10}));
        ctx.setFillColor(kBlue);
        // Comes between adding a path and filling it. If fillRect used the current path, the red
        // square would be lost or this one would turn red.
        ctx.fillRect({30, 0, 10, 10});
        ctx.setFillColor(kRed);
        ctx.fillPath();
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 5), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(35, 5), kBlue));
}

TEST(GraphicsContextTest, AlphaAndBlendModeChangeHowPaintCombines) {
    const ImagePtr image = render({30, 10}, [](GraphicsContext& ctx) {
        ctx.setFillColor(Color::white());
        ctx.fillRect({0, 0, 30, 10});
        // White multiplied by a colour gives that colour, so the first third shows the fill colour
        // unchanged.
        ctx.setBlendMode(BlendMode::multiply);
        ctx.setFillColor(Color::rgba(0.5, 1, 0.25));
        ctx.fillRect({0, 0, 10, 10});
        ctx.setBlendMode(BlendMode::normal);
        // Black at half strength over white gives the middle grey of 0.5.
        ctx.setAlpha(0.5);
        ctx.setFillColor(Color::black());
        ctx.fillRect({10, 0, 10, 10});
        // Clears to fully transparent although the alpha is still 0.5 and white lies underneath.
        ctx.clearRect({20, 0, 10, 10});
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(5, 5), Color::rgba(0.5, 1, 0.25)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(15, 5), Color::rgba(0.5, 0.5, 0.5)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(25, 5), kClear));
}

TEST(GraphicsContextTest, BitmapDrawsInPointsAtItsScale) {
    // 10 by 5 points at scale 2 make 20 by 10 pixels. The red square of 5 points then ends after
    // pixel 9, and pixel 10 is clear.
    BitmapContext bitmap({10, 5}, 2);
    bitmap.context().setFillColor(kRed);
    bitmap.context().fillRect({0, 0, 5, 5});
    const ImagePtr first = bitmap.makeImage();
    bitmap.context().setFillColor(kBlue);
    // Painted over the same bitmap after the first image was made, so an image that merely shared
    // the bitmap's pixels would turn blue.
    bitmap.context().fillRect({0, 0, 10, 5});
    const ImagePtr second = bitmap.makeImage();

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pixelWidth(), 20);
    EXPECT_EQ(first->pixelHeight(), 10);
    EXPECT_EQ(first->size(), (Size{10, 5}));
    EXPECT_EQ(first->scale(), 2);
    EXPECT_TRUE(colorNear(first->colorAtPixel(9, 9), kRed));
    EXPECT_TRUE(colorNear(first->colorAtPixel(10, 0), kClear));
    // The first image kept what was drawn when it was made.
    EXPECT_TRUE(colorNear(second->colorAtPixel(9, 9), kBlue));
}

// A whole screen's bitmap gets memory of its own: it starts transparent even
// where one before it was drawn, keeps its rows in place, and its image
// outlives it.
TEST(GraphicsContextTest, BitmapsOfAnySizeStartClearAndDrawAlike) {
    const struct {
        const char* name;
        Size size;
    } cases[] = {{"an icon", {24, 24}}, {"a whole screen", {390, 844}}, {"a long page", {390, 4000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index of the last pixel: a width of 390 points at scale 3 gives 1170 pixels, so 1169.
        const int right = static_cast<int>(c.size.width * 3) - 1;
        const int bottom = static_cast<int>(c.size.height * 3) - 1;
        // Fills a bitmap of the same size with blue and drops it. If its memory were reused
        // without clearing, blue would show in the next one.
        BitmapContext::render(c.size, 3, [&c](GraphicsContext& ctx) {
            ctx.setFillColor(kBlue);
            ctx.fillRect({{0, 0}, c.size});
        });
        ImagePtr image;
        {
            BitmapContext bitmap(c.size, 3);
            bitmap.context().setFillColor(kRed);
            // The last point in the corner, 3 by 3 pixels at this scale: right - 2 is inside it
            // and right - 3 is not. A wrong row length would move the square elsewhere.
            bitmap.context().fillRect({c.size.width - 1, c.size.height - 1, 1, 1});
            // The bitmap is destroyed at the end of this block, before the image's pixels are
            // read.
            image = bitmap.makeImage();
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), right + 1);
        EXPECT_EQ(image->pixelHeight(), bottom + 1);
        EXPECT_TRUE(colorNear(image->colorAtPixel(0, 0), kClear));
        EXPECT_TRUE(colorNear(image->colorAtPixel(right - 3, bottom), kClear));
        EXPECT_TRUE(colorNear(image->colorAtPixel(right, bottom), kRed));
        EXPECT_TRUE(colorNear(image->colorAtPixel(right - 2, bottom - 2), kRed));
    }
}

TEST(GraphicsContextTest, BitmapWithoutAreaMakesNoImage) {
    EXPECT_FALSE(BitmapContext::render({0, 10}, 2, [](GraphicsContext& ctx) { ctx.fillRect({0, 0, 1, 1}); }));
    // Far wider than a cairo image surface can be. The result is empty, as for a size without
    // area.
    EXPECT_FALSE(BitmapContext::render({1e9, 10}, 1, [](GraphicsContext&) {}));
}

TEST(GraphicsContextTest, ContextHandsItsCairoContextBackAsItFoundIt) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_width(cr, 7);
    {
        // The wrapper borrows cr: the test still uses it afterwards and destroys it itself.
        GraphicsContext ctx(cr);
        ctx.setLineWidth(3);
        ctx.saveGState();
        ctx.translateCTM(3, 3);
        // Two saves are left open on purpose; the wrapper has to undo them when it goes out of
        // scope.
        ctx.saveGState();
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    EXPECT_EQ(matrix.x0, 0);
    // The width of 7 was set before wrapping, so it must return in place of the wrapper's 3.
    EXPECT_EQ(cairo_get_line_width(cr), 7);
    // No save is left open: a further restore has nothing to undo.
    cairo_restore(cr);
    // This leaves cr in an error state for good, so it has to be the last check on it.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_INVALID_RESTORE);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace ui
