/*
 * Checks a toast banner's layout, icon, timing, gestures, stacking and landscape width in a test
 * window whose clock the tests move by hand. viewWithStyle leaves a banner parked above the
 * screen, show() puts it on the window, and advance() then carries it through its life. Frames are
 * read straight after show() or a gesture, because the frame takes its end value at once while the
 * animation still has to run. Removal shows only once the hide time has passed, in the window's
 * subviews or an expired weak pointer.
 */
#include "Business/Common/Toast/PXMCommonToastVW.h"

#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using ui::Rect;

// On the default phone the banner rests 20 points below a classic status
// bar plus the 24 points a sensor housing adds.
constexpr double kShownTop = 44;
// The clock of one banner: in place at 500 ms, leaving from 500 + 2000 = 2500 ms, released at 2500
// + 250 = 2750 ms. The waits below are built from these values, so a change to the banner's timing
// has to be matched here.
constexpr int64_t kDropInMs = 500;
constexpr int64_t kLifeMs = 2000;
constexpr int64_t kHideMs = 250;

class PXMCommonToastVWTest : public KeyWindowTest {
protected:
    // Compares pointers, so it finds this very banner and not another one with the same text.
    bool onWindow(const std::shared_ptr<PXMCommonToastVW>& toast) const {
        const auto& shown = window->view()->subviews();
        return std::find(shown.begin(), shown.end(), toast) != shown.end();
    }
    // A banner shown and settled in its place.
    std::shared_ptr<PXMCommonToastVW> showSettled(std::optional<std::string> subtitle = "Buy 0.01 lots at 1.0850",
                                                  PXMCommonToastVW::TapBlock block = {}) {
        auto toast = PXMCommonToastVW::viewWithStyle(PXMToastStyleOpenPosition, "Position opened",
                                                     std::move(subtitle), std::move(block));
        toast->show();
        advance(kDropInMs);
        window->layoutIfNeeded();
        return toast;
    }
};

TEST_F(PXMCommonToastVWTest, BuildsTheCardWithOrWithoutTheTextArea) {
    struct Case {
        const char* label;
        std::optional<std::string> subtitle;
        bool hasTextArea;
    };
    const Case cases[] = {
        {"no subtitle", std::nullopt, false},
        {"empty subtitle", "", false},
        {"subtitle", "Buy 0.01 lots EURUSD at 1.0850", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto toast = PXMCommonToastVW::viewWithStyle(PXMToastStyleSuccess, "Order placed", c.subtitle, {});
        toast->layoutIfNeeded();
        const Rect banner = toast->frame();
        const Rect card = toast->container()->frame();
        const Rect row = toast->titleContainer()->frame();
        EXPECT_EQ(banner.width(), 375);
        // Parked with its bottom edge on the window's top edge. The card inside leaves a margin of
        // 15 points on every side, which turns 375 into 345 and takes 30 off the height.
        EXPECT_EQ(banner.y(), -banner.height());
        expectRectNear(card, Rect(15, 15, 345, banner.height() - 30));
        EXPECT_NEAR(row.y(), 0, 1e-6);
        EXPECT_NEAR(row.width(), 345, 1e-6);
        EXPECT_GE(row.height(), 45);
        // The icon is centred in whatever height the title gives the row: a row of 45 puts it at y
        // = 9.5. The close button hangs from the top right corner instead, at x = 345 - 6 - 24 =
        // 315, and does not move with the row.
        expectRectNear(toast->imageView()->frame(), Rect(17, (row.height() - 26) / 2, 26, 26));
        expectRectNear(toast->closeButton()->frame(), Rect(345 - 6 - 24, 6, 24, 24));
        // Stops on a mismatch, because the lines further down dereference the text area. An empty
        // subtitle has to behave exactly like a missing one.
        ASSERT_EQ(toast->subtitleContainer() != nullptr, c.hasTextArea);
        EXPECT_EQ(toast->subtitleLabel() != nullptr, c.hasTextArea);
        if (!c.hasTextArea) {
            // The card closes right under the title row.
            EXPECT_EQ(card.height(), row.height());
            continue;
        }
        const Rect area = toast->subtitleContainer()->frame();
        EXPECT_NEAR(area.y(), row.maxY(), 1e-6);
        EXPECT_NEAR(area.maxY(), card.height(), 1e-6);
        EXPECT_GE(area.height(), 50);
        const Rect text = toast->subtitleLabel()->frame();
        EXPECT_NEAR(text.x(), 17, 1e-6);
        EXPECT_NEAR(text.maxX(), 345 - 17, 1e-6);
        EXPECT_NEAR(text.midY(), area.height() / 2, 0.01);
    }
}

TEST_F(PXMCommonToastVWTest, LongTitleGrowsTheRowAndStaysCentredWithTheIcon) {
    auto toast = PXMCommonToastVW::viewWithStyle(
        PXMToastStyleMarginCall, "Margin call: your margin level has fallen below the level the account requires",
        std::nullopt, {});
    toast->layoutIfNeeded();
    const Rect row = toast->titleContainer()->frame();
    const Rect title = toast->titleLabel()->frame();
    EXPECT_GT(row.height(), 45);
    EXPECT_GT(title.height(), 40);  // several lines
    // With 12 points above a centred title there are 12 below it too, so the row is the title's
    // height plus 24.
    EXPECT_NEAR(title.y(), 12, 0.01);
    EXPECT_NEAR(title.midY(), row.height() / 2, 0.01);
    EXPECT_NEAR(toast->imageView()->frame().midY(), row.height() / 2, 0.01);
    // The title runs from 17 + 26 + 12 = 55 to 285, which leaves it 230 points to wrap in and
    // keeps it clear of the close button at 315.
    EXPECT_NEAR(title.x(), 17 + 26 + 12, 1e-6);
    EXPECT_NEAR(title.maxX(), 345 - 60, 1e-6);
}

TEST_F(PXMCommonToastVWTest, StyleChoosesTheIconAndUnknownStylesShowNone) {
    for (unsigned style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        auto toast = PXMCommonToastVW::viewWithStyle(static_cast<PXMToastStyle>(style), "t", std::nullopt, {});
        ASSERT_NE(toast->imageForStyle(), nullptr);
        EXPECT_EQ(toast->imageView()->image(), toast->imageForStyle());
    }
    // 6 is the first value past the known styles 0 to 5. It must give no picture rather than a
    // wrong one, while the image view keeps its 26 by 26 place.
    auto unknown = PXMCommonToastVW::viewWithStyle(static_cast<PXMToastStyle>(6), "t", std::nullopt, {});
    EXPECT_EQ(unknown->imageForStyle(), nullptr);
    EXPECT_EQ(unknown->imageView()->image(), nullptr);
    unknown->layoutIfNeeded();
    EXPECT_EQ(unknown->imageView()->frame().size, (ui::Size{26, 26}));
}

TEST_F(PXMCommonToastVWTest, DropsInStaysTwoSecondsThenLeavesUpwardAndIsReleased) {
    auto toast = PXMCommonToastVW::viewWithStyle(PXMToastStyleSuccess, "Order placed", "text", {});
    const double height = toast->frame().height();
    toast->show();
    EXPECT_TRUE(onWindow(toast));
    expectRectNear(toast->frame(), Rect(0, kShownTop, 375, height));

    // From here on the test does not own the banner, so an expired weak pointer proves that
    // nothing else holds it once it has left.
    const std::weak_ptr<PXMCommonToastVW> weak = toast;
    toast.reset();
    advance(kDropInMs + kLifeMs - 1);
    ASSERT_FALSE(weak.expired());
    EXPECT_NEAR(weak.lock()->frame().y(), kShownTop, 1e-6);

    // At 2500 ms the frame is already above the window, yet the banner has to live on for the 250
    // ms of its way out.
    advance(1);
    ASSERT_FALSE(weak.expired());
    EXPECT_NEAR(weak.lock()->frame().y(), -height, 1e-6);  // leaving
    advance(kHideMs);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PXMCommonToastVWTest, TapSwipeAndCloseEachDismissOnceAndOnlyTheTapRunsTheAction) {
    enum class Act { tapCard, tapMargin, tapClose, swipeUp, swipeLeft, swipeRight };
    struct Case {
        const char* label;
        Act act;
        bool withBlock;
        double endX;  // where the banner leaves to, in window coordinates
        bool endsAbove;
        int blockRuns;
    };
    const Case cases[] = {
        {"tap on the card", Act::tapCard, true, 0, true, 1},
        {"tap on the margin around the card", Act::tapMargin, true, 0, true, 1},
        {"tap without an action", Act::tapCard, false, 0, true, 0},
        {"close button", Act::tapClose, true, 0, true, 0},
        {"swipe up", Act::swipeUp, true, 0, true, 0},
        {"swipe left", Act::swipeLeft, true, -375, false, 0},
        {"swipe right", Act::swipeRight, true, 375, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int runs = 0;
        PXMCommonToastVW::TapBlock block;
        if (c.withBlock) block = [&runs] { ++runs; };
        auto toast = showSettled("text", block);
        const Rect card = toast->container()->convertRectTo(toast->container()->bounds(), nullptr);
        const ui::Point middle = card.center();
        switch (c.act) {
        case Act::tapCard: driver->tapAt({card.x() + 40, card.maxY() - 10}); break;
        // 7 points below the card is still inside the 15-point margin, which belongs to the banner
        // and so counts as a tap on it.
        case Act::tapMargin: driver->tapAt({card.midX(), card.maxY() + 7}); break;
        case Act::tapClose: EXPECT_TRUE(driver->tap(*toast->closeButton())); break;
        case Act::swipeUp: driver->drag(middle, {middle.x, middle.y - 80}, 8, 100); break;
        case Act::swipeLeft: driver->drag(middle, {middle.x - 90, middle.y}, 8, 100); break;
        case Act::swipeRight: driver->drag(middle, {middle.x + 90, middle.y}, 8, 100); break;
        }
        // Read before the clock moves. A sideways swipe keeps y at 44 and shifts the banner by its
        // full width of 375; the other ways out lead straight up.
        const Rect leaving = toast->frame();
        EXPECT_EQ(leaving.x(), c.endX);
        EXPECT_EQ(leaving.y(), c.endsAbove ? -leaving.height() : kShownTop);
        EXPECT_EQ(runs, c.blockRuns);

        toast.reset();
        advance(kHideMs);
        EXPECT_TRUE(window->view()->subviews().empty());
        // The banner's own two seconds run out later and find nothing left.
        advance(kLifeMs);
        EXPECT_EQ(runs, c.blockRuns);
        EXPECT_TRUE(window->view()->subviews().empty());
    }
}

TEST_F(PXMCommonToastVWTest, BannersShownTogetherStackAndEachKeepsItsOwnTime) {
    auto first = PXMCommonToastVW::viewWithStyle(PXMToastStyleSuccess, "First", std::nullopt, {});
    first->show();
    advance(1000);
    auto second = PXMCommonToastVW::viewWithStyle(PXMToastStyleFailure, "Second", std::nullopt, {});
    second->show();
    ASSERT_EQ(window->view()->subviews().size(), 2u);
    EXPECT_EQ(window->view()->subviews().back(), second);
    // The two lie on top of each other at the same height, and the newer one comes last among the
    // subviews, so it is in front.
    EXPECT_NEAR(second->frame().y(), first->frame().y(), 1e-6);

    // 500 + 2000 - 1000 + 250 = 1750 ms more brings the first to 2750 ms, just gone, and the
    // second to only 1750 ms. Another 1000 ms then ends the second.
    advance(kDropInMs + kLifeMs - 1000 + kHideMs);  // the first's time is up
    EXPECT_FALSE(onWindow(first));
    EXPECT_TRUE(onWindow(second));
    advance(1000);
    EXPECT_FALSE(onWindow(second));
}

TEST_F(PXMCommonToastVWTest, InLandscapeKeepsTheShorterSideAsWidthFromTheLeftEdge) {
    // Turned before the banner is made, so that building and showing it both meet the screen 812
    // points wide.
    ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::landscapeLeft);
    ASSERT_EQ(ui::Screen::main().bounds().width(), 812);
    auto toast = PXMCommonToastVW::viewWithStyle(PXMToastStyleSuccess, "Order placed", std::nullopt, {});
    toast->show();
    EXPECT_NEAR(toast->frame().x(), 0, 1e-6);
    EXPECT_NEAR(toast->frame().width(), 375, 1e-6);
}

}  // namespace
