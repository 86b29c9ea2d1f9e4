/*
 * Checks the alert that offers a welcome bonus to a user who is about to leave registration. Each
 * test first gives the shared bonus manager an answer, then asks shouldShowOn(), which both
 * decides and presents, and moves the clock on by a transition before it looks for the alert. A
 * false result means that nothing is shown and the caller may pop the screen itself. The
 * navigation stack has a plain controller below the registration screen, so that giving up has
 * something to return to.
 */
#include "../Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/User/Register/PXMQuitRegisterAT.h"
#include "Info/BundleEx.h"
#include "support/PXMBonusInfoManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Wraps a total in a bonus answer. An absent total is still an answer, unlike the null model that
// the tests use for no answer at all.
std::shared_ptr<const PXMWelcomeBonusInfoModel> bonusOf(std::optional<std::string> total) {
    auto model = std::make_shared<PXMWelcomeBonusInfoModel>();
    model->totalWelcomeBonus = std::move(total);
    return model;
}

// The registration screen on top of a navigation stack.
class PXMQuitRegisterATTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({std::make_shared<ui::ViewController>(), registration}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The manager outlives the test, so its answer is withdrawn for the next one.
        PXMBonusInfoManagerTestAccess::answer(nullptr);
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    std::shared_ptr<PXMQuitRegisterAT> shownAlert() const {
        // The alert is not presented itself but is the popup view of a presented
        // PXMAlertController. Either cast gives null when nothing, or something else, is on show.
        const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(registration->presentedViewController());
        return presenter ? std::dynamic_pointer_cast<PXMQuitRegisterAT>(presenter->popupView()) : nullptr;
    }
    // Follows the whole path to a visible alert. The answer must come before the question, because
    // the decision rests on it, and the alert is laid out only after its transition. The check is
    // an EXPECT since an ASSERT can't be used in a function that returns a value; callers test the
    // result for null.
    std::shared_ptr<PXMQuitRegisterAT> showWithTotal(const char* total) {
        PXMBonusInfoManagerTestAccess::answer(bonusOf(total));
        EXPECT_TRUE(PXMQuitRegisterAT::shouldShowOn(registration));
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return shownAlert();
    }

    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::ViewController> registration = std::make_shared<ui::ViewController>();
};

TEST_F(PXMQuitRegisterATTest, OnlyATotalAboveZeroIsOfferedAndShownInPlainDecimalForm) {
    struct Case {
        std::optional<std::string> total;
        std::optional<std::string> amount;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt}, {"0", std::nullopt},  {"0.00", std::nullopt}, {"-5", std::nullopt},
        {"abc", std::nullopt},        {"", std::nullopt},   {"50.00", "$50"},       {"12.50", "$12.5"},
        {"0.01", "$0.01"},            {"1000000", "$1000000"},
    };
    // Totals are read as numbers: \"0.00\" is no offer, and neither is a text that isn't a number.
    // Zeros at the end go, so \"50.00\" becomes \"$50\" and \"12.50\" becomes \"$12.5\", and a
    // million appears without separators or an exponent.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.total.value_or("(absent)"));
        EXPECT_EQ(PXMQuitRegisterAT::offeredAmount(each.total), each.amount);
    }
}

TEST_F(PXMQuitRegisterATTest, WithoutABonusTheBackButtonPopsAtOnce) {
    PXMBonusInfoManagerTestAccess::answer(nullptr);
    EXPECT_FALSE(PXMQuitRegisterAT::shouldShowOn(registration)) << "before the first answer";
    PXMBonusInfoManagerTestAccess::answer(bonusOf("0"));
    EXPECT_FALSE(PXMQuitRegisterAT::shouldShowOn(registration));
    advance(kTransitionMs);
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_TRUE(tasks().empty());
}

TEST_F(PXMQuitRegisterATTest, TheAlertNamesTheRewardAndIs315PointsWideOnAnyScreen) {
    for (const ui::Size screen : {ui::Size{320, 568}, ui::Size{375, 812}, ui::Size{430, 932}}) {
        SCOPED_TRACE(screen.width);
        ui::Screen::main().setPortraitSize(screen);
        // The window is made anew after the size has changed, and it gets a fresh stack, because
        // the old controllers belong to the window before.
        makeWindow();
        navigation = std::make_shared<ui::NavigationController>();
        registration = std::make_shared<ui::ViewController>();
        navigation->setViewControllers({std::make_shared<ui::ViewController>(), registration}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();

        const auto alert = showWithTotal("50.00");
        ASSERT_NE(alert, nullptr);
        // The narrowest screen, 320 points, leaves just 5 beside the alert, so a width taken from
        // the screen less usual margins would fail here.
        EXPECT_DOUBLE_EQ(alert->frame().width(), PXMQuitRegisterAT::kWidth);
        EXPECT_EQ(alert->rewardLabel()->attributedText().string(), "$50");
        EXPECT_EQ(alert->rewardTextLabel()->text(), BundleEx::localized("New_User_Reward"));
        EXPECT_EQ(alert->continueButton()->frame().size, (ui::Size{200, 40}));
        // Closes the alert before the next pass replaces the window and the registration screen it
        // was presented from.
        alert->continueAction();
        advance(kTransitionMs);
    }
}

TEST_F(PXMQuitRegisterATTest, ContinueStaysAndGiveUpPopsExactlyTheRegistrationAfterTheAlertHasGone) {
    auto alert = showWithTotal("50.00");
    ASSERT_NE(alert, nullptr);
    alert->continueAction();
    advance(kTransitionMs);
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "continue keeps the user on registration";

    alert = showWithTotal("50.00");
    ASSERT_NE(alert, nullptr);
    alert->giveUpAction();
    // Checked before the clock moves: the pop has to wait until the alert's dismissal is over.
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "not before the alert has gone";
    advance(kTransitionMs);
    // The first transition is for the alert to go, the second for the pop that follows it.
    advance(kTransitionMs);
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    // The count alone wouldn't tell which controller was removed.
    EXPECT_NE(navigation->viewControllers().front(), registration);
}

}  // namespace
