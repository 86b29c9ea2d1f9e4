/*
 * Small trees of views and layers are rendered into images, and the colours found there are
 * compared with what should show. Simple tests probe a few points through colorAt and expectColor.
 * Tests of kept drawings render a tree, change it, render it again and compare the result with a
 * fresh tree brought to the same end state. Tests of covered backgrounds compare one rendering of
 * a whole screen with its background and the view on top painted one after the other. Probes are
 * given in points, so they must be read with the scale the image was rendered at. Animated cases
 * move a manual clock first, and the renderer draws the state at that moment.
 */
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/view/AlphaBlur.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/TextLayer.h"
#include "ui/view/View.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

namespace {

using ui::test::kBlue;
using ui::test::kRed;

using ui::Color;
using ui::ImagePtr;
using ui::Layer;
using ui::Point;
using ui::Rect;
using ui::Renderer;
using ui::View;

// This is about 5 of the 255 levels of a channel, enough for rounding and slightly soft edges but
// far less than the gap between the colours the tests tell apart.
constexpr double kColorTolerance = 0.02;

// Without a background the view is clear, which the tests use for containers that should show
// nothing but their content.
std::shared_ptr<View> makeView(Rect frame, std::optional<Color> background = std::nullopt) {
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(background);
    return view;
}

// The colour under a point (in points) of an image rendered at the scale.
Color colorAt(const ImagePtr& image, Point p, double scale = 1) {
    // The point is multiplied by the scale and cut down to a whole pixel: 41 points at scale 3
    // reads pixel 123. A pixel with no colour to give reads as clear, so a mistyped probe can look
    // like an unpainted one.
    const auto color = image->colorAtPixel(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    return color.value_or(Color::clear());
}

// Alpha is compared as well as the colour channels, so an unpainted pixel does not pass for a
// painted one.
void expectColor(const Color& actual, const Color& expected, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.red, expected.red, kColorTolerance);
    EXPECT_NEAR(actual.green, expected.green, kColorTolerance);
    EXPECT_NEAR(actual.blue, expected.blue, kColorTolerance);
    EXPECT_NEAR(actual.alpha, expected.alpha, kColorTolerance);
}

const Color kWhite = Color::white();

// A card: a white rounded panel with a soft shadow below it, whose content
// (a blue fill) is clipped to the same rounded corners.
std::shared_ptr<View> makeCardScreen(bool cardClips) {
    // The card covers x 40 to 160 and y 40 to 120. Its shadow has the same outline moved 6 points
    // down, so the lower edge of the shadow lies at 126 before the blur.
    auto screen = makeView({0, 0, 200, 200}, kWhite);
    auto card = makeView({40, 40, 120, 80}, kWhite);
    card->layer()->setCornerRadius(16);
    card->layer()->setShadowColor(Color::black());
    card->layer()->setShadowOpacity(0.5);
    card->layer()->setShadowOffset({0, 6});
    card->layer()->setShadowRadius(4);
    // A view that clips to its bounds also cuts its own shadow away, so the corners of the content
    // are clipped by an inner view and the card itself can be left unclipped.
    card->setClipsToBounds(cardClips);
    auto clip = makeView({0, 0, 120, 80});
    clip->layer()->setCornerRadius(16);
    clip->setClipsToBounds(true);
    clip->addSubview(makeView({0, 0, 120, 80}, kBlue));
    card->addSubview(clip);
    screen->addSubview(card);
    return screen;
}

TEST(LayerRenderTest, CardWithRoundedClippedCornersCastsABlurredShadow) {
    const auto image = Renderer::snapshot(*makeCardScreen(false));
    ASSERT_NE(image, nullptr);
    // The image is 600 pixels wide for a screen of 200 points, which shows that the default scale
    // is the screen scale.
    EXPECT_EQ(image->pixelWidth(), 600);
    EXPECT_DOUBLE_EQ(image->scale(), Renderer::kScreenScale);
    const double s = Renderer::kScreenScale;

    expectColor(colorAt(image, {100, 80}, s), kBlue, "middle of the card");
    // The corner's arc has its centre at 56, 56 and a radius of 16. This point is about 11.3 away
    // from the centre, so inside, while 41, 41 is about 21.2 away and so outside.
    expectColor(colorAt(image, {48, 48}, s), kBlue, "inside the rounded corner");
    // Outside the corner's arc, the content is clipped away: no blue there.
    const Color corner = colorAt(image, {41, 41}, s);
    // Equal red and blue means white or grey. The limit of 0.9 below leaves room for a trace of
    // the shadow at this corner.
    EXPECT_NEAR(corner.blue, corner.red, kColorTolerance);
    EXPECT_GT(corner.red, 0.9);

    // The shadow lies 6 points lower than the card and fades over its blur.
    const Color justBelow = colorAt(image, {100, 124}, s);
    // Over white, the full shadow at opacity 0.5 gives 0.5, and the middle of its blurred edge
    // gives 0.75. The probe at 124 lies 2 points inside that edge at 126, so its value falls
    // between full shadow and just past the edge.
    EXPECT_GT(justBelow.red, 0.5);
    EXPECT_LT(justBelow.red, 0.8);
    EXPECT_NEAR(justBelow.red, justBelow.blue, kColorTolerance);  // grey, not tinted
    const Color fainter = colorAt(image, {100, 128}, s);
    EXPECT_GT(fainter.red, justBelow.red + 0.05);
    EXPECT_GT(colorAt(image, {100, 38}, s).red, 0.95);  // above: the offset pulls it down
    // This is 19 points below the shadow's edge, where a blur of radius 4 has nothing left to add.
    expectColor(colorAt(image, {100, 145}, s), kWhite, "beyond the blur");
}

// A panel whose shadow is cast by its opaque rounded background alone: the
// kind of shadow kept from frame to frame.
std::shared_ptr<View> makeShadowedPanelScreen() {
    auto screen = makeView({0, 0, 200, 200}, kWhite);
    // A quarter point off the pixel grid, as centred views often are.
    auto panel = makeView({40.25, 40, 120, 80}, kWhite);
    panel->layer()->setCornerRadius(16);
    panel->layer()->setShadowOpacity(0.5);
    panel->layer()->setShadowOffset({0, 6});
    panel->layer()->setShadowRadius(4);
    // The blue child lies wholly inside the white panel, so it can't change the outline that casts
    // the shadow.
    panel->addSubview(makeView({20, 20, 30, 30}, kBlue));
    screen->addSubview(panel);
    return screen;
}

// What a later frame shows after a change must not depend on the shadow
// kept from the frame before: each change is drawn over a screen that was
// drawn before it, and compared with a screen made fresh in the end state.
TEST(LayerRenderTest, ShadowsKeptBetweenFramesFollowEveryChange) {
    struct Change {
        const char* name;
        std::function<void(View& panel)> setUp;
        std::function<void(View& panel)> apply;
    };
    // The panel is made with a blurred shadow, so this start needs no further set-up. What setUp
    // does happens before the first drawing, and what apply does comes after it.
    const auto blurred = [](View&) {};
    const auto sharp = [](View& panel) { panel.layer()->setShadowRadius(0); };
    // The returned lambda copies the distance, so it stays valid after this helper has returned.
    // Moving the centre shifts the panel without touching its size.
    const auto moveRight = [](double points) {
        return [points](View& panel) { panel.setCenter({panel.center().x + points, panel.center().y}); };
    };
    const Change changes[] = {
        {"moved by whole points", blurred, moveRight(20)},
        {"moved within a pixel", blurred, moveRight(0.5)},
        {"sharp, moved within a pixel", sharp, moveRight(0.5)},
        {"blur", blurred, [](View& panel) { panel.layer()->setShadowRadius(9); }},
        {"offset", blurred, [](View& panel) { panel.layer()->setShadowOffset({4, -6}); }},
        {"corners", blurred, [](View& panel) { panel.layer()->setCornerRadius(2); }},
        {"resized", blurred, [](View& panel) { panel.setBounds({0, 0, 100, 40}); }},
        {"turned", blurred, [](View& panel) { panel.setTransform(ui::AffineTransform::makeRotation(0.3)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto drawnBefore = makeShadowedPanelScreen();
        change.setUp(*drawnBefore->subviews().front());
        // The image is thrown away. The drawing is needed so that the panel has a shadow kept from
        // an earlier frame when the change comes.
        Renderer::snapshot(*drawnBefore, 1);
        change.apply(*drawnBefore->subviews().front());
        const auto later = Renderer::snapshot(*drawnBefore, 1);
        auto fresh = makeShadowedPanelScreen();
        change.setUp(*fresh->subviews().front());
        change.apply(*fresh->subviews().front());
        const auto expected = Renderer::snapshot(*fresh, 1);
        for (double y = 0; y < 200; y += 1) {
            // The panel spans x 40.25 to 160.25. The columns take in the shadow to its left, its
            // left edge, its middle, and the area around and beyond its right edge, where moves
            // and new sizes show up.
            for (double x : {30.0, 35.0, 41.0, 100.0, 160.0, 165.0, 170.0}) {
                const Color a = colorAt(later, {x, y});
                const Color b = colorAt(expected, {x, y});
                // The tolerance only covers floating point noise; the two images must agree
                // exactly, since even a shadow off by half a pixel would be a stale one.
                ASSERT_NEAR(a.red, b.red, 1e-9) << x << ", " << y;
                ASSERT_NEAR(a.blue, b.blue, 1e-9) << x << ", " << y;
            }
        }
    }
}

// A rounded card (radius 10, at 10, 10 on a white screen, 40 points square)
// holding a blue fill as large as itself: a subview, a sublayer, or a
// gradient layer that carries the card's radius itself. What shows at its
// top-left and bottom-right corner pixels and in its middle.
TEST(LayerRenderTest, RoundedCardsClipWhatTheyHoldWhenTheySaySo) {
    enum class Fill { subview, sublayer, roundedGradient };
    struct Case {
        const char* name;
        Fill fill;
        bool masks;
        unsigned corners;
        Color topLeft;
        Color bottomRight;
    };
    // All four corners; the cases that round a single corner show that the remaining ones stay
    // square.
    constexpr unsigned kAll = Layer::minXMinYCorner | Layer::maxXMinYCorner | Layer::minXMaxYCorner |
                              Layer::maxXMaxYCorner;
    const Case cases[] = {
        {"clipping view, subview", Fill::subview, true, kAll, kWhite, kWhite},
        {"view that does not clip, subview", Fill::subview, false, kAll, kBlue, kBlue},
        {"clipping view, top left rounded only", Fill::subview, true, Layer::minXMinYCorner, kWhite, kBlue},
        {"clipping layer, sublayer", Fill::sublayer, true, kAll, kWhite, kWhite},
        {"layer that does not clip, sublayer", Fill::sublayer, false, kAll, kBlue, kBlue},
        {"clipping layer, bottom right rounded only", Fill::sublayer, true, Layer::maxXMaxYCorner, kBlue, kWhite},
        {"gradient with its own radius", Fill::roundedGradient, false, kAll, kWhite, kWhite},
        {"gradient, top left rounded only", Fill::roundedGradient, false, Layer::minXMinYCorner, kWhite, kBlue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto screen = makeView({0, 0, 60, 60}, kWhite);
        // The card has no background of its own, so a corner reads white only where the fill is
        // cut away and the screen shows through.
        auto card = makeView({10, 10, 40, 40});
        card->layer()->setCornerRadius(10);
        card->layer()->setMaskedCorners(test.corners);
        card->setClipsToBounds(test.masks);
        switch (test.fill) {
        case Fill::subview: card->addSubview(makeView({0, 0, 40, 40}, kBlue)); break;
        case Fill::sublayer: {
            auto fill = std::make_shared<Layer>();
            fill->setFrame({0, 0, 40, 40});
            fill->setBackgroundColor(kBlue);
            card->layer()->addSublayer(fill);
            break;
        }
        case Fill::roundedGradient: {
            auto gradient = std::make_shared<ui::GradientLayer>();
            gradient->setFrame({0, 0, 40, 40});
            gradient->setColors({kBlue, kBlue});
            gradient->setCornerRadius(10);
            // The gradient rounds itself through its own radius and corners, so its cases expect
            // white corners although the card does not clip.
            gradient->setMaskedCorners(test.corners);
            card->layer()->addSublayer(gradient);
            break;
        }
        }
        screen->addSubview(card);
        const auto image = Renderer::snapshot(*screen, Renderer::kScreenScale);
        const double s = Renderer::kScreenScale;
        // At scale 3 the card covers pixels 30 to 149. The point 10.2 gives 30.6 and so pixel 30,
        // and 49.8 gives 149.4 and so pixel 149: the very first and last pixels of the card.
        expectColor(colorAt(image, {10.2, 10.2}, s), test.topLeft, "top-left corner pixel");
        expectColor(colorAt(image, {49.8, 49.8}, s), test.bottomRight, "bottom-right corner pixel");
        expectColor(colorAt(image, {30, 30}, s), kBlue, "middle");
        // Rounding must take away the corners and nothing else, so the first row of pixels is
        // still filled halfway along the edge.
        expectColor(colorAt(image, {30, 10.2}, s), kBlue, "top edge, between the corners");
    }
}

TEST(LayerRenderTest, ClippingTheCardCutsItsShadowAway) {
    // The same probe at 124 reads grey when the card does not clip. Here it must be plain white,
    // while the content of the card is still drawn.
    const auto image = Renderer::snapshot(*makeCardScreen(true), 1);
    expectColor(colorAt(image, {100, 124}), kWhite, "below a clipping card");
    expectColor(colorAt(image, {100, 80}), kBlue, "middle of the card");
}

TEST(LayerRenderTest, ShadowPathGivesTheShadowItsShape) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    auto panel = makeView({20, 20, 40, 40});  // clear: only the shadow shows
    panel->layer()->setShadowOpacity(1);
    panel->layer()->setShadowRadius(0);
    panel->layer()->setShadowOffset({10, 10});
    // The path is in the panel's own coordinates: 0 to 20 becomes 20 to 40 on the screen, and the
    // offset of 10 moves it to 30 to 50. So 35 is black, 25 is where it would lie without the
    // offset, and 55 would be dark only if the shadow took the shape of the panel's bounds.
    panel->layer()->setShadowPath(ui::BezierPath::rect({0, 0, 20, 20}));
    screen->addSubview(panel);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {35, 35}), Color::black(), "inside the shadow path, offset");
    expectColor(colorAt(image, {25, 25}), kWhite, "not offset");
    expectColor(colorAt(image, {55, 55}), kWhite, "outside the path, inside the bounds");
}

TEST(LayerRenderTest, BordersDrawInsideTheRoundedBounds) {
    auto layer = std::make_shared<Layer>();
    layer->setBounds({0, 0, 100, 100});
    layer->setBackgroundColor(kWhite);
    layer->setBorderWidth(4);
    layer->setBorderColor(Color::rgba(0, 1, 0));
    layer->setCornerRadius(20);
    // Only the top-left corner is rounded, so the opposite corner must keep its square border
    // right into the corner pixel.
    layer->setMaskedCorners(Layer::minXMinYCorner);
    // The layer is rendered alone with no screen behind it, so a clear pixel means that nothing
    // was painted there.
    const auto image = Renderer::renderImage(*layer, 1);
    expectColor(colorAt(image, {1, 50}), Color::rgba(0, 1, 0), "left border");
    expectColor(colorAt(image, {8, 50}), kWhite, "inside the border");
    expectColor(colorAt(image, {1, 1}), Color::clear(), "rounded corner");
    expectColor(colorAt(image, {98, 98}), Color::rgba(0, 1, 0), "square corner");
}

TEST(LayerRenderTest, TranslucentViewsCompositeAsOneGroup) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    auto group = makeView({0, 0, 100, 100});
    // The children are drawn together first and the group is then faded as a whole. Fading them
    // one by one would let the red through in the overlap and give 0.5, 0.25, 0.75 instead of the
    // expected 0.5, 0.5, 1.
    group->setAlpha(0.5);
    group->addSubview(makeView({0, 0, 60, 60}, kRed));
    group->addSubview(makeView({40, 40, 60, 60}, kBlue));
    screen->addSubview(group);
    const auto image = Renderer::snapshot(*screen, 1);
    // Blue at half strength over white: the red below it does not show through.
    expectColor(colorAt(image, {50, 50}), Color::rgba(0.5, 0.5, 1), "overlap");
    expectColor(colorAt(image, {10, 10}), Color::rgba(1, 0.5, 0.5), "red alone");
}

TEST(LayerRenderTest, TransformsTurnViewsAboutTheirCenter) {
    auto screen = makeView({0, 0, 200, 200}, kWhite);
    auto bar = makeView({50, 90, 100, 20}, kRed);
    // The bar covers 50 to 150 by 90 to 110 with its centre at 100, 100. A quarter turn about that
    // centre makes it 90 to 110 by 50 to 150, so 100, 60 turns red and 60, 100 becomes free.
    bar->setTransform(ui::AffineTransform::makeRotation(std::numbers::pi / 2));
    screen->addSubview(bar);
    auto hidden = makeView({0, 0, 40, 40}, kBlue);
    hidden->setHidden(true);
    screen->addSubview(hidden);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {100, 60}), kRed, "upright bar");
    expectColor(colorAt(image, {60, 100}), kWhite, "where the bar lay");
    expectColor(colorAt(image, {10, 10}), kWhite, "hidden view");
}

TEST(LayerRenderTest, ScrolledBoundsMoveTheContent) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    auto scroller = makeView({0, 0, 100, 100});
    scroller->addSubview(makeView({0, 50, 100, 10}, kRed));
    // Moving the bounds' origin down by 40 moves the content up by 40: the red strip at 50 to 60
    // shows at 10 to 20, and its old place is left white.
    scroller->setBounds({0, 40, 100, 100});
    screen->addSubview(scroller);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {50, 15}), kRed, "scrolled into place");
    expectColor(colorAt(image, {50, 55}), kWhite, "where it was");
}

TEST(LayerRenderTest, GradientsRunBetweenTheirPoints) {
    auto axial = std::make_shared<ui::GradientLayer>();
    axial->setBounds({0, 0, 100, 10});
    axial->setColors({kRed, kBlue});
    axial->setStartPoint({0, 0.5});
    axial->setEndPoint({1, 0.5});
    const auto line = Renderer::renderImage(*axial, 1);
    // A pixel takes the colour at its centre. Pixel 0 of 100 lies at 0.005 of the way, so red is
    // 0.995; pixel 50 lies at 0.505, and pixel 99 at 0.995.
    expectColor(colorAt(line, {0, 5}), Color::rgba(0.995, 0, 0.005), "start");
    expectColor(colorAt(line, {99, 5}), Color::rgba(0.005, 0, 0.995), "end");
    expectColor(colorAt(line, {50, 5}), Color::rgba(0.495, 0, 0.505), "middle");

    auto radial = std::make_shared<ui::GradientLayer>();
    radial->setBounds({0, 0, 100, 100});
    radial->setType(ui::GradientLayer::Type::radial);
    radial->setColors({kWhite, Color::black()});
    // For a radial gradient the start is the centre, and the end sets how far it reaches on each
    // axis. From 0.5 to 1 of 100 points is a reach of 50.
    radial->setStartPoint({0.5, 0.5});
    radial->setEndPoint({1, 1});
    const auto disc = Renderer::renderImage(*radial, 1);
    EXPECT_GT(colorAt(disc, {50, 50}).red, 0.98);
    // The centre of this pixel is 25.5 points from the middle, about half of the reach of 50, so
    // white to black has come to roughly 0.5. At x 99 the distance is 49.5, which is almost black.
    EXPECT_NEAR(colorAt(disc, {75, 50}).red, 0.5, 0.03);
    EXPECT_LT(colorAt(disc, {99, 50}).red, 0.03);
}

// A gradient is kept as drawn and copied on later frames: what shows must be
// what painting it afresh shows, after any change of the gradient or of where
// and how large it lands on the pixels.
TEST(LayerRenderTest, GradientsDrawnAgainShowEveryChange) {
    // The host sits at fractions of a point, so the gradient's edges fall inside pixels. The last
    // colour is half see-through, so blending with the white below is compared as well.
    const auto makeScreen = [] {
        auto screen = makeView({0, 0, 120, 60}, kWhite);
        auto host = makeView({10.4, 5.2, 90, 40});
        auto gradient = std::make_shared<ui::GradientLayer>();
        gradient->setFrame({0, 0, 90, 40});
        gradient->setColors({kRed, kBlue, Color::rgba(0, 0.6, 0, 0.5)});
        host->layer()->addSublayer(gradient);
        screen->addSubview(host);
        return screen;
    };
    // The cast relies on the way makeScreen builds the tree: the gradient is the only sublayer of
    // the first subview's layer.
    const auto gradientOf = [](const View& screen) {
        return std::static_pointer_cast<ui::GradientLayer>(screen.subviews().front()->layer()->sublayers().front());
    };
    struct Change {
        const char* name;
        std::function<void(View& screen)> apply;
    };
    // The first entry changes nothing and checks the plain copy. The two moves differ in kind:
    // from 10.4, 5.2 to 12.4, 9.2 keeps the same fractions of a pixel, while 10.5, 5.6 lands
    // differently on the pixels and can't be served by the same drawing.
    const Change changes[] = {
        {"nothing", [](View&) {}},
        {"colours", [&](View& s) { gradientOf(s)->setColors({kBlue, kWhite}); }},
        {"locations", [&](View& s) { gradientOf(s)->setLocations({0, 0.2, 0.3}); }},
        {"points", [&](View& s) { gradientOf(s)->setEndPoint({1, 0.2}); }},
        {"type", [&](View& s) { gradientOf(s)->setType(ui::GradientLayer::Type::radial); }},
        {"size", [&](View& s) { gradientOf(s)->setFrame({0, 0, 60, 30}); }},
        {"scrolled bounds", [&](View& s) { gradientOf(s)->setBounds({7, 3, 90, 40}); }},
        {"moved by whole points", [](View& s) { s.subviews().front()->setFrame({12.4, 9.2, 90, 40}); }},
        {"moved within a pixel", [](View& s) { s.subviews().front()->setFrame({10.5, 5.6, 90, 40}); }},
        {"scaled", [](View& s) { s.subviews().front()->setTransform(ui::AffineTransform::makeScale(1.3, 0.8)); }},
        {"turned", [](View& s) { s.subviews().front()->setTransform(ui::AffineTransform::makeRotation(0.2)); }},
        {"translucent", [](View& s) { s.subviews().front()->setAlpha(0.4); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The scale decides where the edges land: the host's left edge at 10.4 points is pixel
        // position 10.4 at scale 1 and 31.2 at scale 3.
        for (const double scale : {1.0, 3.0}) {
            const auto drawnBefore = makeScreen();
            Renderer::snapshot(*drawnBefore, scale);
            change.apply(*drawnBefore);
            const auto later = Renderer::snapshot(*drawnBefore, scale);
            const auto fresh = makeScreen();
            change.apply(*fresh);
            const auto expected = Renderer::snapshot(*fresh, scale);
            const int width = static_cast<int>(120 * scale), height = static_cast<int>(60 * scale);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The match must be exact, and the assertion ends the test at the first pixel
                    // that differs, with its place in the message.
                    ASSERT_EQ(later->colorAtPixel(x, y), expected->colorAtPixel(x, y))
                        << "scale " << scale << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Kept or painted afresh, a gradient shows the same colours: a layer drawn
// where its whole pixels are kept matches the gradient painted straight over
// a larger area through the same layer.
TEST(LayerRenderTest, KeptGradientsMatchGradientsPaintedStraight) {
    auto gradient = std::make_shared<ui::GradientLayer>();
    // The size and the origin used below are both fractional, so every edge of the layer falls
    // inside a pixel at either scale.
    gradient->setBounds({0, 0, 50.3, 20.6});
    gradient->setColors({kRed, Color::rgba(0.2, 0.8, 0.4, 0.7), kBlue});
    gradient->setStartPoint({0.1, 0.2});
    gradient->setEndPoint({0.9, 1});
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const ui::Point origin{3.35, 2.7};
        // This image goes through the renderer, which clips the layer to its bounds. The second
        // one calls the gradient's own drawing in the same translated space, so the same point of
        // the gradient lands on the same pixel in both.
        const ImagePtr kept = ui::BitmapContext::render({60, 30}, scale, [&](ui::GraphicsContext& context) {
            context.translateCTM(origin.x, origin.y);
            Renderer(context).drawLayerInOwnSpace(*gradient);
        });
        // With no clip to its bounds the layer paints the whole area straight.
        const ImagePtr straight = ui::BitmapContext::render({60, 30}, scale, [&](ui::GraphicsContext& context) {
            context.translateCTM(origin.x, origin.y);
            gradient->drawInContext(context);
        });
        // Pixels wholly inside the bounds.
        for (int y = static_cast<int>(std::ceil(origin.y * scale)); y + 1 < (origin.y + 20.6) * scale; ++y) {
            // Pixels that the bounds cover only in part are skipped, since the straight drawing
            // runs past the bounds and would fill them. At scale 1 the layer spans x 3.35 to
            // 53.65, so the columns compared are 4 to 52.
            for (int x = static_cast<int>(std::ceil(origin.x * scale)); x + 1 < (origin.x + 50.3) * scale; ++x) {
                const Color a = kept->colorAtPixel(x, y).value();
                const Color b = straight->colorAtPixel(x, y).value();
                // The two ways of painting may round differently, so up to three levels of 255 are
                // allowed per channel, where a repeated drawing by the same way must match
                // exactly.
                ASSERT_NEAR(a.red, b.red, 3.0 / 255) << x << ", " << y;
                ASSERT_NEAR(a.green, b.green, 3.0 / 255) << x << ", " << y;
                ASSERT_NEAR(a.blue, b.blue, 3.0 / 255) << x << ", " << y;
                ASSERT_NEAR(a.alpha, b.alpha, 3.0 / 255) << x << ", " << y;
            }
        }
    }
}

// A wave across 90 x 40 points, as a sparkline draws; closed along the
// bottom for the area under it.
ui::BezierPath makeWave(bool area, double phase = 0) {
    ui::BezierPath wave;
    // The area starts at the bottom left, so the first point of the wave is joined to it by a
    // line. An open wave has to start at that first point itself.
    if (area) wave.moveTo({0, 40});
    // There are 31 points, 3 apart, which reach from 0 to 90. The height swings 14 either side of
    // 20, so it stays between 6 and 34 of the 40 points. Another phase gives a different path of
    // the same size.
    for (int i = 0; i <= 30; ++i) {
        const Point point{i * 3.0, 20 + 14 * std::sin(i / 4.0 + phase)};
        if (i == 0 && !area) wave.moveTo(point);
        else wave.lineTo(point);
    }
    if (area) {
        // Going to the bottom right before closing makes the closing line run along the bottom
        // edge.
        wave.lineTo({90, 40});
        wave.close();
    }
    return wave;
}

}  // namespace

namespace ui {

// Reads whether a shape layer paints from kept masks.
struct ShapeLayerTestPeer {
    // The raster is null until the layer has been drawn alike twice, so a null pointer means that
    // the last drawing was made straight from the path.
    static bool kept(const ShapeLayer& layer) { return layer.raster_ != nullptr; }
};

}  // namespace ui

namespace {

// A shape drawn alike twice is painted from kept masks on later frames: what
// shows must be what drawing it straight shows, after any change of the
// shape, its colours or where it lands on the pixels.
TEST(LayerRenderTest, KeptShapesShowWhatDrawingThemStraightShows) {
    // The three shapes cover a fill alone, a stroke alone, and a see-through fill with a dashed
    // stroke and fast edges. Like the gradients, they sit in a host that is off the pixel grid.
    const auto makeScreen = [] {
        auto screen = makeView({0, 0, 120, 60}, kWhite);
        auto host = makeView({10.4, 5.2, 90, 40});
        auto area = std::make_shared<ui::ShapeLayer>();
        area->setFillColor(kRed.withAlpha(0.1));
        area->setPath(makeWave(true));
        auto line = std::make_shared<ui::ShapeLayer>();
        // A shape layer fills in black unless told otherwise, so the fill has to be taken away for
        // a line to be only a line.
        line->setFillColor(std::nullopt);
        line->setStrokeColor(Color::rgba(0.1, 0.5, 0.8));
        line->setLineCap(ui::LineCap::round);
        line->setLineJoin(ui::LineJoin::round);
        line->setPath(makeWave(false));
        auto dashes = std::make_shared<ui::ShapeLayer>();
        dashes->setFastAntialiasing(true);
        dashes->setFillColor(Color::rgba(0, 0.6, 0, 0.5));
        dashes->setStrokeColor(Color::rgba(0.3, 0.3, 0.3, 0.8));
        dashes->setLineDashPattern({3, 3});
        dashes->setPath(ui::BezierPath::roundedRect({20.3, 12.6, 40, 12}, 4));
        // This order is what the changes below index by: 0 is the area, 1 the line and 2 the
        // dashes.
        for (const auto& shape : {area, line, dashes}) host->layer()->addSublayer(shape);
        screen->addSubview(host);
        return screen;
    };
    // The casts hold because the host contains nothing but shape layers. The pointers refer to the
    // layers in the tree itself, so changing a shape through this list changes the screen.
    const auto shapesOf = [](const View& screen) {
        std::vector<std::shared_ptr<ui::ShapeLayer>> shapes;
        for (const auto& layer : screen.subviews().front()->layer()->sublayers()) {
            shapes.push_back(std::static_pointer_cast<ui::ShapeLayer>(layer));
        }
        return shapes;
    };
    struct Change {
        const char* name;
        std::function<void(const std::vector<std::shared_ptr<ui::ShapeLayer>>& shapes, View& screen)> apply;
    };
    using Shapes = std::vector<std::shared_ptr<ui::ShapeLayer>>;
    // Changes of a shape go through the list of shapes, and changes of where it lands on the
    // pixels go through the host view. The drawing must be right whether the masks can still be
    // used or have to be made again.
    const Change changes[] = {
        {"nothing", [](const Shapes&, View&) {}},
        {"paths", [](const Shapes& s, View&) {
             s[0]->setPath(makeWave(true, 1));
             s[1]->setPath(makeWave(false, 1));
         }},
        {"colours", [](const Shapes& s, View&) {
             s[0]->setFillColor(Color::rgba(0.2, 0.4, 0.9, 0.3));
             s[1]->setStrokeColor(Color::rgba(0.9, 0.35, 0.1));
         }},
        {"stroke gone", [](const Shapes& s, View&) { s[2]->setStrokeColor(Color::clear()); }},
        {"line width", [](const Shapes& s, View&) { s[1]->setLineWidth(2.5); }},
        {"joins", [](const Shapes& s, View&) { s[1]->setLineJoin(ui::LineJoin::miter); }},
        {"dash phase", [](const Shapes& s, View&) { s[2]->setLineDashPhase(1.5); }},
        {"fill rule", [](const Shapes& s, View&) {
             // The small oval lies inside the large one in the same path, so the even-odd rule
             // leaves a hole where the default rule would depend on the direction of the outlines.
             ui::BezierPath rings = ui::BezierPath::oval({10, 5, 40, 30});
             rings.append(ui::BezierPath::oval({20, 12, 20, 16}));
             s[2]->setPath(rings);
             s[2]->setFillRule(ui::FillRule::evenOdd);
         }},
        {"edges", [](const Shapes& s, View&) { s[2]->setFastAntialiasing(false); }},
        {"moved by whole points", [](const Shapes&, View& v) { v.subviews().front()->setFrame({12.4, 9.2, 90, 40}); }},
        {"moved within a pixel", [](const Shapes&, View& v) { v.subviews().front()->setFrame({10.5, 5.6, 90, 40}); }},
        {"scaled", [](const Shapes&, View& v) {
             v.subviews().front()->setTransform(ui::AffineTransform::makeScale(1.3, 0.8));
         }},
        {"turned", [](const Shapes&, View& v) {
             v.subviews().front()->setTransform(ui::AffineTransform::makeRotation(0.2));
         }},
        {"translucent", [](const Shapes&, View& v) { v.subviews().front()->setAlpha(0.4); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        for (const double scale : {1.0, 3.0}) {
            const auto drawnBefore = makeScreen();
            Renderer::snapshot(*drawnBefore, scale);
            // One drawing is not enough: the masks are kept once a shape has been drawn alike a
            // second time, and the assertion below makes sure of that before the change.
            Renderer::snapshot(*drawnBefore, scale);
            for (const auto& shape : shapesOf(*drawnBefore)) ASSERT_TRUE(ui::ShapeLayerTestPeer::kept(*shape));
            change.apply(shapesOf(*drawnBefore), *drawnBefore);
            // The changed state is also drawn twice, so that the image compared comes from kept
            // masks and not from the straight drawing that may follow a change.
            Renderer::snapshot(*drawnBefore, scale);
            const auto later = Renderer::snapshot(*drawnBefore, scale);
            EXPECT_TRUE(ui::ShapeLayerTestPeer::kept(*shapesOf(*drawnBefore)[1]));

            const auto fresh = makeScreen();
            change.apply(shapesOf(*fresh), *fresh);
            const auto expected = Renderer::snapshot(*fresh, scale);
            // The fresh screen was drawn once, so its line was painted straight. If it had masks
            // too, the comparison would be of masks with masks and prove nothing.
            ASSERT_FALSE(ui::ShapeLayerTestPeer::kept(*shapesOf(*fresh)[1]));
            // Painting a colour through a mask rounds once where drawing an
            // opaque edge blends in one step: a channel may differ by one in 255.
            const int width = static_cast<int>(120 * scale), height = static_cast<int>(60 * scale);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Color a = later->colorAtPixel(x, y).value();
                    const Color b = expected->colorAtPixel(x, y).value();
                    const double difference = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                                                        std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
                    // The largest difference over the four channels counts. The tiny extra term
                    // keeps a difference of exactly one level from failing through floating point
                    // error.
                    ASSERT_LE(difference, 1.0 / 255 + 1e-9) << "scale " << scale << " at " << x << ", " << y;
                }
            }
        }
    }
}

// A path set anew on every frame, as a scrolling chart sets its candles, is
// drawn straight instead of being kept.
TEST(LayerRenderTest, ShapesSetAnewOnEveryFrameAreNotKept) {
    auto shape = std::make_shared<ui::ShapeLayer>();
    shape->setBounds({0, 0, 90, 40});
    // The frame number is used as the wave's phase, so the path differs on every pass and no two
    // drawings are alike.
    for (int frame = 0; frame < 3; ++frame) {
        shape->setPath(makeWave(true, frame));
        Renderer::renderImage(*shape, 3);
        EXPECT_FALSE(ui::ShapeLayerTestPeer::kept(*shape)) << "frame " << frame;
    }
    // The last path is now drawn a second time without being set again, which is enough for it to
    // be kept. This shows that the loop's result comes from the new paths and not from something
    // else that rules keeping out.
    Renderer::renderImage(*shape, 3);
    EXPECT_TRUE(ui::ShapeLayerTestPeer::kept(*shape));
}

// A line recoloured on every frame, as a list's minute line turns with each
// quote's direction, keeps its masks: the colours are not in them.
TEST(LayerRenderTest, ShapesRecolouredOnEveryFrameStayKept) {
    auto shape = std::make_shared<ui::ShapeLayer>();
    shape->setBounds({0, 0, 90, 40});
    shape->setPath(makeWave(false));
    shape->setFillColor(std::nullopt);
    shape->setLineCap(ui::LineCap::round);
    // The stroke alternates between two colours, so no two frames in a row look the same although
    // the path and the line style stay as they are.
    for (int frame = 0; frame < 4; ++frame) {
        shape->setStrokeColor(frame % 2 ? kRed : Color::rgba(0, 0.6, 0.3));
        Renderer::renderImage(*shape, 3);
        // Frame 0 is the first drawing, when there is nothing to keep yet. From frame 1 on the
        // shape has been drawn before, and the new colour must not count as a change.
        if (frame > 0) EXPECT_TRUE(ui::ShapeLayerTestPeer::kept(*shape)) << "frame " << frame;
    }
}

TEST(LayerRenderTest, ShapeLayersStrokeTheChosenPartWithDashes) {
    ui::BezierPath line;
    line.moveTo({0, 5});
    line.lineTo({100, 5});
    auto shape = std::make_shared<ui::ShapeLayer>();
    shape->setBounds({0, 0, 100, 10});
    shape->setPath(line);
    shape->setFillColor(std::nullopt);
    shape->setStrokeColor(Color::black());
    shape->setLineWidth(4);
    shape->setStrokeEnd(0.5);
    auto half = Renderer::renderImage(*shape, 1);
    expectColor(colorAt(half, {25, 5}), Color::black(), "drawn part");
    expectColor(colorAt(half, {75, 5}), Color::clear(), "past strokeEnd");

    shape->setStrokeEnd(1);
    // Ten points on and ten off: 0 to 10 is the first dash and 10 to 20 the first gap, so 5 is
    // black and 15 clear. The stroke's end was put back to 1 first, so the pattern runs along the
    // whole line.
    shape->setLineDashPattern({10, 10});
    const auto dashed = Renderer::renderImage(*shape, 1);
    expectColor(colorAt(dashed, {5, 5}), Color::black(), "dash");
    expectColor(colorAt(dashed, {15, 5}), Color::clear(), "gap");

    // A fill is drawn whole whatever the stroke's part.
    auto filled = std::make_shared<ui::ShapeLayer>();
    filled->setBounds({0, 0, 20, 20});
    filled->setPath(ui::BezierPath::rect({0, 0, 20, 20}));
    // An end of 0 leaves nothing of a stroke. The black in the middle is therefore the fill, in
    // the colour a shape layer has by default.
    filled->setStrokeEnd(0);
    expectColor(colorAt(Renderer::renderImage(*filled, 1), {10, 10}), Color::black(), "default fill");
}

TEST(LayerRenderTest, MasksLeaveOnlyWhatTheyCover) {
    auto byPath = std::make_shared<Layer>();
    byPath->setBounds({0, 0, 100, 100});
    byPath->setBackgroundColor(kRed);
    // The oval touches the middles of the sides and has a radius of 50, so the point 2, 2 near the
    // corner lies outside it.
    byPath->setMaskPath(ui::BezierPath::oval({0, 0, 100, 100}));
    const auto oval = Renderer::renderImage(*byPath, 1);
    expectColor(colorAt(oval, {2, 2}), Color::clear(), "outside the oval");
    expectColor(colorAt(oval, {50, 50}), kRed, "inside the oval");

    auto byLayer = std::make_shared<Layer>();
    byLayer->setBounds({0, 0, 100, 100});
    byLayer->setBackgroundColor(kRed);
    auto mask = std::make_shared<Layer>();
    mask->setFrame({0, 0, 50, 100});
    // The mask's alpha counts, not its colour: half see-through black leaves the red at half
    // strength, and where the mask ends at x 50 nothing is left at all.
    mask->setBackgroundColor(Color::black(0.5));
    byLayer->setMask(mask);
    const auto half = Renderer::renderImage(*byLayer, 1);
    expectColor(colorAt(half, {25, 50}), kRed.withAlpha(0.5), "under the mask");
    expectColor(colorAt(half, {75, 50}), Color::clear(), "beyond the mask");
}

TEST(LayerRenderTest, MaskLayersShowAllTheyCoverOfTheLayerAndItsSublayers) {
    // The layer's sublayer reaches past its bounds; the mask ends inside a pixel.
    auto masked = std::make_shared<Layer>();
    masked->setFrame({10, 0, 50, 100});
    masked->setBackgroundColor(kRed);
    auto beyond = std::make_shared<Layer>();
    // The frame is in the masked layer's coordinates. That layer starts at x 10 and is 50 wide, so
    // this one shows at 70 to 100 on the screen, wholly beyond its parent's bounds.
    beyond->setFrame({60, 0, 30, 100});
    beyond->setBackgroundColor(kBlue);
    masked->addSublayer(beyond);
    auto mask = std::make_shared<Layer>();
    // On the screen the mask covers x 0 to 90.5 and y 20 to 80. It ends halfway through pixel 90,
    // which must therefore show blue at half strength over white, and pixel 95 shows none of it.
    mask->setFrame({-10, 20, 90.5, 60});
    mask->setBackgroundColor(Color::black());
    masked->setMask(mask);
    auto screen = std::make_shared<Layer>();
    screen->setBounds({0, 0, 100, 100});
    screen->setBackgroundColor(kWhite);
    screen->addSublayer(masked);
    const auto image = Renderer::renderImage(*screen, 1);
    expectColor(colorAt(image, {30, 50}), kRed, "the layer under the mask");
    expectColor(colorAt(image, {75, 50}), kBlue, "the sublayer beyond the bounds under the mask");
    expectColor(colorAt(image, {90, 50}), Color::rgba(0.5, 0.5, 1), "the pixel the mask covers half");
    expectColor(colorAt(image, {30, 10}), kWhite, "above the mask");
    expectColor(colorAt(image, {95, 50}), kWhite, "beyond the mask");
}

TEST(LayerRenderTest, ShapeMasksShowTheLayerInsideWhatTheyPaint) {
    struct Case {
        const char* name;
        std::function<void(ui::ShapeLayer& mask)> style;
        Point probe;
        Color expected;
    };
    // The mask shows the layer by the alpha of what it paints, fill and stroke together. A hidden
    // mask paints nothing and so hides the whole layer instead of leaving it unmasked.
    const Case cases[] = {
        {"inside an opaque oval", [](ui::ShapeLayer&) {}, {50, 50}, kRed},
        {"outside an opaque oval", [](ui::ShapeLayer&) {}, {3, 3}, kWhite},
        {"a half see-through fill", [](ui::ShapeLayer& mask) { mask.setFillColor(Color::black(0.5)); }, {50, 50},
         Color::rgba(1, 0.5, 0.5)},
        {"a stroke beyond the oval",
         [](ui::ShapeLayer& mask) {
             mask.setStrokeColor(Color::black());
             // A stroke 8 wide reaches 4 points to either side of the outline. The oval's top is
             // at y 4, so the stroke covers 0 to 8 there and the probe at y 2 becomes visible.
             mask.setLineWidth(8);
         },
         {50, 2}, kRed},
        {"a mask moved aside", [](ui::ShapeLayer& mask) { mask.setPosition({100, 50}); }, {20, 50}, kWhite},
        {"a hidden mask", [](ui::ShapeLayer& mask) { mask.setHidden(true); }, {50, 50}, kWhite},
    };
    for (const Case& c : cases) {
        auto masked = std::make_shared<Layer>();
        masked->setFrame({0, 0, 100, 100});
        masked->setBackgroundColor(kRed);
        auto mask = std::make_shared<ui::ShapeLayer>();
        mask->setFrame({0, 0, 100, 100});
        // The oval runs from 4 to 96, which leaves a margin for the stroke case. When the mask's
        // centre is moved to x 100 it starts at about 54, so the probe at x 20 is no longer
        // covered.
        mask->setPath(ui::BezierPath::oval({4, 4, 92, 92}));
        // The case's change comes last, so it can override the frame and the default style given
        // above.
        c.style(*mask);
        masked->setMask(mask);
        auto screen = std::make_shared<Layer>();
        screen->setBounds({0, 0, 100, 100});
        screen->setBackgroundColor(kWhite);
        screen->addSublayer(masked);
        expectColor(colorAt(Renderer::renderImage(*screen, 1), c.probe), c.expected, c.name);
    }
}

// Counts its own drawing.
class DrawCountingView : public View {
public:
    using View::View;
    // Nothing is painted here; the count alone tells whether the renderer reached the view or left
    // it out.
    void draw(ui::GraphicsContext&, const Rect&) override { ++draws; }
    int draws = 0;
};

TEST(LayerRenderTest, ViewsUnderAnOpaqueCoverAreLeftOutAndTheRestDrawn) {
    struct Case {
        const char* name;
        std::function<void(View& cover, View& under)> change;
        bool drawn;
    };
    // The view below spans 20 to 80 and the cover 10 to 90. A cover 69 high ends at 79 and leaves
    // one row of pixels open. A cover whose edge falls inside a pixel is not relied on at all,
    // even though this one still reaches past the view on every side.
    const Case cases[] = {
        {"covered whole", [](View&, View&) {}, false},
        {"peeking out by a pixel", [](View& cover, View&) { cover.setFrame({10, 10, 80, 69}); }, true},
        {"a cover edge inside a pixel", [](View& cover, View&) { cover.setFrame({9.5, 10, 80.5, 80}); }, true},
        {"a see-through cover", [](View& cover, View&) { cover.setBackgroundColor(kBlue.withAlpha(0.9)); }, true},
        {"a faded cover", [](View& cover, View&) { cover.setAlpha(0.9); }, true},
        {"a rounded cover", [](View& cover, View&) { cover.layer()->setCornerRadius(4); }, true},
        {"a turned cover",
         [](View& cover, View&) { cover.setTransform(ui::AffineTransform::makeRotation(0.1)); }, true},
        {"a shadow reaching past the cover",
         [](View&, View& under) {
             under.layer()->setShadowOpacity(1);
             under.layer()->setShadowRadius(4);
         },
         true},
        {"a subview reaching past the cover",
         [](View&, View& under) { under.addSubview(makeView({0, 0, 100, 10}, kRed)); }, true},
        {"a cover below it", [](View&, View& under) { under.superview()->bringSubviewToFront(&under); },
         true},
        {"two covers together",
         [](View& cover, View&) {
             // The first cover now ends at y 50, where the second one starts. Neither hides the
             // view alone, so the renderer has to add up what the two cover together.
             cover.setFrame({10, 10, 80, 40});
             cover.superview()->addSubview(makeView({10, 50, 80, 40}, kBlue));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = makeView({0, 0, 100, 100}, kWhite);
        auto under = std::make_shared<DrawCountingView>(Rect(20, 20, 60, 60));
        under->setBackgroundColor(kRed);
        auto cover = makeView({10, 10, 80, 80}, kBlue);
        screen->addSubview(under);
        screen->addSubview(cover);
        c.change(*cover, *under);
        const auto image = Renderer::snapshot(*screen, 1);
        // When the view does show, it must be drawn exactly once, not once per cover or per pass.
        EXPECT_EQ(under->draws, c.drawn ? 1 : 0);
        if (!c.drawn) expectColor(colorAt(image, {50, 50}), kBlue, "the cover");
    }
}

TEST(LayerRenderTest, HigherZPositionDrawsOnTop) {
    auto root = std::make_shared<Layer>();
    root->setBounds({0, 0, 100, 100});
    auto red = std::make_shared<Layer>();
    red->setFrame({0, 0, 60, 60});
    red->setBackgroundColor(kRed);
    // Red is added first and would lie under blue in the overlap from 40 to 60. The higher z
    // position has to outweigh the order in which the layers were added.
    red->setZPosition(1);
    auto blue = std::make_shared<Layer>();
    blue->setFrame({40, 40, 60, 60});
    blue->setBackgroundColor(kBlue);
    root->addSublayer(red);
    root->addSublayer(blue);
    expectColor(colorAt(Renderer::renderImage(*root, 1), {50, 50}), kRed, "overlap");
}

// A view that fills a square partly outside its own bounds.
class SquareView : public View {
public:
    using View::View;
    // The square runs from 30 to 70 in the view's own coordinates, so in a view 50 points wide
    // only the part from 30 to 50 may show.
    void draw(ui::GraphicsContext& context, const Rect&) override {
        context.setFillColor(Color::rgba(0, 1, 0));
        context.fillRect({30, 30, 40, 40});
    }
};

TEST(LayerRenderTest, CustomDrawingIsClippedToTheBoundsAndSitsUnderSubviews) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    // The view starts at 10, 10, so on the screen its visible square is 40 to 60 and the blue
    // subview 45 to 50. The probe at 65 lies in the part of the square beyond the bounds, which
    // would be green without the clip.
    auto custom = std::make_shared<SquareView>(Rect(10, 10, 50, 50));
    custom->setBackgroundColor(kRed);
    custom->addSubview(makeView({35, 35, 5, 5}, kBlue));
    screen->addSubview(custom);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {20, 20}), kRed, "background under the drawing");
    expectColor(colorAt(image, {42, 42}), Color::rgba(0, 1, 0), "drawn");
    expectColor(colorAt(image, {47, 47}), kBlue, "subview on top");
    expectColor(colorAt(image, {65, 65}), kWhite, "drawn outside the bounds");
}

// A view whose own layer is a gradient.
class GradientView : public View {
public:
    // The gradient layer is handed to the view at construction, and that is what makes the cast in
    // the accessor below valid.
    GradientView() : View(std::make_shared<ui::GradientLayer>()) {}
    ui::GradientLayer& gradient() { return static_cast<ui::GradientLayer&>(*layer()); }
};

TEST(LayerRenderTest, ViewsCanBeBackedByOtherLayerKinds) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    auto view = std::make_shared<GradientView>();
    view->setFrame({0, 0, 100, 100});
    view->gradient().setColors({kRed, kRed});
    view->addSubview(makeView({50, 50, 50, 50}, kBlue));
    screen->addSubview(view);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {10, 10}), kRed, "the view's gradient");
    expectColor(colorAt(image, {75, 75}), kBlue, "its subview");
}

TEST(LayerRenderTest, ContentsArePlacedByTheirGravity) {
    const auto dot = ui::BitmapContext::render({4, 4}, 1, [](ui::GraphicsContext& context) {
        context.setFillColor(kRed);
        context.fillRect({0, 0, 4, 4});
    });
    auto layer = std::make_shared<Layer>();
    layer->setBounds({0, 0, 20, 20});
    layer->setContents(dot);
    expectColor(colorAt(Renderer::renderImage(*layer, 1), {1, 1}), kRed, "stretched");
    // The picture is 4 points wide in a layer of 20. By default it is stretched over the whole
    // layer, so 1, 1 is red; centred at its own size it covers 8 to 12, so the corner is clear and
    // the middle red.
    layer->setContentsGravity(ui::ContentMode::center);
    const auto centred = Renderer::renderImage(*layer, 1);
    expectColor(colorAt(centred, {1, 1}), Color::clear(), "corner, centred");
    expectColor(colorAt(centred, {10, 10}), kRed, "middle, centred");
}

TEST(LayerRenderTest, TextLayersDrawTheirTextAligned) {
    auto text = std::make_shared<ui::TextLayer>();
    text->setBounds({0, 0, 300, 40});
    // The text is much narrower than the 300 points of the layer, so aligned to the right it must
    // leave the whole left half empty.
    text->setString("MMM");
    text->setFont(ui::Font::system(20));
    text->setForegroundColor(Color::black());
    text->setAlignmentMode(ui::TextAlignment::right);
    const auto image = Renderer::renderImage(*text, 1);
    // Counts the pixels between two columns that are more than half opaque, over the full height
    // of 40. The comparison adds 0 or 1 per pixel, so faint glyph edges are left out.
    auto inkIn = [&](int x0, int x1) {
        int ink = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = x0; x < x1; ++x) ink += colorAt(image, {double(x), double(y)}).alpha > 0.5;
        }
        return ink;
    };
    EXPECT_EQ(inkIn(0, 150), 0);
    EXPECT_GT(inkIn(200, 300), 20);

    // Wrapped text goes on to more lines; unwrapped text keeps to the first.
    auto inkBelow = [](const ImagePtr& drawn, int top) {
        int ink = 0;
        // Rows from the given top to the bottom of the image are searched, whatever the image's
        // size.
        for (int y = top; y < drawn->pixelHeight(); ++y) {
            for (int x = 0; x < drawn->pixelWidth(); ++x) ink += drawn->colorAtPixel(x, y)->alpha > 0.5;
        }
        return ink;
    };
    auto narrow = std::make_shared<ui::TextLayer>();
    narrow->setBounds({0, 0, 60, 80});
    narrow->setString("MMM MMM MMM");
    narrow->setFont(ui::Font::system(14));
    narrow->setForegroundColor(Color::black());
    // One line of 14 point text ends above row 25, so ink below that row means a second line. The
    // layer does not wrap until it is told to, even though the text is too wide for 60 points.
    EXPECT_EQ(inkBelow(Renderer::renderImage(*narrow, 1), 25), 0);
    narrow->setWrapped(true);
    EXPECT_GT(inkBelow(Renderer::renderImage(*narrow, 1), 25), 20);
}

TEST(LayerRenderTest, WritesAPngOfTheView) {
    TemporaryFolder folder;
    const auto file = folder.path() / "card.png";
    // The last argument is the scale, so a screen of 200 points gives the 400 pixels checked after
    // decoding.
    ASSERT_TRUE(Renderer::writePng(*makeCardScreen(false), file, 2));
    // The file is read back in binary and decoded, which shows that it holds a real image and not
    // merely that something was written.
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto decoded = ui::Image::fromData(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->pixelWidth(), 400);
    // A view with no width has no pixels to write, and the failure is reported through the return
    // value.
    EXPECT_FALSE(Renderer::writePng(*makeView({0, 0, 0, 10}), folder.path() / "empty.png"));
}

TEST(LayerRenderTest, ShadowBlurFollowsAGaussianAcrossAnEdge) {
    // Opaque on the left half, clear on the right: blurred, the edge becomes
    // the gaussian's cumulative curve. Beyond the surface counts as clear, so
    // the row looked at is far from the top and bottom.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 200, 200);
    // A new cairo context paints in opaque black, so the fill sets the alpha of the left half to
    // 255 and leaves the rest at 0.
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, 100, 200);
    cairo_fill(cr);
    cairo_destroy(cr);
    const double sigma = 10;
    ui::AlphaBlur::blur(surface, sigma);
    // Rows are stepped by the surface's stride and not its width, since cairo may pad them. Row
    // 100 is in the middle, ten sigma away from the top and the bottom.
    const uint8_t* row = cairo_image_surface_get_data(surface) + 100 * cairo_image_surface_get_stride(surface);
    auto alphaAt = [&](double x) { return row[static_cast<int>(x)] / 255.0; };
    // Pixel x covers x .. x + 1; the edge lies at 100.
    const std::pair<double, double> expected[] = {
        {99.5 - 2 * sigma, 0.977}, {99.5 - sigma, 0.841}, {99.5, 0.5}, {99.5 + sigma, 0.159}, {99.5 + 2 * sigma, 0.023},
    };
    for (const auto& [x, alpha] : expected) {
        SCOPED_TRACE(x);
        // A pixel's centre lies half a point off the distance the value was worked out for, and
        // the tolerance covers that along with the rounding to whole levels.
        EXPECT_NEAR(alphaAt(x), alpha, 0.03);
    }
    // Five sigma from the edge the curve is so near its ends that it rounds to full and to
    // nothing, so the values there must be exact.
    EXPECT_EQ(row[50], 255);
    EXPECT_EQ(row[150], 0);
    cairo_surface_destroy(surface);
}

// Gives the rendering tests the manual clock, so that an animation can be drawn at a chosen
// moment.
class LayerRenderAnimationTest : public ManualClockTest {};

TEST_F(LayerRenderAnimationTest, RenderingShowsAnimationsOnTheirWay) {
    auto screen = makeView({0, 0, 100, 100}, kWhite);
    auto box = makeView({0, 0, 20, 20}, kBlue);
    screen->addSubview(box);
    // The linear curve makes the share of the time passed equal to the share of the way gone, so
    // the expected values can be worked out by hand.
    View::animate(1.0, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear}, [&] {
        box->setFrame({60, 60, 20, 20});
        box->setAlpha(0);
    });
    // Half of the one second has passed: the box has moved from 0 to 30 and is at half opacity. It
    // covers 30 to 50, and blue at half strength over white gives 0.5, 0.5, 1 at the probe.
    advance(500);
    const auto image = Renderer::snapshot(*screen, 1);
    expectColor(colorAt(image, {40, 40}), Color::rgba(0.5, 0.5, 1), "half way, half faded");
    // The view's own frame is already the final 60 to 80, so blue here would mean that the end
    // state was drawn instead of the animation.
    expectColor(colorAt(image, {70, 70}), kWhite, "where the model already is");
}

// A view's background is left unpainted only where opaque rectangles above it
// hide all of it; everything short of that still shows it.
TEST(LayerRenderTest, ABackgroundShowsWhereNoOpaqueViewCoversIt) {
    struct Case {
        const char* name;
        std::function<void(View& screen)> build;
        Point probe;
        Color expected;
    };
    // The screen's background is red and the views on it are blue, so a background left out by
    // mistake shows as a missing red. The probes look where the covering is not complete, beside
    // cases where it is.
    const Case cases[] = {
        {"rows over all of it", [](View& screen) {
             screen.addSubview(makeView({0, 0, 100, 50}, kBlue));
             screen.addSubview(makeView({0, 50, 100, 50}, kBlue));
         }, {50, 75}, kBlue},
        {"a gap between rows", [](View& screen) {
             screen.addSubview(makeView({0, 0, 100, 40}, kBlue));
             screen.addSubview(makeView({0, 50, 100, 50}, kBlue));
         }, {50, 45}, kRed},
        {"rows meeting inside a pixel", [](View& screen) {
             // The rows meet halfway through pixel 50. The first covers half of it and leaves half
             // of the red, and the second covers half again and leaves a quarter, so red is 0.25
             // and blue 0.75. The background therefore has to be painted there although the two
             // frames leave no gap.
             screen.addSubview(makeView({0, 0, 100, 50.5}, kBlue));
             screen.addSubview(makeView({0, 50.5, 100, 49.5}, kBlue));
         }, {50, 50}, Color::rgba(0.25, 0, 0.75)},
        {"the band above the first row", [](View& screen) {
             screen.addSubview(makeView({0, 10, 100, 30}, kBlue));
             screen.addSubview(makeView({0, 50, 100, 40}, kBlue));
         }, {50, 5}, kRed},
        {"the band below the last row", [](View& screen) {
             screen.addSubview(makeView({0, 10, 100, 30}, kBlue));
             screen.addSubview(makeView({0, 50, 100, 40}, kBlue));
         }, {50, 95}, kRed},
        {"a row between two bands", [](View& screen) {
             screen.addSubview(makeView({0, 10, 100, 30}, kBlue));
             screen.addSubview(makeView({0, 50, 100, 40}, kBlue));
         }, {50, 60}, kBlue},
        {"a rounded screen's corner beside a gap", [](View& screen) {
             // The band above the row is painted separately from what is covered, and it still has
             // to follow the screen's rounded corner: clear at 1, 1 and red at 50, 10.
             screen.layer()->setCornerRadius(20);
             screen.addSubview(makeView({0, 30, 100, 70}, kBlue));
         }, {1, 1}, Color::clear()},
        {"a rounded screen's gap", [](View& screen) {
             screen.layer()->setCornerRadius(20);
             screen.addSubview(makeView({0, 30, 100, 70}, kBlue));
         }, {50, 10}, kRed},
        {"a row short of the edge", [](View& screen) { screen.addSubview(makeView({0, 0, 90, 100}, kBlue)); },
         {95, 50}, kRed},
        {"a see-through colour", [](View& screen) {
             // Half of the red shows through the blue, so the background is needed even though the
             // frame covers all of it. Fading the whole view gives the same colour.
             screen.addSubview(makeView({0, 0, 100, 100}, kBlue.withAlpha(0.5)));
         }, {50, 50}, Color::rgba(0.5, 0, 0.5)},
        {"a faded view", [](View& screen) {
             auto cover = makeView({0, 0, 100, 100}, kBlue);
             cover->setAlpha(0.5);
             screen.addSubview(cover);
         }, {50, 50}, Color::rgba(0.5, 0, 0.5)},
        {"rounded corners", [](View& screen) {
             auto cover = makeView({0, 0, 100, 100}, kBlue);
             // The point 1, 1 lies outside an arc of radius 30, so the corner of the cover leaves
             // the background in sight.
             cover->layer()->setCornerRadius(30);
             screen.addSubview(cover);
         }, {1, 1}, kRed},
        {"a hidden cover", [](View& screen) {
             auto cover = makeView({0, 0, 100, 100}, kBlue);
             cover->setHidden(true);
             screen.addSubview(cover);
         }, {50, 50}, kRed},
    };
    for (const Case& c : cases) {
        auto screen = makeView({0, 0, 100, 100}, kRed);
        c.build(*screen);
        expectColor(colorAt(Renderer::snapshot(*screen, 1), c.probe), c.expected, c.name);
    }
}

// A rounded opaque view leaves the background out where it paints over it
// and nowhere else: the screen drawn at once matches the background drawn
// whole with the view painted on top, pixel for pixel.
TEST(LayerRenderTest, RoundedOpaqueViewsLeaveOutOnlyTheBackgroundTheyPaintOver) {
    struct Case {
        const char* name;
        Rect frame;
        double radius;
        unsigned corners;
        double scale;
    };
    const Case cases[] = {
        {"on whole pixels", {10, 10, 60, 40}, 8, Layer::allCorners, 3},
        {"edges inside pixels", {10.4, 9.7, 60.3, 40.1}, 8, Layer::allCorners, 3},
        {"a radius beyond half a side", {10, 10, 60, 20}, 30, Layer::allCorners, 3},
        {"two corners rounded", {10.5, 10.5, 60, 40}, 12, Layer::minXMinYCorner | Layer::maxXMinYCorner, 3},
        {"one pixel a point", {10.5, 10.25, 60, 40}, 8, Layer::allCorners, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = makeView({0, 0, 100, 100}, kRed);
        auto card = makeView(c.frame, kBlue);
        card->layer()->setCornerRadius(c.radius);
        card->layer()->setMaskedCorners(c.corners);
        screen->addSubview(card);
        const ImagePtr atOnce = Renderer::snapshot(*screen, c.scale);

        // With the card gone, nothing covers the screen and its background is painted whole. The
        // card keeps its own frame and is then drawn over that, which gives the result that
        // leaving out parts must not change.
        card->removeFromSuperview();
        ui::BitmapContext bitmap({100, 100}, c.scale);
        // The two drawings share one bitmap and their order matters: the screen first in its own
        // space, then the card at its place in it.
        Renderer(bitmap.context()).drawLayerInOwnSpace(*screen->layer());
        Renderer(bitmap.context()).drawLayer(*card->layer());
        const ImagePtr layered = bitmap.makeImage();

        ASSERT_EQ(atOnce->pixelWidth(), layered->pixelWidth());
        int differing = 0;
        // The screen is square, so the width in pixels serves as the limit for the rows as well.
        for (int y = 0; y < atOnce->pixelWidth(); ++y) {
            for (int x = 0; x < atOnce->pixelWidth(); ++x) {
                if (atOnce->colorAtPixel(x, y) != layered->colorAtPixel(x, y)) ++differing;
            }
        }
        // Differences are counted first and checked once, so a failure tells how many pixels are
        // wrong.
        EXPECT_EQ(differing, 0);
        expectColor(colorAt(atOnce, {c.frame.midX(), c.frame.midY()}, c.scale), kBlue, "the view");
        // Half a point in from both edges is still outside the rounded corner: with a radius of 8
        // it is about 10.6 from the centre of the arc. The red must have been painted there.
        expectColor(colorAt(atOnce, {c.frame.minX() + 0.5, c.frame.minY() + 0.5}, c.scale), kRed, "its corner");
    }
}

}  // namespace

namespace {

// How many pixels of two images of one size differ.
int differingPixels(const ImagePtr& a, const ImagePtr& b) {
    // The loops run over the first image's size, so the caller has to make sure that the second is
    // as large.
    int differing = 0;
    for (int y = 0; y < a->pixelHeight(); ++y) {
        for (int x = 0; x < a->pixelWidth(); ++x) {
            if (a->colorAtPixel(x, y) != b->colorAtPixel(x, y)) ++differing;
        }
    }
    return differing;
}

}  // namespace

// Opaque views deeper down, or with edges inside pixels (a list's cells at
// any scroll offset, their content views filling them), leave out the
// background of the view below wherever they paint over it whole: the screen
// drawn at once matches the background drawn whole with the cell painted on
// top, pixel for pixel, whether the cell stands still, moves, fades or clips.
TEST_F(LayerRenderAnimationTest, BackgroundsLeftOutUnderNestedOpaqueViewsMatchTheBackgroundDrawnWhole) {
    struct Case {
        const char* name;
        // Makes the cell, in the screen's coordinates, and sets it going.
        std::function<std::shared_ptr<View>()> cell;
        double scale;
    };
    // The cell itself is clear and the blue row in it is what covers the screen. The small green
    // view on top has edges inside pixels, so content above the row is compared too.
    const auto cellWithRow = [](Rect frame, Rect row) {
        auto cell = makeView(frame);
        cell->addSubview(makeView(row, kBlue));
        cell->addSubview(makeView({4.2, 3.1, 20, 9}, ui::test::kGreen));
        return cell;
    };
    // The entries hold functions and not finished cells, so that an animation starts only when its
    // own case runs. Those that capture by reference use cellWithRow, which lives as long as the
    // table.
    const Case cases[] = {
        {"a row with edges inside pixels", [] { return makeView({10.4, 9.7, 60.3, 40.1}, kBlue); }, 3},
        {"a cell holding its row", [&] { return cellWithRow({10.3, 20.6, 70, 30.2}, {0, 0, 70, 30.2}); }, 3},
        {"a cell at one pixel a point", [&] { return cellWithRow({10.3, 20.6, 70, 30.2}, {0, 0, 70, 30.2}); }, 1},
        {"a row deeper than is looked for", [] {
             auto cell = makeView({10.5, 10.5, 60, 40});
             auto wrapper = makeView({0, 0, 60, 40});
             auto inner = makeView({0, 0, 60, 40});
             // The row lies three plain views down from the screen. If it is not found as a cover,
             // the background is painted whole, and the picture must come out the same.
             inner->addSubview(makeView({0.2, 0.2, 59, 39}, kBlue));
             wrapper->addSubview(inner);
             cell->addSubview(wrapper);
             return cell;
         }, 3},
        {"a clipping cell cutting its row short", [&] {
             // The row is placed from -5 to 65 across and from 5.3 down, in a cell 50.2 wide and
             // 30 high. Only what the cell's bounds let through may count as covering the
             // background, and the strip above 5.3 must still show it.
             auto cell = cellWithRow({10.5, 10.5, 50.2, 30}, {-5, 5.3, 70, 40});
             cell->setClipsToBounds(true);
             return cell;
         }, 3},
        {"a rounded clipping cell", [&] {
             auto cell = cellWithRow({10.5, 10.5, 50.2, 30}, {0, 0, 50.2, 30});
             cell->setClipsToBounds(true);
             cell->layer()->setCornerRadius(6);
             return cell;
         }, 3},
        {"a faded cell", [&] {
             auto cell = cellWithRow({10.3, 20.6, 70, 30.2}, {0, 0, 70, 30.2});
             cell->setAlpha(0.9);
             return cell;
         }, 3},
        {"a turned row", [&] {
             auto cell = cellWithRow({20.3, 20.6, 50, 30.2}, {0, 0, 50, 30.2});
             // A turned row is no longer an upright rectangle, so its frame says more than it
             // covers and the background has to show at its corners.
             cell->subviews().front()->setTransform(ui::AffineTransform::makeRotation(0.2));
             return cell;
         }, 3},
        {"a cell on its way", [&] {
             auto cell = cellWithRow({10, 10, 60, 20}, {0, 0, 60, 20});
             View::animate(1.0, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear}, [&] {
                 // The row changes size in step with its cell. After 370 of 1000 milliseconds the
                 // cell's left edge is at 10 + 0.37 x 20.3 = 17.511, so on the way its edges fall
                 // inside pixels although it started on whole ones.
                 cell->setFrame({30.3, 40.7, 50.5, 20.4});
                 cell->subviews().front()->setFrame({0, 0, 50.5, 20.4});
             });
             return cell;
         }, 3},
        {"a cell sliding by itself", [&] {
             // Drawn on whole pixels while it slides: its row, a little in
             // from its edge, then lies a little elsewhere than placed.
             auto cell = cellWithRow({10, 10, 60, 20}, {0.02, 0.5, 59, 19});
             ui::BasicAnimation slide("position.x");
             slide.byValue = 23.3;
             slide.duration = 1;
             cell->layer()->addAnimation(slide, "slide");
             return cell;
         }, 3},
        {"a rounded card sliding by itself", [] {
             auto card = makeView({10.1, 10.5, 60.3, 20}, kBlue);
             card->layer()->setCornerRadius(4);
             ui::BasicAnimation slide("position.x");
             slide.byValue = 23.3;
             slide.duration = 1;
             card->layer()->addAnimation(slide, "slide");
             return card;
         }, 3},
        {"a row fading in", [&] {
             auto cell = cellWithRow({10.3, 20.6, 70, 30.2}, {0, 0, 70, 30.2});
             // The row is set clear before the animation starts, so it fades from 0 to 1. Its
             // final alpha of 1 must not be taken for what shows now, or the background would be
             // missing under a row that is still see-through.
             cell->subviews().front()->setAlpha(0);
             View::animate(1.0, [&] { cell->subviews().front()->setAlpha(1); });
             return cell;
         }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = makeView({0, 0, 100, 100}, kRed);
        // Making the cell also starts its animation, so this comes right before the clock is
        // moved.
        auto cell = c.cell();
        screen->addSubview(cell);
        // This stops the animations of one second partway, where places and opacities are neither
        // those of the start nor those of the end.
        advance(370);
        const ImagePtr atOnce = Renderer::snapshot(*screen, c.scale);

        // The cell is hidden and not removed, so it stays in the tree with its animations while
        // the background is drawn whole. The clock stands still from the first rendering to the
        // last, so both pictures show the same moment.
        cell->setHidden(true);
        ui::BitmapContext bitmap({100, 100}, c.scale);
        Renderer(bitmap.context()).drawLayerInOwnSpace(*screen->layer());
        // A hidden cell would paint nothing, so it has to be shown again before it is drawn over
        // the background.
        cell->setHidden(false);
        Renderer(bitmap.context()).drawLayer(*cell->layer());
        const ImagePtr layered = bitmap.makeImage();

        // The sizes are compared first, because the pixel count below relies on both images being
        // equally large.
        ASSERT_EQ(atOnce->pixelWidth(), layered->pixelWidth());
        EXPECT_EQ(differingPixels(atOnce, layered), 0);
        // With the 370 milliseconds before, this takes the clock past the end of the one second
        // animations, so none of them runs on into the next case.
        advance(1000);
    }
}
