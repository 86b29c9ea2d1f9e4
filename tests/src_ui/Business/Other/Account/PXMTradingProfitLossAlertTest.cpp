/*
 * Checks the profit and loss alert: its amount, colours and card layout, the offer of a live
 * account, and the check box that mutes it for seven days. The fixture's show builds the alert
 * from a fixed USDJPY position in which only the profit varies. Account and bonus state is put
 * into shared managers through test access helpers before an alert is shown, and teardown resets
 * it. The mute lives in the standard user defaults as a moment in seconds, which the tests compare
 * with the run loop's wall clock.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

using ServiceAccess = PXMMetaTraderACTManagerTestAccess;
using ProfitLossAlert = PXMTradingProfitLossAlert;

class PXMTradingProfitLossAlertTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        // The mute is kept in the shared defaults, so it is removed both before and after a test;
        // otherwise one test's tick could mute the next.
        core::UserDefaults::standard().removeObjectForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
        PXMMetaTraderACTManager::shardManager().reset();
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // The profit is passed as text, as the position holds it, so the alert does its own parsing
    // and rounding. Account and bonus state must be set before this call.
    std::shared_ptr<ProfitLossAlert> show(const std::string& profit) {
        PXMMetaTraderPositionDTO position;
        position.symbol = "USDJPY";
        position.volume = "0.1";
        position.direction = "BUY";
        position.profit = profit;
        auto alert = ProfitLossAlert::viewWithModel(position);
        alert->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return alert;
    }
    static void demoOnly(bool only) {
        // The first argument is the live account, absent for a demo-only user; the demo account
        // D-1 is set either way.
        ServiceAccess::setAccounts(only ? std::nullopt : std::optional(ServiceAccess::account("L-1")), ServiceAccess::account("D-1"));
    }
    static void bonus(const char* total) {
        auto record = std::make_shared<PXMWelcomeBonusInfoModel>();
        record->totalWelcomeBonus = total;
        PXMBonusInfoManagerTestAccess::answer(record);
    }
    // Converts the clock's milliseconds to seconds, the unit of the stored mute. It reads the run
    // loop's clock, so moving that clock also moves the result.
    static double nowSeconds() { return double(core::RunLoop::main().clock().wallMs()) / 1000; }
};

TEST_F(PXMTradingProfitLossAlertTest, ShowsTheSignedResultInTheColourOfItsDirection) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* profit;
        const char* amount;
        bool gain;
    };
    // An amount that shows as $0.00 is told as no loss, whichever side of zero it lies.
    for (const Case& test : {Case{"12.5", "+$12.50", true}, Case{"-3", "-$3.00", false},
                             Case{"1234.567", "+$1,234.57", true}, Case{"-0.004", "+$0.00", true},
                             Case{"0", "+$0.00", true}, Case{"-0.006", "-$0.01", false}}) {
        SCOPED_TRACE(test.profit);
        demoOnly(false);
        const auto alert = show(test.profit);
        EXPECT_EQ(alert->amountLabel()->text(), test.amount);
        EXPECT_EQ(alert->amountLabel()->textColor(),
                  test.gain ? theme.increasePriceColor : theme.decreasePriceColor);
        EXPECT_EQ(alert->topLabel()->text(), BundleEx::localized(test.gain ? "You_Have_Earned" : "You_Have_Lossed"));
        // The background image belongs to gains only.
        EXPECT_EQ(alert->backgroundImageView()->isHidden(), !test.gain);
        EXPECT_DOUBLE_EQ(alert->frame().width(), ui::Screen::main().shorterSide());
        const ui::Rect card = alert->container()->frame();
        EXPECT_DOUBLE_EQ(card.x(), 30);
        // The card leaves 30 points on either side, hence 60 off the width, and 80 points above
        // and below.
        EXPECT_DOUBLE_EQ(card.width(), alert->frame().width() - 60);
        EXPECT_DOUBLE_EQ(card.y(), 80);
        EXPECT_DOUBLE_EQ(alert->frame().height() - card.maxY(), 80);
        // Every row presents on the same root, so the alert has to be gone before the next one is
        // shown.
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTradingProfitLossAlertTest, ADemoOnlyUserIsOfferedALiveAccount) {
    struct Case {
        const char* name;
        bool demoOnly;
        const char* totalBonus;
        bool rewardLine;
    };
    // The third row keeps the bonus at 50 but has a live account, which proves that the bonus
    // alone does not bring up the reward line.
    const Case cases[] = {
        {"demo only with a bonus", true, "50", true},
        {"demo only without a bonus", true, "0", false},
        {"a live account", false, "50", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        demoOnly(test.demoOnly);
        bonus(test.totalBonus);
        const auto alert = show("10");
        // The label is not created at all when there is no reward to tell, so its absence is a
        // null pointer and not a hidden view.
        EXPECT_EQ(alert->rewardLabel() != nullptr, test.rewardLine);
        if (test.rewardLine) {
            EXPECT_NE(alert->rewardLabel()->text().find("$50"), std::string::npos);
        }
        EXPECT_EQ(alert->openLiveButton() != nullptr, test.demoOnly);
        // A live user's history button is outlined; a demo-only user's is a link.
        EXPECT_EQ(alert->historyButton()->layer()->borderWidth() > 0, !test.demoOnly);
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMTradingProfitLossAlertTest, TheCheckBoxMutesForSevenDaysAndUntickingLiftsIt) {
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip());
    const auto alert = show("5");
    // The event is sent straight to the button, so this test depends on the action and not on
    // where the button lies.
    alert->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(alert->checkButton()->isSelected());
    const double until = core::UserDefaults::standard().doubleForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    // Seven days are 604,800 seconds; the tolerance of one hour covers a week in which the clocks
    // change.
    EXPECT_NEAR(until - nowSeconds(), 7 * 86'400, 3'600) << "seven calendar days, give or take a clock change";
    EXPECT_TRUE(ProfitLossAlert::isNoMoreTip());

    alert->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip());
    // Unticking removes the key itself and does not merely store a moment in the past.
    EXPECT_FALSE(core::UserDefaults::standard().objectForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey));

    // The boundary case: the comparison is strict, so a stored moment equal to now has already
    // ended.
    core::UserDefaults::standard().setDouble(nowSeconds(), ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip()) << "a moment equal to now no longer mutes";
}

// The mute runs out on the wall clock: muted until the stored moment, not at
// it. The date moves on as the system's would; stepping the run loop through
// seven days would fire every repeating timer and animation frame on the way.
TEST_F(PXMTradingProfitLossAlertTest, TheMuteEndsSevenDaysLater) {
    const auto alert = show("5");
    alert->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    const double until = core::UserDefaults::standard().doubleForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    // The remaining time is measured from the stored moment and not assumed to be 7 * 86,400
    // seconds, because a clock change may make it an hour longer or shorter.
    const auto msLeft = static_cast<int64_t>((until - nowSeconds()) * 1000);
    // Moves to one second before the end; the later step of 1000 ms then lands on the stored
    // moment.
    clock().setWallMs(clock().wallMs() + msLeft - 1000);
    EXPECT_TRUE(ProfitLossAlert::isNoMoreTip()) << "a second before the end";
    clock().setWallMs(clock().wallMs() + 1000);
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip()) << "the end itself";
    // Reading an expired mute does not delete it. Only its comparison with the clock decides, so
    // code that merely looks for the key would take it as still muted.
    EXPECT_TRUE(core::UserDefaults::standard().objectForKey(ProfitLossAlert::kProfitLossAlertNotTip7DaysKey))
        << "an expired mute stays stored";
}

// A stored value that is no number reads as not muted.
TEST_F(PXMTradingProfitLossAlertTest, AMuteThatIsNoNumberDoesNotMute) {
    auto& defaults = core::UserDefaults::standard();
    defaults.setString("soon", ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip());
    // A bool is tried as well as a string, since the defaults accept either under this key.
    defaults.setBool(true, ProfitLossAlert::kProfitLossAlertNotTip7DaysKey);
    EXPECT_FALSE(ProfitLossAlert::isNoMoreTip());
}

// A short badge text gets a 160-point badge at the card's top.
TEST_F(PXMTradingProfitLossAlertTest, AShortBadgeIs160PointsWide) {
    demoOnly(false);
    const auto alert = show("5");
    // Guards the premise: should the text grow to 130 points or more, the test stops here and does
    // not report a misleading width.
    ASSERT_LT(alert->topLabel()->sizeThatFits({}).width, 130);
    EXPECT_DOUBLE_EQ(alert->topLabel()->frame().width(), 160);
    EXPECT_DOUBLE_EQ(alert->topLabel()->frame().height(), 32);
    EXPECT_DOUBLE_EQ(alert->topLabel()->frame().y(), 0);
}

// The card is drawn with its 24-point rounded corners: the corner pixels
// show what lies behind the card, not its gradient, which fills the rest of
// the card's edge.
TEST_F(PXMTradingProfitLossAlertTest, TheCardShowsRoundedCorners) {
    struct Case {
        const char* profit;
        // The colour expected along the card's top edge: one for gains, another for losses. The
        // row -0.004 rounds to zero and takes the gain colour.
        ui::Color gradientTop;
    };
    for (const Case& test : {Case{"12.5", *ui::Color::fromHex("FFF9D9")}, Case{"-3", *ui::Color::fromHex("FADFDA")},
                             Case{"-0.004", *ui::Color::fromHex("FFF9D9")}}) {
        SCOPED_TRACE(test.profit);
        demoOnly(false);
        const auto alert = show(test.profit);
        const auto picture = window->snapshot(1);
        ASSERT_TRUE(picture);
        // Converted to window coordinates, because the snapshot is taken of the whole window at
        // one pixel per point.
        const ui::Rect card = alert->container()->convertRectTo(alert->container()->bounds(), nullptr);
        const auto at = [&](double x, double y) { return picture->colorAtPixel(int(x), int(y)).value_or(ui::Color::clear()); };
        // Compares red, green and blue within 0.02, about 5 steps of 255, to allow for blending
        // and rounding. Alpha is left out.
        const auto near = [](const ui::Color& a, const ui::Color& b) {
            return std::abs(a.red - b.red) < 0.02 && std::abs(a.green - b.green) < 0.02 && std::abs(a.blue - b.blue) < 0.02;
        };
        const double edge = 1;
        // With a radius of 24 the arc's centre lies 24 points in from both edges. A pixel 1 point
        // in is 23 away on each axis, about 32.5 in a straight line, and so falls outside the arc.
        // The far sides subtract one more because the last pixel is max - 1.
        for (const ui::Point corner : {ui::Point{card.minX() + edge, card.minY() + edge},
                                       ui::Point{card.maxX() - 1 - edge, card.minY() + edge},
                                       ui::Point{card.minX() + edge, card.maxY() - 1 - edge},
                                       ui::Point{card.maxX() - 1 - edge, card.maxY() - 1 - edge}}) {
            EXPECT_FALSE(near(at(corner.x, corner.y), test.gradientTop)) << corner.x << ", " << corner.y;
            // White is ruled out too, so a square white layer behind the rounded card would also
            // be noticed.
            EXPECT_FALSE(near(at(corner.x, corner.y), ui::Color::white())) << corner.x << ", " << corner.y;
        }
        // At 30 points from the left the sample is past the 24-point arc, so the gradient must
        // reach the top edge there.
        EXPECT_TRUE(near(at(card.minX() + 30, card.minY() + edge), test.gradientTop)) << "the gradient at the top edge";
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

}  // namespace
