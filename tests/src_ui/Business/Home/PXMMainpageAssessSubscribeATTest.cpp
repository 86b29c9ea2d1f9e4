/*
 * Drives the market-analysis subscribe alert in a real window and checks its text, buttons, size
 * and the pop-ups that follow it. A test first sets the current user, whose e-mail address decides
 * which buttons appear, then creates the alert, shows it on the fixture's root controller and
 * advances the clock past the transition. The user record, the push switch and the language are
 * shared by the whole process, so teardown resets them. Tests that loop over cases empty the alert
 * group after each one, because the next case looks through the same group.
 */
#include "src_ui/Business/Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Info/BundleEx.h"
#include "support/PXMCommonSwitchManagerTestAccess.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PXMMainpageAssessSubscribeATTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        // Some expected texts are written out in English, so the language is fixed before an alert
        // is built.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The user manager, the switches and the language outlive the test object; left as they
        // are, they would carry one test's state into the next.
        PXMUserManager::sharedManager().updateUserInfo(nullptr);
        PXMCommonSwitchManagerTestAccess::reset();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // Replaces the whole user record. nullopt leaves the address absent, which is a different
    // input from an empty string, and the tests use both.
    static void userWithMail(std::optional<std::string> mail) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "10001";
        user->email = std::move(mail);
        PXMUserManager::sharedManager().updateUserInfo(user);
    }
    // The user must be set before this call. The transition has run out on return, so callers can
    // look for buttons and measure frames at once.
    std::shared_ptr<PXMMainpageAssessSubscribeAT> shown() {
        auto alert = PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD");
        alert->showAlertViewStyleOnParentController(root);
        advance(kTransitionMs);
        return alert;
    }
    // The push prompt among the pop-ups, if one is there.
    static std::shared_ptr<PXMAlertVW> pushPrompt() {
        // A pop-up of another type fails the cast and is passed over. Null therefore means that no
        // prompt is up, which callers assert on directly.
        for (const auto& popup : tasks()) {
            if (const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(popup)) return alert;
        }
        return nullptr;
    }
    // Sends the control event straight to the button, so its handler runs without a touch having
    // to land on it.
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
};

// A user with an address sees the tip and Confirm; one without an address,
// or with an empty one, is offered to bind one, under the mail tip.
TEST_F(PXMMainpageAssessSubscribeATTest, TipNamesTheSymbolAndOffersBindingWithoutAnAddress) {
    const std::string tip = "You will now receive the market analysis of XAUUSD as soon as it is published.";
    const std::string mailTip = BundleEx::localized("Market_Analysize_Subscribe_Mail_Tip");
    struct Case {
        std::optional<std::string> mail;
        bool offersBinding;
    };
    // The empty and the absent address have to behave alike, so both expect the binding form.
    for (const Case& c : {Case{"trader@example.com", false}, Case{"", true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.mail.value_or("no address"));
        userWithMail(c.mail);
        const auto alert = shown();
        // In the binding form the mail tip follows the first tip after one blank line; otherwise
        // the text must be the first tip and nothing more.
        EXPECT_EQ(alert->contentL()->attributedText().string(), c.offersBinding ? tip + "\n\n" + mailTip : tip);
        EXPECT_EQ(isShown("Confirm"), !c.offersBinding);
        EXPECT_EQ(isShown(BundleEx::localized("Market_Analysize_Subscribe_Bind_Mail")), c.offersBinding);
        EXPECT_EQ(isShown(BundleEx::localized("Market_Analysize_Subscribe_Give_Up")), c.offersBinding);
        // The lowest button differs by form: the give-up button when binding is offered, otherwise
        // the single Confirm. The alert's height is taken from that button, so one ending at y 200
        // would mean a height of 205.
        const auto& last = c.offersBinding ? alert->giveUpButton() : alert->firstButton();
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(alert->frame().height(), last->frame().maxY() + 5, 1e-6) << "5 under the last button";
        alert->doDismissAlertAndSheetView([] {});
        advance(kTransitionMs);
        while (!tasks().empty()) PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
    }
}

// Binding closes the alert and opens the e-mail screen for the analysis,
// with no push prompt after it.
TEST_F(PXMMainpageAssessSubscribeATTest, BindingOpensTheMailScreenAndNoPushPrompt) {
    // The existing root is wrapped in a navigation controller so that the e-mail screen has a
    // stack to be pushed on, and the test can read it back as the top controller.
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({root}, false);
    window->setRootViewController(navigation);
    advance(kTransitionMs);
    userWithMail(std::nullopt);
    // With pushes off, an ordinary closing does bring up the prompt, as the closing test shows.
    // Its absence here is therefore due to the binding path and not to the switch.
    PXMCommonSwitchManagerTestAccess::setOn(PXMCommonSwitchTypeNewsAnalysisPush, false);
    const auto alert = shown();
    // Without an address the first button is the binding one, not Confirm.
    tap(*alert->firstButton());
    advance(kTransitionMs);
    EXPECT_FALSE(alert->alertPresenter()) << "closed";
    EXPECT_EQ(pushPrompt(), nullptr);
    const auto mail = std::dynamic_pointer_cast<PXMEmailEditVC>(navigation->topViewController());
    ASSERT_NE(mail, nullptr) << "the e-mail screen is pushed";
    EXPECT_EQ(mail->location(), PXMEmailEditVC::kLocationAnalysis);
    EXPECT_TRUE(mail->hidesBottomBarWhenPushed());
}

TEST_F(PXMMainpageAssessSubscribeATTest, Is282PointsWideOnEveryScreen) {
    // The width is a constant and not a share of the screen: 282 leaves 38 points over on a
    // 320-point screen and 148 on a 430-point one.
    for (const double side : {320.0, 375.0, 430.0}) {
        SCOPED_TRACE(side);
        // Has to come before the creation, because the frame is read straight from the new alert
        // without showing it.
        ui::Screen::main().setPortraitSize({side, 812});
        EXPECT_NEAR(PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>("XAUUSD")->frame().width(), 282, 1e-6);
    }
}

// Every way of closing runs the push check, which prompts only while the
// user's analysis pushes are off.
TEST_F(PXMMainpageAssessSubscribeATTest, ClosingPromptsForPushesWhileTheyAreOff) {
    struct Case {
        const char* name;
        std::optional<std::string> mail;
        bool pushesOn;
        // A plain function pointer is enough because the lambdas capture nothing; they can call
        // tap since it is static.
        void (*close)(PXMMainpageAssessSubscribeAT&);
        bool prompted;
    };
    const Case cases[] = {
        {"confirm", "a@b.c", false, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); }, true},
        {"give up without an address", std::nullopt, false,
         [](PXMMainpageAssessSubscribeAT& a) { tap(*a.giveUpButton()); }, true},
        {"background", "a@b.c", false, [](PXMMainpageAssessSubscribeAT& a) { a.doDismissAlertAndSheetView(); }, true},
        {"confirm with pushes on", "a@b.c", true, [](PXMMainpageAssessSubscribeAT& a) { tap(*a.firstButton()); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        userWithMail(c.mail);
        // Set for each case, as the switch keeps its value from the case before.
        PXMCommonSwitchManagerTestAccess::setOn(PXMCommonSwitchTypeNewsAnalysisPush, c.pushesOn);
        const auto alert = shown();
        c.close(*alert);
        advance(kTransitionMs);
        EXPECT_FALSE(alert->alertPresenter()) << "closed";
        const auto prompt = pushPrompt();
        EXPECT_EQ(prompt != nullptr, c.prompted);
        // Keeps a case without a prompt from dereferencing null; whether one was due has been
        // checked just above.
        if (prompt) {
            EXPECT_EQ(prompt->content(), BundleEx::localized("Market_Analysize_Push_Close_Tip"));
            ASSERT_EQ(prompt->actions().size(), 2u);
            EXPECT_EQ(prompt->actions()[0]->title(), "Cancel");
            EXPECT_TRUE(prompt->actions()[1]->isPrimary()) << "turning pushes on is the main action";
            // The prompt is closed in the ordinary way first, and the loop below then removes
            // whatever is still in the group.
            prompt->doDismissAlertAndSheetView();
            advance(kTransitionMs);
        }
        while (!tasks().empty()) PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
    }
}

}  // namespace
