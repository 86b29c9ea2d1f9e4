/*
 * Drives the forgotten-password screens against a test broker, from the code check through the new
 * password to the sign-in screen. Tests that call answer() script the broker's reply, then check
 * the request a screen sent, where it shows a failure and which screen ends on top. The later ones
 * script nothing and read the code the broker sent. The steps share the fixture's navigation
 * stack, broker and clock, so a loop has to put the stack right between cases. After a tap that
 * changes screens, the clock must run on by kTransitionMs before the top screen is read.
 */
#include "SignInScreensIntegrationTest.h"

#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/event/EventDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kVerifyPath = "/user/vcode/verify";
constexpr const char* kResetPath = "/user/auth/password/reset";
// Compared letter for letter with the HUD, so the cases using it hold only while the app shows its
// English texts.
constexpr const char* kNetError = "Network error. Please try again later.";

class PasswordResetIntegrationTest : public SignInScreensIntegrationTest {
protected:
    // Gives the same reply to every request on the path, whatever its parameters. The handler
    // holds its own copy of the reply, because it runs after this call has returned. Loops call
    // this again for the same path and count on the newest reply being used.
    void answer(const char* method, const char* path, TestAnswer answer) {
        broker().on(method, path, [answer](const TestBrokerRequest&) { return answer; });
    }
    // Pushes a filled-in screen but leaves Next to the caller. Only the e-mail branch sets a mode:
    // the phone branch relies on a new screen starting in phone mode. The fixed code will do
    // because these tests script the broker's verdict.
    std::shared_ptr<PXMForgetPasswordVC> showForget(bool email, const std::string& account) {
        const auto screen = push(std::make_shared<PXMForgetPasswordVC>());
        if (email) {
            screen->setIsEmailLogin(true);
            type(*screen->emailInputView(), account);
        } else {
            // Region and number go in separately and leave joined by a dash: "44" and "7700900123"
            // are expected at the broker as "44-7700900123".
            screen->phoneInputView()->setRegion("44");
            type(*screen->phoneInputView(), account);
        }
        type(*screen->smsCodeInputView(), "123456");
        return screen;
    }
    // Opens the screen directly with a phone account, no e-mail and a code, so a reset can be
    // tested without the code check. Both boxes get the same password, as the tests expect the
    // save to send a request.
    std::shared_ptr<PXMSetNewPasswordVC> showSetNew(const std::string& password) {
        const auto screen =
            push(std::make_shared<PXMSetNewPasswordVC>(std::string("44-7700900123"), std::nullopt, "123456"));
        type(*screen->pwdInputView(), password);
        type(*screen->confirmPwdInputView(), password);
        return screen;
    }
};

TEST_F(PasswordResetIntegrationTest, TheCodeCheckHandsTheAccountOfTheModeToTheNextScreen) {
    answer("PUT", kVerifyPath, TestBroker::envelope(200, "ok"));
    struct Case {
        bool email;
        std::string account;
        std::optional<std::string> phone;
        std::optional<std::string> mail;
        std::string type;
    };
    // Exactly one of phone and mail is set in a case. The other must reach the next screen as
    // nullopt, not as an empty string.
    const Case cases[] = {
        {false, "7700900123", "44-7700900123", std::nullopt, "PHONE"},
        {true, "second@vexlin.test", std::nullopt, "second@vexlin.test", "EMAIL"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account);
        const auto screen = showForget(each.email, each.account);
        tapAndWait(*screen->nextButton(), *screen->view());
        advance(kTransitionMs);
        const TestBrokerRequest* sent = broker().lastRequest(kVerifyPath);
        ASSERT_NE(sent, nullptr);
        // Picks whichever account the case has. In the second case the first one's request has
        // already been made, so it is dest and type, not the mere presence of a request, that show
        // the e-mail was sent.
        EXPECT_EQ(sent->parameter("dest"), each.phone ? each.phone : each.mail);
        EXPECT_EQ(sent->parameter("type"), each.type);
        EXPECT_EQ(sent->parameter("verificationCode"), "123456");
        const auto next = std::dynamic_pointer_cast<PXMSetNewPasswordVC>(navigation->topViewController());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->phone(), each.phone);
        EXPECT_EQ(next->email(), each.mail);
        EXPECT_EQ(next->code(), "123456");
        EXPECT_TRUE(next->hidesBottomBarWhenPushed());
        // Takes away both the code screen and the password screen, so the next case starts from
        // the root again.
        navigation->setViewControllers({first}, false);
    }
}

TEST_F(PasswordResetIntegrationTest, ARefusedCodeShowsUnderTheCodeBoxAndOtherFailuresAsAHudText) {
    struct Case {
        TestAnswer answer;
        std::optional<std::string> underCode;
        std::optional<std::string> hud;
    };
    // Codes 630 and 631 concern the typed code and belong under its box, while 603 puts the
    // broker's own message in the HUD. The 503 reply is no envelope, so its body "down" must not
    // show and the general network text stands in.
    const Case cases[] = {
        {TestBroker::envelope(630, "Wrong code"), "Wrong code", std::nullopt},
        {TestBroker::envelope(631, "Code expired"), "Code expired", std::nullopt},
        {TestBroker::envelope(603, "No such account"), std::nullopt, "No such account"},
        {TestAnswer::text(503, "down"), std::nullopt, kNetError},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer.body);
        answer("PUT", kVerifyPath, each.answer);
        const auto screen = showForget(false, "7700900123");
        tapAndWait(*screen->nextButton(), *screen->view());
        EXPECT_EQ(warning(*screen->smsCodeInputView()), each.underCode);
        EXPECT_EQ(hudText(*screen->view()), each.hud);
        EXPECT_EQ(navigation->topViewController(), screen);
        EXPECT_EQ(screen->smsCodeInputView()->text(), "123456") << "the typed code stays";
        // The next case needs a new screen, without this one's warning or HUD.
        navigation->popViewController(false);
    }
}

TEST_F(PasswordResetIntegrationTest, TheResetSendsTheAccountAndCodeItWasGiven) {
    answer("PUT", kResetPath, TestBroker::envelope(200, "ok"));
    const auto screen = showSetNew("Vexlin2027");
    tapAndWait(*screen->saveButton(), *screen->view());
    const TestBrokerRequest* sent = broker().lastRequest(kResetPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("type"), "PHONE");
    EXPECT_EQ(sent->parameter("mobile"), "44-7700900123");
    // The account was given as a phone with nullopt for the e-mail, so the key must be missing
    // altogether, not sent empty.
    EXPECT_FALSE(sent->parameters.contains("email"));
    EXPECT_EQ(sent->parameter("password"), "Vexlin2027");
    EXPECT_EQ(sent->parameter("verificationCode"), "123456");
}

TEST_F(PasswordResetIntegrationTest, AResetGoesBackToTheSignInScreenOrElseToTheRoot) {
    answer("PUT", kResetPath, TestBroker::envelope(200, "ok"));
    // Shared by two cases and compared by pointer: the reset must return to this very screen, not
    // to a new sign-in screen.
    const auto signIn = std::make_shared<PXMLogInVC>();
    const auto other = std::make_shared<ui::ViewController>();
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ui::ViewController>> below;
        std::shared_ptr<ui::ViewController> expected;
    };
    // The second case puts another screen between sign-in and the code screen, so going back a
    // fixed number of screens would fail it. With no sign-in screen in the stack, the root is
    // expected.
    const Case cases[] = {
        {"over sign-in", {first, signIn, std::make_shared<PXMForgetPasswordVC>()}, signIn},
        {"sign-in lower down", {first, signIn, other, std::make_shared<PXMForgetPasswordVC>()}, signIn},
        {"no sign-in", {first, other, std::make_shared<PXMForgetPasswordVC>()}, first},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Replaces the whole stack, so this loop needs no clean-up at its end.
        navigation->setViewControllers(each.below, false);
        const auto screen = showSetNew("Vexlin2027");
        tapAndWait(*screen->saveButton(), *screen->view());
        advance(kTransitionMs);
        EXPECT_EQ(navigation->topViewController(), each.expected);
    }
}

TEST_F(PasswordResetIntegrationTest, ARefusedResetShowsUnderThePasswordAndATransportFailureAsAHudText) {
    struct Case {
        TestAnswer answer;
        std::optional<std::string> underPassword;
        std::optional<std::string> hud;
    };
    // Unlike in the code check, 603 is expected under the password box here, just as 631 is. Only
    // the reply that is no envelope goes to the HUD.
    const Case cases[] = {
        {TestBroker::envelope(631, "Code expired"), "Code expired", std::nullopt},
        {TestBroker::envelope(603, "No such account"), "No such account", std::nullopt},
        {TestAnswer::text(503, "down"), std::nullopt, kNetError},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer.body);
        answer("PUT", kResetPath, each.answer);
        const auto screen = showSetNew("Vexlin2027");
        tapAndWait(*screen->saveButton(), *screen->view());
        EXPECT_EQ(warning(*screen->pwdInputView()), each.underPassword);
        EXPECT_EQ(hudText(*screen->view()), each.hud);
        EXPECT_EQ(navigation->topViewController(), screen);
        navigation->popViewController(false);
    }
}

// The whole road through the broker: the code it sends, the new password,
// back on the sign-in screen, and signing in with it.
TEST_F(PasswordResetIntegrationTest, AResetPasswordSignsInAndTheOldOneNoLonger) {
    const auto signIn = push(std::make_shared<PXMLogInVC>());
    signIn->forgetPwdButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    const auto forget = std::dynamic_pointer_cast<PXMForgetPasswordVC>(navigation->topViewController());
    ASSERT_NE(forget, nullptr);
    forget->phoneInputView()->setRegion("44");
    type(*forget->phoneInputView(), "7700900123");
    tapAndWait(*forget->smsCodeInputView()->sendCodeButton(), *forget->view());
    // Looked up by the joined number, although region and number were entered apart, so a wrongly
    // joined number finds no code.
    const auto code = broker().users().sentCode(TestBrokerUsers::kSampleMobile);
    ASSERT_TRUE(code) << "the broker sent a code to the region-joined number";
    type(*forget->smsCodeInputView(), *code);
    tapAndWait(*forget->nextButton(), *forget->view());
    advance(kTransitionMs);

    const auto setNew = std::dynamic_pointer_cast<PXMSetNewPasswordVC>(navigation->topViewController());
    ASSERT_NE(setNew, nullptr);
    type(*setNew->pwdInputView(), "Vexlin2027");
    type(*setNew->confirmPwdInputView(), "Vexlin2027");
    tapAndWait(*setNew->saveButton(), *setNew->view());
    advance(kTransitionMs);
    // Must hold before going on, since the attempts below use this same screen's fields and
    // button.
    ASSERT_EQ(navigation->topViewController(), signIn);
    EXPECT_FALSE(PXMUserManager::sharedManager().isLogin()) << "a reset signs nobody in";

    struct Attempt {
        std::string password;
        bool signsIn;
    };
    // The old password has to come first: once an attempt succeeds, isLogin() is true and a later
    // refusal could not be told from it.
    const Attempt attempts[] = {{TestBrokerUsers::kSamplePassword, false}, {"Vexlin2027", true}};
    signIn->phoneInputView()->setRegionPhone(TestBrokerUsers::kSampleMobile);
    for (const Attempt& each : attempts) {
        SCOPED_TRACE(each.password);
        // Empties the box so that the second password is not added to the refused one.
        signIn->pwdInputView()->setText("");
        type(*signIn->pwdInputView(), each.password);
        tapAndWait(*signIn->loginButton(), *signIn->view());
        EXPECT_EQ(PXMUserManager::sharedManager().isLogin(), each.signsIn);
    }
    // The last attempt signed in, which closes the sign-in screen and uncovers the root.
    advance(kTransitionMs);
    EXPECT_EQ(navigation->topViewController(), first);
}

TEST_F(PasswordResetIntegrationTest, AnExpiredCodeIsRefusedUnderTheCodeBox) {
    const auto forget = push(std::make_shared<PXMForgetPasswordVC>());
    forget->setIsEmailLogin(true);
    type(*forget->emailInputView(), TestBrokerUsers::kOtherEmail);
    tapAndWait(*forget->smsCodeInputView()->sendCodeButton(), *forget->view());
    const auto code = broker().users().sentCode(TestBrokerUsers::kOtherEmail);
    ASSERT_TRUE(code);
    type(*forget->smsCodeInputView(), *code);
    // Expires the code after it was sent and typed, so the digits are right and only their age can
    // cause the refusal.
    broker().users().expireCodes();
    tapAndWait(*forget->nextButton(), *forget->view());
    // Any warning will do, as the wording is the broker's own and is not fixed here.
    EXPECT_NE(warning(*forget->smsCodeInputView()), std::nullopt);
    EXPECT_EQ(navigation->topViewController(), forget);
}

// Once the code went to an e-mail address the spam tip hangs under the code
// box, longer in German than in English: Next keeps clear of it, so that
// the person who types the code and taps Next at once, the tip still up,
// has the code checked and reaches the next step.
TEST_F(PasswordResetIntegrationTest, WithTheSpamTipUpATapOnNextChecksTheCode) {
    struct Case {
        const char* language;
        const char* email;  // one each: the broker sends a second code only after a while
    };
    const Case cases[] = {{"en", TestBrokerUsers::kSampleEmail}, {"de", TestBrokerUsers::kOtherEmail}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.language);
        // Set before the screen is made, so that its texts, the tip's among them, are laid out in
        // this language.
        BundleEx::setLanguage(each.language);
        const auto forget = push(std::make_shared<PXMForgetPasswordVC>());
        forget->setIsEmailLogin(true);
        type(*forget->emailInputView(), each.email);
        tapAndWait(*forget->smsCodeInputView()->sendCodeButton(), *forget->view());
        const auto code = broker().users().sentCode(each.email);
        ASSERT_TRUE(code);
        type(*forget->smsCodeInputView(), *code);
        advance(kTransitionMs);
        // Brings the frames up to date before they are compared.
        window->layoutIfNeeded();
        const auto& tip = *forget->smsCodeInputView()->bubbleImageView();
        ASSERT_FALSE(tip.isHidden());
        // The tip and Next sit in different parent views, so both rectangles are converted to the
        // same coordinates before the overlap test.
        const ui::Rect tipFrame = tip.convertRectTo(tip.bounds(), nullptr);
        const auto& next = *forget->nextButton();
        EXPECT_FALSE(tipFrame.intersects(next.convertRectTo(next.bounds(), nullptr))) << "the tip lies over Next";

        // Sends the touch through the window's dispatcher instead of firing the button's action,
        // so a view covering Next would be noticed.
        ASSERT_TRUE(ui::EventDriver(window->touchDispatcher()).tap(next)) << "the tap landed on Next";
        waitForAnswer(*forget->view());
        advance(kTransitionMs);
        EXPECT_NE(std::dynamic_pointer_cast<PXMSetNewPasswordVC>(navigation->topViewController()), nullptr);
        navigation->setViewControllers({first}, false);
    }
}

}  // namespace
