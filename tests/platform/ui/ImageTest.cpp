/*
 * Checks images from drawing to storage: where content modes put them, how they scale, stretch and
 * tint, how they are encoded and decoded, and how they are found by name. Most tests draw into a
 * small bitmap, read single pixels back with colorAtPixel and compare them through colorNear,
 * which allows for rounding. At scale 1 a pixel index is also a point coordinate; tests that use
 * another scale convert between the two. Tests that load by name share a fixture, which points the
 * resource folder at the test data before each of them and takes that setting back afterwards.
 */
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/ContentMode.h"
#include "ui/graphics/Image.h"

#include "GraphicsTestData.h"
#include "core/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace ui {
namespace {

using test::render;
using test::kBlue;
using test::kClear;
using test::kGreen;
using test::kRed;

using test::colorNear;


// Unlike the shared render helper, this takes a scale. Size stays in points: 4 by 4 at scale 2 is
// a picture of 8 by 8 pixels.
ImagePtr solid(Size size, const Color& color, double scale = 1) {
    return BitmapContext::render(size, scale, [&](GraphicsContext& ctx) {
        ctx.setFillColor(color);
        ctx.fillRect({0, 0, size.width, size.height});
    });
}

// Aspect fit takes the smaller factor, min(100/40, 100/20) = 2.5, giving 100 by 50 centred at y =
// 10 + (100 - 50) / 2 = 35. Aspect fill takes the larger, 5, giving 200 by 100 centred at x = 10 +
// (100 - 200) / 2 = -40, outside the box. The other placing modes keep 40 by 20: centred x is 10 +
// 60 / 2 = 40, the right edge gives 10 + 100 - 40 = 70, and the bottom 10 + 100 - 20 = 90.
TEST(ImageTest, ContentModesPlaceContentInBounds) {
    struct Case {
        ContentMode mode;
        Rect expected;
    };
    // A 40 by 20 picture in a 100 by 100 box at (10, 10).
    const Case cases[] = {
        {ContentMode::scaleToFill, {10, 10, 100, 100}},
        {ContentMode::redraw, {10, 10, 100, 100}},
        {ContentMode::scaleAspectFit, {10, 35, 100, 50}},
        {ContentMode::scaleAspectFill, {-40, 10, 200, 100}},
        {ContentMode::center, {40, 50, 40, 20}},
        {ContentMode::top, {40, 10, 40, 20}},
        {ContentMode::bottom, {40, 90, 40, 20}},
        {ContentMode::left, {10, 50, 40, 20}},
        {ContentMode::right, {70, 50, 40, 20}},
        {ContentMode::topLeft, {10, 10, 40, 20}},
        {ContentMode::topRight, {70, 10, 40, 20}},
        {ContentMode::bottomLeft, {10, 90, 40, 20}},
        {ContentMode::bottomRight, {70, 90, 40, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contentModeRect(c.mode, {40, 20}, {10, 10, 100, 100}), c.expected) << static_cast<int>(c.mode);
    }
    // Content without a width has no area to place. The bounds come back as they are, even for
    // center, where the usual arithmetic would give an empty rect at (25, 15).
    EXPECT_EQ(contentModeRect(ContentMode::center, {0, 20}, {0, 0, 50, 50}), (Rect{0, 0, 50, 50}));
}

TEST(ImageTest, ContentModeDrawingIsClippedToTheBounds) {
    // Filling a 20 by 20 box takes factor 1, so the 40 by 20 picture spans x from 10 to 50 around
    // a box from 20 to 40. Pixels 15 and 45 would be red without the clip; 21 and 39 lie just
    // inside it.
    const ImagePtr wide = solid({40, 20}, kRed);
    const ImagePtr image = render({60, 60}, [&](GraphicsContext& ctx) {
        ctx.drawImage(*wide, {20, 20, 20, 20}, ContentMode::scaleAspectFill);
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(21, 30), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(39, 30), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(15, 30), kClear));
    EXPECT_TRUE(colorNear(image->colorAtPixel(45, 30), kClear));
}

TEST(ImageTest, DrawingScalesTheImageIntoTheRect) {
    // Each source pixel becomes a 20 by 20 square. The probes sit near the outer corners, beyond
    // the source pixel centres at 10 and 30, so smoothing between neighbouring pixels does not
    // reach them. Only one diagonal is painted, so a flipped picture would fail as well.
    const ImagePtr quarters = render({2, 2}, [](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.fillRect({0, 0, 1, 1});
        ctx.setFillColor(kBlue);
        ctx.fillRect({1, 1, 1, 1});
    });
    const ImagePtr image = render({40, 40}, [&](GraphicsContext& ctx) { ctx.drawImage(*quarters, {0, 0, 40, 40}); });
    EXPECT_TRUE(colorNear(image->colorAtPixel(2, 2), kRed));
    EXPECT_TRUE(colorNear(image->colorAtPixel(37, 37), kBlue));
    EXPECT_TRUE(colorNear(image->colorAtPixel(37, 2), kClear));
}

// A 30 by 30 image in nine 10 by 10 blocks, each its own colour.
ImagePtr nineBlocks() {
    return render({30, 30}, [](GraphicsContext& ctx) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Red counts columns and green counts rows in the steps 0, 0.5 and 1. The divisor
                // has to be a double: with integer division columns 0 and 1 would have the same
                // colour.
                ctx.setFillColor(Color::rgba(column / 2.0, row / 2.0, 1));
                ctx.fillRect({column * 10.0, row * 10.0, 10, 10});
            }
        }
    });
}

// The colour nineBlocks paints at that place. Both have to keep the same formula.
Color block(int column, int row) { return Color::rgba(column / 2.0, row / 2.0, 1); }

// At 90 by 60 the corners stay 10 by 10, while the middle column grows from 10 to 70 and the
// middle row from 10 to 40. The seams are therefore at x = 10 and 80 and at y = 10 and 50.
TEST(ImageTest, StretchableImageKeepsItsCaps) {
    const ImagePtr stretchable = nineBlocks()->resizableWithCapInsets({10, 10, 10, 10});
    const ImagePtr image = render({90, 60}, [&](GraphicsContext& ctx) { ctx.drawImage(*stretchable, {0, 0, 90, 60}); });
    struct Probe {
        int x, y;
        int column, row;
    };
    // Pixels 9 and 10, 79 and 80, and 49 and 50 lie on the two sides of a seam, so a cap off by
    // one pixel, or colour smoothed across a seam, shows up. The remaining probes cover the four
    // edges and the other two corners.
    const Probe probes[] = {
        {0, 0, 0, 0},   {9, 9, 0, 0},   {10, 10, 1, 1}, {45, 30, 1, 1}, {79, 49, 1, 1}, {80, 50, 2, 2},
        {89, 59, 2, 2}, {85, 5, 2, 0},  {5, 55, 0, 2},  {45, 5, 1, 0},  {45, 55, 1, 2}, {5, 30, 0, 1},
        {85, 30, 2, 1},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(colorNear(image->colorAtPixel(p.x, p.y), block(p.column, p.row))) << p.x << "," << p.y;
    }
}

// Two caps of 10 need 20 points where there are 10. Shared evenly, each gets 5, so pixel 1 still
// belongs to the first corner and pixel 8 to the last. The wider tolerance allows for smoothing
// when blocks are drawn smaller.
TEST(ImageTest, StretchableImageShrinksCapsThatDoNotFit) {
    const ImagePtr stretchable = nineBlocks()->resizableWithCapInsets({10, 10, 10, 10});
    const ImagePtr image = render({10, 10}, [&](GraphicsContext& ctx) { ctx.drawImage(*stretchable, {0, 0, 10, 10}); });
    EXPECT_TRUE(colorNear(image->colorAtPixel(1, 1), block(0, 0), 0.05));
    EXPECT_TRUE(colorNear(image->colorAtPixel(8, 8), block(2, 2), 0.05));
}

TEST(ImageTest, TemplateImageDrawsItsShapeInTheTintColour) {
    // An opaque red square, a half transparent blue corner and an empty rest. Tinting has to
    // replace both colours but keep each alpha: 1, 0.5 and 0.
    const ImagePtr icon = render({20, 20}, [](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.fillRect({5, 5, 10, 10});
        ctx.setFillColor(kBlue.withAlpha(0.5));
        ctx.fillRect({0, 0, 5, 5});
    });
    const ImagePtr tinted = icon->withTintColor(kGreen);
    EXPECT_EQ(tinted->renderingMode(), RenderingMode::alwaysTemplate);
    // Tinting returns another image; the one it was called on keeps its mode.
    EXPECT_EQ(icon->renderingMode(), RenderingMode::automatic);
    const ImagePtr image = render({20, 20}, [&](GraphicsContext& ctx) { ctx.drawImage(*tinted, {0, 0, 20, 20}); });
    EXPECT_TRUE(colorNear(image->colorAtPixel(10, 10), kGreen));
    EXPECT_TRUE(colorNear(image->colorAtPixel(2, 2), kGreen.withAlpha(0.5)));
    EXPECT_TRUE(colorNear(image->colorAtPixel(17, 17), kClear));

    // A template without a tint colour, and an original, draw their own colours.
    for (const RenderingMode mode : {RenderingMode::alwaysTemplate, RenderingMode::alwaysOriginal}) {
        const ImagePtr plain = icon->withRenderingMode(mode);
        const ImagePtr drawn = render({20, 20}, [&](GraphicsContext& ctx) { ctx.drawImage(*plain, {0, 0, 20, 20}); });
        EXPECT_TRUE(colorNear(drawn->colorAtPixel(10, 10), kRed));
    }
}

// A scaled image is kept resampled for the place it was drawn in; drawing it
// anywhere else, in another size, tint or opacity, shows what a first drawing
// there shows.
TEST(ImageTest, ScaledImageDrawnAgainShowsItsNewPlaceSizeAndTint) {
    // Makes a separate image at each call. If the two sides of a comparison shared one, a
    // resampled copy kept from one drawing could serve the other and hide a difference.
    const auto quarters = [] {
        return render({2, 2}, [](GraphicsContext& ctx) {
            ctx.setFillColor(kRed);
            ctx.fillRect({0, 0, 1, 1});
            ctx.setFillColor(kBlue);
            ctx.fillRect({1, 1, 1, 1});
        });
    };
    struct Case {
        const char* name;
        Rect rect;
        double alpha;
        std::optional<Color> tint;
    };
    // Starts at fractions of a pixel on purpose. Moving by (7, 4) keeps the fractions .5 and .25,
    // while moving by (0.25, 0.5) makes both .75, so pixels resampled for the first place no
    // longer fit the second.
    const Rect first{3.5, 2.25, 30, 30};
    const Case cases[] = {
        {"same place", first, 1, std::nullopt},
        {"moved by whole pixels", first.offsetBy(7, 4), 1, std::nullopt},
        {"moved within a pixel", first.offsetBy(0.25, 0.5), 1, std::nullopt},
        {"larger", {3.5, 2.25, 41, 37}, 1, std::nullopt},
        {"smaller", {1, 1, 12.5, 9}, 1, std::nullopt},
        {"translucent", first, 0.5, std::nullopt},
        {"tinted", first, 1, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tinting happens after the plain image was drawn, so the tinted case also covers a
        // variant of an image that already has a resampled copy.
        auto variant = [&](const ImagePtr& image) { return c.tint ? image->withTintColor(*c.tint) : image; };
        const ImagePtr drawnBefore = quarters();
        // The first drawing is there only for what the image keeps from it. Clearing the whole
        // canvas then leaves just the second one visible, and alpha is set after the first so that
        // it applies to the second alone.
        const auto drawAgain = [&](GraphicsContext& ctx) {
            ctx.drawImage(*drawnBefore, first);
            ctx.clearRect({0, 0, 50, 50});
            ctx.setAlpha(c.alpha);
            ctx.drawImage(*variant(drawnBefore), c.rect);
        };
        const ImagePtr fresh = quarters();
        const auto drawOnce = [&](GraphicsContext& ctx) {
            ctx.setAlpha(c.alpha);
            ctx.drawImage(*variant(fresh), c.rect);
        };
        for (const double scale : {1.0, 3.0}) {
            const ImagePtr later = BitmapContext::render({50, 50}, scale, drawAgain);
            const ImagePtr expected = BitmapContext::render({50, 50}, scale, drawOnce);
            const int pixels = static_cast<int>(50 * scale);
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x) {
                    // Compared without tolerance: both sides should go through the same
                    // arithmetic. ASSERT stops at the first difference, as a canvas at scale 3 has
                    // 150 by 150 = 22500 pixels to report on.
                    ASSERT_EQ(later->colorAtPixel(x, y), expected->colorAtPixel(x, y))
                        << "scale " << scale << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(ImageTest, ScaledImageCoversThePartsOfPixelsItsRectCovers) {
    struct Case {
        double scale;
        Rect rect;  // in points
        int pixel;  // column, in pixels
        double alpha;
    };
    const Case cases[] = {
        {1, {0.5, 0, 10, 4}, 0, 0.5},  {1, {0.5, 0, 10, 4}, 1, 1},   {1, {0.5, 0, 10, 4}, 10, 0.5},
        {1, {0.5, 0, 10, 4}, 11, 0},   {3, {0.5, 0, 10, 4}, 1, 0.5}, {3, {0.5, 0, 10, 4}, 30, 1},
        {3, {0.5, 0, 10, 4}, 31, 0.5}, {3, {0.5, 0, 10, 4}, 32, 0},  {3, {0.25, 0, 2, 4}, 0, 0.25},
        {3, {0.25, 0, 2, 4}, 6, 0.75}, {3, {0.25, 0, 2, 4}, 7, 0},   {1, {2.75, 0, 3, 4}, 2, 0.25},
    };
    // The rects all differ in size from this 3 by 3 picture, so each drawing has to scale it. They
    // are as tall as the canvas, which keeps row 1 fully covered and leaves only the horizontal
    // edges to matter.
    const ImagePtr red = solid({3, 3}, kRed);
    for (const Case& c : cases) {
        const ImagePtr image =
            BitmapContext::render({20, 4}, c.scale, [&](GraphicsContext& ctx) { ctx.drawImage(*red, c.rect); });
        EXPECT_TRUE(colorNear(image->colorAtPixel(c.pixel, 1), kRed.withAlpha(c.alpha)))
            << "scale " << c.scale << ", x " << c.rect.x() << ", pixel " << c.pixel;
    }
}

TEST(ImageTest, VariantsShareThePixelsAndKeepTheirSettings) {
    const ImagePtr original = solid({4, 4}, kRed, 2);
    // Caps are set first and the tint second, so the checks below show that the second call
    // carries over what the first one set, along with the scale.
    const ImagePtr variant = original->resizableWithCapInsets({1, 1, 1, 1})->withTintColor(kBlue);
    EXPECT_EQ(variant->surface(), original->surface());
    EXPECT_EQ(variant->scale(), 2);
    EXPECT_EQ(variant->capInsets(), (EdgeInsets{1, 1, 1, 1}));
    EXPECT_EQ(variant->tintColor(), kBlue);
    EXPECT_FALSE(original->isResizable());
    EXPECT_FALSE(original->tintColor());
}

// With alpha 0.5 the components 0.8 and 0.4 are stored as 0.4 and 0.2 and divided by alpha again
// when read. That division doubles the rounding error, hence the wider tolerance.
TEST(ImageTest, PixelReadBackUndoesPremultiplicationAndStopsAtTheEdge) {
    const ImagePtr image = render({4, 2}, [](GraphicsContext& ctx) {
        ctx.setFillColor(Color::rgba(0.8, 0.4, 0, 0.5));
        ctx.fillRect({0, 0, 2, 2});
    });
    EXPECT_TRUE(colorNear(image->colorAtPixel(1, 1), Color::rgba(0.8, 0.4, 0, 0.5), 3.0 / 255));
    // Inside the image but never painted: a transparent colour, not a missing one. The indexes
    // after it lie just past the edges, as columns run from 0 to 3 and rows from 0 to 1, and give
    // no value.
    EXPECT_EQ(image->colorAtPixel(3, 1), Color::clear());
    EXPECT_FALSE(image->colorAtPixel(4, 0));
    EXPECT_FALSE(image->colorAtPixel(0, 2));
    EXPECT_FALSE(image->colorAtPixel(-1, 0));
}

TEST(ImageTest, PngRoundTripKeepsPixelsAndTakesTheGivenScale) {
    const ImagePtr original = render({6, 4}, [](GraphicsContext& ctx) {
        ctx.setFillColor(kRed);
        ctx.fillRect({0, 0, 3, 4});
        ctx.setFillColor(Color::rgba(0, 0.6, 1, 0.4));
        ctx.fillRect({3, 0, 3, 2});
    });
    const std::vector<uint8_t> png = original->pngData();
    // A PNG begins with a signature of 8 bytes, whose second to fourth bytes are the letters PNG.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const ImagePtr loaded = Image::fromData(png, 2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixelWidth(), 6);
    // The scale comes from the caller: 6 by 4 pixels at scale 2 are 3 by 2 points.
    EXPECT_EQ(loaded->size(), (Size{3, 2}));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The loops stay within the original's 6 by 4 pixels, so its value is there to
            // dereference. The lower right part was never painted, and there colorNear compares
            // alpha only.
            EXPECT_TRUE(colorNear(loaded->colorAtPixel(x, y), *original->colorAtPixel(x, y), 3.0 / 255))
                << x << "," << y;
        }
    }
}

TEST(ImageTest, JpegWritesAndReloads) {
    const Gradient ramp({kRed, kBlue, kGreen});
    const ImagePtr original = render({64, 32}, [&](GraphicsContext& ctx) {
        ctx.setFillColor(Color::rgba(0.2, 0.4, 0.8));
        ctx.fillRect({0, 0, 32, 32});
        // Keeps the gradient out of the left half. That half stays flat, which JPEG reproduces
        // closely, so the pixel compared after loading lies there.
        ctx.clipToRect({32, 0, 32, 32});
        ctx.drawLinearGradient(ramp, {32, 0}, {64, 32});
    });
    const std::vector<uint8_t> best = original->jpegData(1);
    const std::vector<uint8_t> worst = original->jpegData(0.05);
    ASSERT_GT(best.size(), 2u);
    // 0xFF 0xD8 is the marker that opens every JPEG stream.
    EXPECT_EQ(best[0], 0xFF);
    EXPECT_EQ(best[1], 0xD8);
    EXPECT_LT(worst.size(), best.size());

    const ImagePtr loaded = Image::fromData(best);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), (Size{64, 32}));
    EXPECT_TRUE(colorNear(loaded->colorAtPixel(10, 10), Color::rgba(0.2, 0.4, 0.8), 0.03));
}

TEST(ImageTest, BytesThatAreNoImageGiveNothing) {
    const std::vector<uint8_t> png = solid({4, 4}, kRed)->pngData();
    // Keeps the signature and the start of the PNG, so the bytes look like an image until the data
    // runs out.
    const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::string text = "not an image";
    const std::string badSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10'";
    EXPECT_FALSE(Image::fromData(cut));
    EXPECT_FALSE(Image::fromData({}));
    EXPECT_FALSE(Image::fromData(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    EXPECT_FALSE(Image::fromData(std::span(reinterpret_cast<const uint8_t*>(badSvg.data()), badSvg.size())));
    // The bytes are valid here. A scale of 0 alone is refused, since a size in points is pixels
    // divided by scale.
    EXPECT_FALSE(Image::fromData(png, 0));
}

TEST(ImageTest, SurfacesAreCopiedAndOpaqueOnesStayOpaque) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    const ImagePtr image = Image::fromSurface(surface, 1);
    // Paints over the source after the image was made. If the image shared the surface's pixels,
    // it would read red below instead of blue.
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    // Releases only the context's hold on the surface. The test keeps its own reference, which the
    // pointer comparison needs, and gives it up after the checks.
    cairo_destroy(cr);
    ASSERT_TRUE(image);
    EXPECT_NE(image->surface(), surface);
    EXPECT_TRUE(colorNear(image->colorAtPixel(1, 1), kBlue));
    cairo_surface_destroy(surface);

    // An A8 surface holds alpha without any colour, and no image is made from it.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2);
    EXPECT_FALSE(Image::fromSurface(mask, 1));
    cairo_surface_destroy(mask);
}

TEST(ImageTest, AnimatedImageShowsItsFirstFrame) {
    // The null frame is skipped, which leaves two of the three entries. The duration is for the
    // whole animation, not for one frame.
    const ImagePtr animation = Image::animated({solid({2, 2}, kRed), nullptr, solid({2, 2}, kBlue)}, 0.5);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->images().size(), 2u);
    EXPECT_EQ(animation->duration(), 0.5);
    EXPECT_TRUE(colorNear(animation->colorAtPixel(0, 0), kRed));
    EXPECT_FALSE(Image::animated({}, 1));
}

// The override is static state that would outlast a test, so TearDown takes it back and later
// tests in the same process are not affected.
class NamedImageTest : public ::testing::Test {
protected:
    void SetUp() override { core::Paths::setResourceDirOverride(test::testDataDir()); }
    void TearDown() override { core::Paths::setResourceDirOverride({}); }
};

// Size in points stays the same while the file changes: dot is 2 by 2 points whether its picture
// has 2, 4 or 6 pixels a side. An extension in the name does not pin the file, as dot.png at scale
// 2 still gives the green one. The image reports the scale of the file it came from, so
// icons/plain, asked for at 3, says 1.
TEST_F(NamedImageTest, PicksTheFileClosestToTheScreenScale) {
    struct Case {
        const char* name;
        double screenScale;
        double scale;
        Size size;
        Color color;
    };
    // dot.png is red, dot@2x.png green, dot@3x.png blue, all two points square.
    const Case cases[] = {
        {"dot", 3, 3, {2, 2}, kBlue},
        {"dot", 2, 2, {2, 2}, kGreen},
        {"dot", 1, 1, {2, 2}, kRed},
        {"dot.png", 2, 2, {2, 2}, kGreen},
        {"icons/plain", 3, 1, {3, 2}, Color::rgba(1, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.screenScale));
        const ImagePtr image = Image::named(c.name, c.screenScale);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->scale(), c.scale);
        EXPECT_EQ(image->size(), c.size);
        EXPECT_TRUE(colorNear(image->colorAtPixel(0, 0), c.color));
    }
}

TEST_F(NamedImageTest, LoadsJpegAndKeepsLoadedImages) {
    const ImagePtr photo = Image::named("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), (Size{8, 4}));
    EXPECT_TRUE(colorNear(photo->colorAtPixel(4, 2), Color::rgb255(0x20, 0x60, 0xc0), 0.03));
    // Compares pointers, not pixels: asking again has to return the very image loaded before.
    EXPECT_EQ(Image::named("photo"), photo);
    EXPECT_EQ(Image::named("photo.jpg"), Image::named("photo.jpg"));
}

TEST_F(NamedImageTest, DrawsVectorImagesAtTheScreenScale) {
    const ImagePtr badge = Image::named("badge", 3);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->scale(), 3);
    EXPECT_EQ(badge->size(), (Size{10, 8}));
    EXPECT_EQ(badge->pixelWidth(), 30);
    // At scale 3 the 10 points become 30 pixels, with the colours meeting at pixel 15. A clean
    // change between 14 and 15 shows the shapes were drawn at that resolution and not enlarged
    // from a smaller picture.
    EXPECT_TRUE(colorNear(badge->colorAtPixel(14, 12), kRed));
    EXPECT_TRUE(colorNear(badge->colorAtPixel(15, 12), kBlue));

    // Without width and height, the view box gives the size.
    const ImagePtr wide = Image::named("wide.svg", 2);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), (Size{20, 10}));
    EXPECT_TRUE(colorNear(wide->colorAtPixel(39, 19), kGreen));
}

// A vector image is drawn when its pixels are first asked for: its variants,
// made before that, and callers on several threads at once get one drawing.
TEST_F(NamedImageTest, VectorImageIsDrawnOnceForAllItsVariants) {
    // At a scale no other case loads, so that nothing has drawn it yet.
    const ImagePtr wide = Image::named("wide.svg", 4);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), (Size{20, 10}));
    EXPECT_EQ(wide->pixelWidth(), 80);
    // Has to be made before anything asks for pixels, or the drawing would already exist and the
    // sharing between variants would not be tested.
    const ImagePtr tinted = wide->withTintColor(kBlue);
    // Sized up front: each thread writes its own element and the vector never grows, so no lock is
    // needed.
    std::vector<cairo_surface_t*> drawn(4, nullptr);
    {
        // jthread joins when destroyed, so the end of this block waits for all callers before the
        // results are read.
        std::vector<std::jthread> callers;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // The index is captured by value because the loop goes on changing it while threads
            // run. Odd callers ask the tinted variant and even ones the plain image.
            callers.emplace_back([&drawn, &wide, &tinted, i] { drawn[i] = (i % 2 ? tinted : wide)->surface(); });
        }
    }
    for (cairo_surface_t* surface : drawn) EXPECT_EQ(surface, drawn.front());
    EXPECT_EQ(cairo_image_surface_get_width(drawn.front()), 80);
    EXPECT_EQ(cairo_image_surface_get_height(drawn.front()), 40);
    // Reads the stored pixels, to which the tint is not applied; it takes effect only when the
    // image is drawn. The blue variant therefore still reads green.
    EXPECT_TRUE(colorNear(tinted->colorAtPixel(79, 39), kGreen));
}

TEST_F(NamedImageTest, GifBecomesAnAnimatedImage) {
    const ImagePtr blink = Image::named("blink");
    ASSERT_TRUE(blink);
    ASSERT_EQ(blink->images().size(), 3u);
    // The total is a floating-point number of seconds, so it is compared with a small margin.
    EXPECT_NEAR(blink->duration(), 0.4, 1e-9);
    EXPECT_TRUE(colorNear(blink->images()[0]->colorAtPixel(1, 1), kRed));
    EXPECT_TRUE(colorNear(blink->images()[1]->colorAtPixel(1, 1), kBlue));
    EXPECT_TRUE(colorNear(blink->images()[2]->colorAtPixel(1, 1), kRed));
    EXPECT_TRUE(colorNear(blink->colorAtPixel(0, 0), kRed));
}

TEST_F(NamedImageTest, UnknownAndOutsideNamesGiveNothing) {
    EXPECT_FALSE(Image::named("missing"));
    EXPECT_FALSE(Image::named(""));
    EXPECT_FALSE(Image::named("dot.bmp"));
    // dot.png exists one folder up from icons/, and the test data folder holds images/.
    EXPECT_FALSE(Image::named("icons/../dot"));
    EXPECT_FALSE(Image::named("../images/dot"));
    // An absolute path to a place inside the data folder is refused too. This matters because
    // joining a folder with an absolute path in std::filesystem drops the folder and keeps the
    // path.
    EXPECT_FALSE(Image::named((test::testDataDir() / "images" / "dot").string()));
}

}  // namespace
}  // namespace ui
