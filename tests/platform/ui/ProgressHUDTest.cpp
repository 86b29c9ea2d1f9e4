/*
 * Shows a progress box over a plain host view and checks its life, its layout and the indicator of
 * each mode. Nothing needs a window: hiding is followed by moving a manual clock, and the ring is
 * checked by drawing it into an image and reading pixels. Each test starts from a fresh host, and
 * changes to text, mode or margin are followed by a layout pass before frames are read.
 */
#include "support/ManualClockTest.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/RoundProgressView.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using ui::ProgressHUD;
using ui::Rect;

class ProgressHUDTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        host = std::make_shared<ui::View>(Rect(0, 0, 375, 600));
    }

    // The text and margin are set before the layout pass, so the frames can be read straight from
    // the returned HUD. The label is given 0 lines, meaning no limit, so that long text wraps
    // instead of being cut.
    std::shared_ptr<ProgressHUD> textHUD(const std::string& text, double margin) {
        auto hud = ProgressHUD::showHUDAddedTo(*host, false);
        hud->setMode(ProgressHUD::Mode::text);
        hud->setMargin(margin);
        hud->label()->setNumberOfLines(0);
        hud->label()->setText(text);
        hud->layoutIfNeeded();
        return hud;
    }

    std::shared_ptr<ui::View> host;
};

TEST_F(ProgressHUDTest, CoversItsViewAndIsFoundUntilItHides) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, true);
    EXPECT_EQ(hud->frame(), host->bounds());
    EXPECT_EQ(ProgressHUD::HUDForView(*host), hud);

    hud->hideAnimated(true);
    // Fading out: no longer the view's HUD, though still on screen.
    EXPECT_EQ(ProgressHUD::HUDForView(*host), nullptr);
    EXPECT_EQ(hud->superview(), host);
    // The duration is in seconds and the clock in milliseconds; the extra 50 takes the clock
    // safely past the end of the fade.
    advance(static_cast<int64_t>(ProgressHUD::kAnimationDuration * 1000) + 50);
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST_F(ProgressHUDTest, DelayedHideFiresOnTimeAndALaterDelayReplacesIt) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, false);
    hud->hideAnimated(false, 2);
    advance(1500);
    // Asked again: the two seconds start over.
    hud->hideAnimated(false, 2);
    // This reaches 3499 from the start, well past the first deadline at 2000, so a first hide left
    // in place would already have removed the HUD. The new deadline is 1500 + 2000 = 3500, one
    // millisecond further on.
    advance(1999);
    EXPECT_EQ(hud->superview(), host);
    EXPECT_TRUE(hud->hasScheduledHide());
    advance(1);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(hud->hasScheduledHide());
}

// A hide without delay wins over one still waiting. The pending one must be dropped as well, or it
// would fire later on a HUD that has already left its view.
TEST_F(ProgressHUDTest, HidingAtOnceCancelsTheScheduledHide) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, false);
    hud->hideAnimated(true, 2);
    hud->hideAnimated(false);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(hud->hasScheduledHide());
}

TEST_F(ProgressHUDTest, TextBoxWrapsWithinTheMarginsAndIsCentred) {
    const double margin = 13;
    const auto shortHud = textHUD("Saved", margin);
    const Rect shortBox = shortHud->bezelView()->frame();
    const Rect shortLabel = shortHud->label()->frame();
    EXPECT_NEAR(shortBox.width(), shortLabel.width() + 2 * margin, 0.5);
    EXPECT_NEAR(shortBox.height(), shortLabel.height() + 2 * margin, 0.5);
    EXPECT_NEAR(shortBox.center().x, 375 / 2.0, 0.5);
    EXPECT_NEAR(shortBox.center().y, 300, 0.5);
    // Takes the first HUD off the host, so the second is laid out and measured on its own.
    shortHud->hideAnimated(false);

    const auto longHud =
        textHUD("The order could not be placed because the market is closed right now, try again later", margin);
    const Rect longLabel = longHud->label()->frame();
    // The margin counts four times, outside and inside the box on both sides: 375 - 4 * 13 = 323,
    // plus half a point for rounding.
    EXPECT_LE(longLabel.width(), 375 - 4 * margin + 0.5);
    // Half as tall again as the one-line label can only mean that the text wrapped.
    EXPECT_GT(longLabel.height(), shortLabel.height() * 1.5);
}

TEST_F(ProgressHUDTest, ModesShowTheirOwnIndicator) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, false);
    ASSERT_NE(hud->activityIndicator(), nullptr);
    EXPECT_TRUE(hud->activityIndicator()->isAnimating());

    const auto tick = std::make_shared<ui::ImageView>();
    hud->setCustomView(tick);
    hud->setMode(ProgressHUD::Mode::customView);
    // Changing the mode removes the built-in indicator altogether, while the caller's own view is
    // kept and merely hidden when another mode takes over.
    EXPECT_EQ(hud->activityIndicator(), nullptr);
    EXPECT_FALSE(tick->isHidden());

    hud->setMode(ProgressHUD::Mode::text);
    EXPECT_TRUE(tick->isHidden());
    EXPECT_EQ(hud->activityIndicator(), nullptr);
}

TEST_F(ProgressHUDTest, TheRingFillsClockwiseFromTheTopAsProgressGrows) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, false);
    EXPECT_EQ(hud->progressView(), nullptr) << "only the determinate mode shows the ring";
    hud->setMode(ProgressHUD::Mode::determinate);
    const auto ring = hud->progressView();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(hud->activityIndicator(), nullptr);
    EXPECT_FALSE(ring->isHidden());

    // 1.7 is cut to 1 when it is stored, so the getter never reports more than a full ring.
    hud->setProgress(1.7);
    EXPECT_DOUBLE_EQ(hud->progress(), 1) << "kept within 0 and 1";
    hud->setProgress(0.25);
    ring->setColor(ui::Color::rgb255(255, 0, 0));
    // Black has no red in it, so the red channel alone tells the filled arc from the rest.
    ring->setBackgroundColor(ui::Color::black());
    const auto image = ui::Renderer::snapshot(*ring, 1);
    // Whether the ring is drawn red at an angle in degrees, clockwise from the right.
    const auto redAtAngle = [&](double degrees) {
        const double centre = image->pixelWidth() / 2.0;
        const double radius = centre - 1;
        const double radians = degrees * std::numbers::pi / 180;
        const int x = static_cast<int>(centre + radius * std::cos(radians));
        const int y = static_cast<int>(centre + radius * std::sin(radians));
        return image->colorAtPixel(x, y)->red > 0.8;
    };
    // A progress of 0.25 covers 90 degrees, from -90 to 0. The samples at -80 and -10 lie inside
    // that arc, those at 30 and -100 just outside either end.
    EXPECT_TRUE(redAtAngle(-80)) << "just after the top";
    EXPECT_TRUE(redAtAngle(-10)) << "nearly a quarter of the way round";
    EXPECT_FALSE(redAtAngle(30)) << "past the quarter";
    EXPECT_FALSE(redAtAngle(-100)) << "just before the top";
}

TEST_F(ProgressHUDTest, SquareBoxTakesTheLargerSide) {
    const auto hud = ProgressHUD::showHUDAddedTo(*host, false);
    hud->setMode(ProgressHUD::Mode::customView);
    // The view is only 10 by 10, so the label sets the width, and the height has to grow to match
    // it.
    hud->setCustomView(std::make_shared<ui::View>(Rect(0, 0, 10, 10)));
    hud->label()->setText("Order placed successfully");
    hud->setSquare(true);
    hud->layoutIfNeeded();
    const Rect box = hud->bezelView()->frame();
    EXPECT_DOUBLE_EQ(box.width(), box.height());
    EXPECT_GE(box.width(), hud->label()->frame().width() + 2 * hud->margin() - 0.5);
}

}  // namespace
