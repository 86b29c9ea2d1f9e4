/*
 * Drives the screen that asks for a password reset and the one that takes the new password through
 * a navigation controller in a key window. The fixture fixes the language and clears the kept
 * phone region, because the expected warnings and joined numbers depend on them. A test pushes a
 * screen with showForget or showSetNew, feeds it through type and tap, and reads back the state of
 * its controls. Tests that loop over input push a new screen for each case and pop it again, so no
 * text carries over.
 */
#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Info/BundleEx.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PXMPasswordResetScreensTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        window->setRootViewController(navigation);
        // A plain controller forms the bottom of the stack, so a pushed screen has something
        // beneath it and popViewController can take it off again.
        navigation->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the screens leave the stack first, then the region and
        // the language go back, and the base comes last.
        navigation->setViewControllers({}, false);
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }

    template <typename Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
        // Without animation, and with a layout pass straight after, the screen's frames and
        // controls can be read as soon as push returns.
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        return screen;
    }
    std::shared_ptr<PXMForgetPasswordVC> showForget() { return push(std::make_shared<PXMForgetPasswordVC>()); }
    // The account is in the region-joined form and the second argument is absent. Tests of this
    // screen stop before anything is sent, so the values only serve to build it.
    std::shared_ptr<PXMSetNewPasswordVC> showSetNew() {
        return push(std::make_shared<PXMSetNewPasswordVC>(std::string("44-7700900123"), std::nullopt, "123456"));
    }
    // Inserts through the inner field, as input from a keyboard would come in. A second call adds
    // to the text already there and does not replace it.
    static void type(PXMTextFieldVW& box, const std::string& text) { box.field()->insertText(text); }
    // Gives nullopt both for a hidden line and for a shown line without words, so a table can
    // state "no warning" in one way.
    static std::optional<std::string> warning(const PXMTextFieldVW& box) {
        // The line is there from the start, empty: shown without words, it says nothing.
    if (box.errorMsgLabel()->isHidden() || box.errorMsgLabel()->text().empty()) return std::nullopt;
        return box.errorMsgLabel()->text();
    }
    // Fires the button's action without a touch at a point, so the result does not depend on where
    // the button lies.
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }

    // Built with the fixture object, and gtest makes a new one for each test, so tests share no
    // stack.
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
};

TEST_F(PXMPasswordResetScreensTest, ForgotPasswordOpensInPhoneModeWithNextOff) {
    const auto screen = showForget();
    EXPECT_FALSE(screen->isEmailLogin());
    EXPECT_TRUE(screen->phoneLoginButton()->isSelected());
    EXPECT_FALSE(screen->emailLoginButton()->isSelected());
    EXPECT_TRUE(screen->emailInputView()->isHidden());
    EXPECT_FALSE(screen->phoneInputView()->isHidden());
    EXPECT_FALSE(screen->nextButton()->isEnabled());
}

// Next looks at the account of the chosen mode and at the code. A phone number needs three
// characters: 12 leaves Next off, 123 turns it on. One character is enough for an e-mail, so x
// with the code 1 passes although it is no address; the form is judged only on the tap.
TEST_F(PXMPasswordResetScreensTest, NextNeedsALongEnoughAccountOfTheModeAndACode) {
    struct Case {
        bool email;
        std::string account;
        std::string code;
        bool enabled;
    };
    const Case cases[] = {
        {false, "12", "123456", false},
        {false, "123", "123456", true},
        {false, "123", "", false},
        {true, "x", "1", true},
        {true, "", "123456", false},
        {true, "a@b.c", "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.email << " '" << each.account << "' '" << each.code << "'");
        const auto screen = showForget();
        tap(each.email ? *screen->emailLoginButton() : *screen->phoneLoginButton());
        // Both arms of the conditional must have one type, so each box is cast up to the base they
        // share.
        PXMTextFieldVW& box = each.email ? static_cast<PXMTextFieldVW&>(*screen->emailInputView())
                                         : static_cast<PXMTextFieldVW&>(*screen->phoneInputView());
        // Where both texts are given, the account changes last and must itself bring Next up to
        // date. An empty text is not inserted, so that box sends no change.
        if (!each.code.empty()) type(*screen->smsCodeInputView(), each.code);
        if (!each.account.empty()) type(box, each.account);
        EXPECT_EQ(screen->nextButton()->isEnabled(), each.enabled);
        navigation->popViewController(false);
    }
}

// The code box has to follow both the mode and the account. A phone number reaches it joined with
// its region, 44 and 7700900123 giving 44-7700900123, while an e-mail address arrives as typed.
TEST_F(PXMPasswordResetScreensTest, TheCodeGoesToTheAccountOfTheVisibleMode) {
    const auto screen = showForget();
    screen->phoneInputView()->setRegion("44");
    type(*screen->phoneInputView(), "7700900123");
    const auto& code = *screen->smsCodeInputView();
    EXPECT_EQ(code.dest(), "44-7700900123");
    EXPECT_EQ(code.type(), PXMSmsCodeTextFieldVW::kTypePhone);

    tap(*screen->emailLoginButton());
    // The tap alone must replace the destination: the e-mail box is still empty, and the phone
    // number may not stay behind under the e-mail type.
    EXPECT_EQ(code.dest(), "");
    EXPECT_EQ(code.type(), PXMSmsCodeTextFieldVW::kTypeEmail);
    type(*screen->emailInputView(), "second@vexlin.test");
    EXPECT_EQ(code.dest(), "second@vexlin.test");

    tap(*screen->phoneLoginButton());
    EXPECT_EQ(code.dest(), "44-7700900123") << "not typed again";
    EXPECT_EQ(code.type(), PXMSmsCodeTextFieldVW::kTypePhone);
}

TEST_F(PXMPasswordResetScreensTest, ASwitchOfModeLeavesNextAsItWas) {
    const auto screen = showForget();
    type(*screen->phoneInputView(), "7700900123");
    type(*screen->smsCodeInputView(), "123456");
    ASSERT_TRUE(screen->nextButton()->isEnabled());
    // A switch of mode does not work out Next again; a change of an input does. So Next stays on
    // over the empty e-mail box until the code changes.
    tap(*screen->emailLoginButton());
    EXPECT_TRUE(screen->nextButton()->isEnabled()) << "until the next change of an input";
    type(*screen->smsCodeInputView(), "7");
    EXPECT_FALSE(screen->nextButton()->isEnabled()) << "the e-mail box is empty";
}

TEST_F(PXMPasswordResetScreensTest, NextWithABadAccountWarnsUnderItsBoxAndSendsNothing) {
    struct Case {
        bool email;
        std::string account;
        std::string expected;
    };
    const Case cases[] = {
        {true, "not an address", "Please enter a valid email address"},
        {true, "a@", "Please enter a valid email address"},
        {false, "12", "Please enter a valid phone number"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account);
        const auto screen = showForget();
        tap(each.email ? *screen->emailLoginButton() : *screen->phoneLoginButton());
        PXMTextFieldVW& box = each.email ? static_cast<PXMTextFieldVW&>(*screen->emailInputView())
                                         : static_cast<PXMTextFieldVW&>(*screen->phoneInputView());
        type(box, each.account);
        type(*screen->smsCodeInputView(), "123456");
        // Runs the action itself, so the case does not depend on Next being on: with the phone
        // number 12 it is off.
        screen->p_onNextAction();
        EXPECT_EQ(warning(box), each.expected);
        // A request would show a progress HUD on the screen's view, so its absence stands for "no
        // request started".
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr) << "nothing was sent";
        EXPECT_EQ(navigation->topViewController(), screen);
        navigation->popViewController(false);
    }
}

// One character in each box turns Save on, even when the two differ. Length, characters and match
// are judged on the tap.
TEST_F(PXMPasswordResetScreensTest, SaveIsOnWhileBothBoxesHoldText) {
    const auto screen = showSetNew();
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    type(*screen->pwdInputView(), "a");
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    type(*screen->confirmPwdInputView(), "b");
    EXPECT_TRUE(screen->saveButton()->isEnabled()) << "no length is checked before the tap";
}

TEST_F(PXMPasswordResetScreensTest, SaveShowsTheFirstBrokenRuleUnderItsBox) {
    struct Case {
        std::string password;
        std::string confirmation;
        std::optional<std::string> underPassword;
        std::optional<std::string> underConfirmation;
    };
    const std::string shortText = "The password needs at least 8 characters";
    const std::string ruleText = "Use only letters, digits and the symbols ~!/@#$%^&*()-_=+|[{}];:'\",<.>?";
    // The first password has 7 of the 8 characters needed, and its equally short confirmation gets
    // no warning of its own. The next two are long enough but hold a space and an é. In the fourth
    // row the confirmation is both short and different, and the length warning wins. The last pair
    // differs only in the case of one letter, so the match is case-sensitive.
    const Case cases[] = {
        {"Abc1234", "Abc1234", shortText, std::nullopt},
        {"Abc 12345", "Abc 12345", ruleText, std::nullopt},
        {"Abcdé1234", "Abcdé1234", ruleText, std::nullopt},
        {"Vexlin2026", "Vexlin2", std::nullopt, shortText},
        {"Vexlin2026", "Vexlin2027", std::nullopt, "The two passwords do not match"},
        {"Vexlin2026", "vexlin2026", std::nullopt, "The two passwords do not match"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.password + " / " + each.confirmation);
        const auto screen = showSetNew();
        type(*screen->pwdInputView(), each.password);
        type(*screen->confirmPwdInputView(), each.confirmation);
        tap(*screen->saveButton());
        // Both boxes are read in each case, so a warning under the wrong box, or a second one
        // beside the right one, fails too.
        EXPECT_EQ(warning(*screen->pwdInputView()), each.underPassword);
        EXPECT_EQ(warning(*screen->confirmPwdInputView()), each.underConfirmation);
        EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr) << "nothing was sent";
        navigation->popViewController(false);
    }
}

TEST_F(PXMPasswordResetScreensTest, NoMoreThanTheLongestPasswordCanBeTyped) {
    const auto screen = showSetNew();
    for (const auto& box : {screen->pwdInputView(), screen->confirmPwdInputView()}) {
        // Exactly 24 characters fit in one insert; the 25th is refused and the text before it
        // stays whole.
        type(*box, std::string(24, 'a'));
        type(*box, "b");
        EXPECT_EQ(box->text(), std::string(24, 'a'));
    }
}

// The navigation bar lies over the top of the screen's view: every part of
// the content stays below it.
TEST_F(PXMPasswordResetScreensTest, TheContentStartsBelowTheNavigationBar) {
    const auto& bar = *navigation->navigationBar();
    const std::shared_ptr<ui::ViewController> screens[] = {showForget(), showSetNew()};
    for (const auto& screen : screens) {
        // Both screens were pushed while the array was built. Putting one alone on the stack makes
        // it the visible one, so the layout below applies to it.
        navigation->setViewControllers({screen}, false);
        window->layoutIfNeeded();
        // The bar and the parts have different parents; converting to nullptr gives window
        // coordinates for both, which can then be compared.
        const double barBottom = bar.convertRectTo(bar.bounds(), nullptr).maxY();
        for (const auto& part : screen->view()->subviews()) {
            if (part->isHidden()) continue;
            EXPECT_GE(part->convertRectTo(part->bounds(), nullptr).y(), barBottom);
        }
    }
}

}  // namespace
