/*
 * Drives the amount screen's back button in the app's navigation controller and checks when a
 * pop-up holds the user back. A test builds a two-screen stack with showAmountScreen, goes back
 * with pressBack and looks for the pop-up with shownAlert, which reads the fixture's task list.
 * settle runs pending work and the transition time, so stack and frames are read after it, unless
 * the moment in between is the point of the check.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpQuitAT.h"

#include "../../Base/PopupScreenFixture.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int64_t kQuitTestTransitionMs = 1000;

// The amount screen of a deposit on top of a plain screen, in the app's own
// navigation controller.
class PXMFirstTopUpQuitATTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language override would outlast the test, so it is taken back here, before the base
        // fixture goes.
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    void showAmountScreen(bool activityDeposit) {
        amountScreen = std::make_shared<PXMTopUpVC>();
        amountScreen->setIsActivityDeposit(activityDeposit);
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({offerScreen, amountScreen}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }
    void pressBack() {
        ASSERT_TRUE(driver->tap(*navigation->navigationBar()->backButton()));
        settle();
    }
    void settle() {
        // Queued work runs first, because it may start the transition that the advance then
        // carries on; layout comes last so that frames are read in their final place.
        core::RunLoop::main().drain();
        advance(kQuitTestTransitionMs);
        window->layoutIfNeeded();
    }
    // The give-up pop-up on screen, none when none is.
    static std::shared_ptr<PXMFirstTopUpQuitAT> shownAlert() {
        for (const auto& popup : tasks()) {
            const auto alert = std::dynamic_pointer_cast<PXMFirstTopUpQuitAT>(popup);
            // Being in the list is not enough: a pop-up that is still listed but has no presenter
            // counts as gone.
            if (alert && alert->alertPresenter()) return alert;
        }
        return nullptr;
    }

    std::shared_ptr<ui::ViewController> offerScreen = std::make_shared<ui::ViewController>();
    std::shared_ptr<PXMTopUpVC> amountScreen;
    std::shared_ptr<PXMNAVC> navigation;
};

// Back on an offer's deposit asks each time; Continue, the close button and a
// tap beside the card leave the user where they were.
TEST_F(PXMFirstTopUpQuitATTest, BackOnAnOffersDepositAsksAndOnlyGivingUpLeaves) {
    showAmountScreen(true);
    struct Case {
        const char* name;
        std::function<void(PXMFirstTopUpQuitAT&)> close;
    };
    const Case cases[] = {
        {"continue", [](PXMFirstTopUpQuitAT& alert) { alert.continueB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }},
        {"close", [](PXMFirstTopUpQuitAT& alert) { alert.closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }},
        {"beside the card", [this](PXMFirstTopUpQuitAT&) { driver->tapAt({5, 100}); }},
    };
    // The three cases share one stack, so each must leave it as it found it, and the second and
    // third passes show that back asks again after an earlier refusal.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        pressBack();
        const auto alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_DOUBLE_EQ(alert->frame().width(), PXMFirstTopUpQuitAT::kWidth);
        EXPECT_EQ(alert->titleL()->text(), BundleEx::localized("First_Deposit_Confirm_Quit"));
        test.close(*alert);
        settle();
        EXPECT_EQ(shownAlert(), nullptr);
        EXPECT_EQ(navigation->topViewController(), amountScreen);
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
    }
}

// Give up closes the pop-up first; only then does the amount screen go.
TEST_F(PXMFirstTopUpQuitATTest, GivingUpPopsOnceThePopUpHasGone) {
    showAmountScreen(true);
    pressBack();
    const auto alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    const double height = alert->frame().height();
    // 259 is what the card's height holds besides the two labels. With labels 20 and 40 high the
    // card would be 319 high and the quit button would end at 304.
    EXPECT_NEAR(height, alert->titleL()->frame().height() + alert->contentL()->frame().height() + 259, 1e-6);
    EXPECT_NEAR(alert->quitB()->frame().maxY(), height - 15, 1e-6) << "the chain of views fills the card";
    EXPECT_NEAR(alert->quitB()->frame().y(), alert->continueB()->frame().maxY() + 10, 1e-6);
    alert->quitB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // Read before settle, while the transition has had no time to run, so it catches a pop that
    // does not wait for the pop-up.
    EXPECT_EQ(navigation->topViewController(), amountScreen) << "nothing pops while the pop-up goes";
    settle();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(navigation->topViewController(), offerScreen);
}

// An ordinary deposit goes back at once.
TEST_F(PXMFirstTopUpQuitATTest, AnOrdinaryDepositGoesBackWithoutAsking) {
    showAmountScreen(false);
    pressBack();
    // The test still holds the amount screen after it has left the stack, so it can check that
    // nothing was presented on it.
    EXPECT_EQ(amountScreen->presentedViewController(), nullptr);
    EXPECT_EQ(navigation->topViewController(), offerScreen);
}

}  // namespace
