/*
 * Adds gradient layers to a view and reads the drawn pixels back to see which way the colours run,
 * where the stops fall and how the layers stack. In a red to blue gradient the blue part of a
 * pixel measures its place along the way. Every reading draws the view again, so it shows the
 * layers present at that moment.
 */
#include "Extension/UIView+GrandientLayer.h"

#include "ui/view/Renderer.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::test::kBlue;
using ui::test::kRed;

// The pixel given to at() must lie inside the card, since the looked-up colour is dereferenced
// directly.
class UIViewGrandientLayerTest : public ::testing::Test {
protected:
    // The colour of the pixel, as drawn now at scale 1.
    ui::Color at(int x, int y) const { return *ui::Renderer::snapshot(*card_, 1)->colorAtPixel(x, y); }

    std::shared_ptr<ui::View> card_ = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
};

// Red at the start, blue at the end: how far along the gradient a pixel lies.
double along(const ui::Color& color) { return color.blue; }

TEST_F(UIViewGrandientLayerTest, StylesRunTheirOwnWay) {
    struct Case {
        PXMGradientStyle style;
        ui::Point start;
        ui::Point end;
        ui::Point sameA;  // two points across the gradient, equally far along
        ui::Point sameB;
    };
    // The last row casts a bare number to the style and expects the same run as leftToRight.
    const Case cases[] = {
        {PXMGradientStyle::leftToRight, {1, 50}, {98, 50}, {50, 1}, {50, 98}},
        {PXMGradientStyle::topToBottom, {50, 1}, {50, 98}, {1, 50}, {98, 50}},
        {PXMGradientStyle::topLeftToBottomRight, {1, 1}, {98, 98}, {98, 1}, {1, 98}},
        {static_cast<PXMGradientStyle>(9), {1, 50}, {98, 50}, {50, 1}, {50, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.style));
        // New layers go beneath the older ones, so on a reused card the first style would hide the
        // later ones.
        card_ = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
        createViewGradientLayerWithFrame(*card_, card_->bounds(), c.style, kRed, kBlue);
        // The limits leave room for pixel centres: x 1 lies at 1.5 of 100, a blue of 0.015.
        EXPECT_LT(along(at(c.start.x, c.start.y)), 0.05);
        EXPECT_GT(along(at(c.end.x, c.end.y)), 0.95);
        const double a = along(at(c.sameA.x, c.sameA.y));
        EXPECT_NEAR(a, 0.5, 0.05);
        EXPECT_NEAR(along(at(c.sameB.x, c.sameB.y)), a, 0.02);
    }
}

TEST_F(UIViewGrandientLayerTest, StopsAndFrameAreTakenAsGiven) {
    const ui::Color green = ui::Color::rgba(0, 1, 0);
    const auto layer = createViewGradientLayerWithFrame(*card_, {0, 0, 100, 20}, PXMGradientStyle::leftToRight,
                                                        {0, 0.2, 1}, {kRed, green, kBlue});
    EXPECT_EQ(layer->frame(), (ui::Rect{0, 0, 100, 20}));
    EXPECT_EQ(layer->startPoint(), (ui::Point{0, 0}));
    EXPECT_EQ(layer->endPoint(), (ui::Point{1, 0}));
    // The stop at 0.2 of 100 points falls at x 20, so green is almost pure there.
    EXPECT_GT(at(20, 10).green, 0.95);
    EXPECT_EQ(at(50, 50).alpha, 0) << "outside the frame";
}

TEST_F(UIViewGrandientLayerTest, EachLayerGoesBeneathEverythingElse) {
    auto badge = std::make_shared<ui::View>(ui::Rect{40, 40, 20, 20});
    badge->setBackgroundColor(ui::Color::white());
    card_->addSubview(badge);

    const auto first =
        createViewGradientLayerWithFrame(*card_, card_->bounds(), PXMGradientStyle::leftToRight, kRed, kBlue);
    const auto second = createViewGradientLayerWithFrame(*card_, {0, 0, 50, 100}, PXMGradientStyle::leftToRight,
                                                         ui::Color::black(), ui::Color::black());
    // The badge's layer counts too: it was added as a subview before the two gradients.
    ASSERT_EQ(card_->layer()->sublayers().size(), 3u);
    EXPECT_EQ(card_->layer()->sublayers()[0], second);
    EXPECT_EQ(card_->layer()->sublayers()[1], first);
    EXPECT_EQ(at(50, 50), ui::Color::white()) << "the subview stays on top";
    EXPECT_LT(along(at(10, 10)), 0.2) << "the later, lower layer is covered by the first";
}

}  // namespace
