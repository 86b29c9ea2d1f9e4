/*
 * Starts the client signed out, opens a link that needs a session and follows it through the
 * sign-in screen to its target. The link is held by the sign-in screen that stopped it: signing in
 * there, or registering from there, goes on to the message centre, while leaving that screen drops
 * it. The helpers fill in the forms and press their buttons, wait until the user manager reports a
 * login, and then let time pass for the screens to change.
 */
#include "support/SignedInAppTest.h"

#include "Business/Other/Message/VC/PXMCorrespondenceTypeVC.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kGatedMessageCentre = "vexlin://qzr/message/center";
// A route straight to sign-in, with no target behind it; it serves as the contrast to the gated
// one.
constexpr const char* kPlainSignIn = "vexlin://qzr/app/login";
constexpr const char* kNewcomerEmail = "gate-newcomer@vexlin.test";
constexpr const char* kNewcomerPassword = "Newcomer2026";
constexpr int64_t kSignInGateSettleMs = 1'000;

// The client started signed out: a gated link stops at the sign-in screen,
// and a sign-in there goes on to the link.
class SignInGateIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    // The stack is popped to its first screen while the app is still up, and the drain then runs
    // what the pop left queued, so that no sign-in screen or pending work reaches the base
    // teardown.
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Returns null when some other screen is on top, so callers must assert the result before
    // using it. The route's own return value is not looked at.
    std::shared_ptr<PXMLogInVC> openAndStopAtSignIn(const char* link) {
        PXMRouter::openURLString(std::string(link));
        advance(kSignInGateSettleMs);
        return top<PXMLogInVC>();
    }
    void signInByEmail(PXMLogInVC& screen) {
        // Email mode is set first, since the address goes into the email field and not into the
        // one for a phone number.
        screen.setIsEmailLogin(true);
        screen.emailInputView()->field()->insertText(TestBrokerUsers::kSampleEmail);
        screen.pwdInputView()->field()->insertText(TestBrokerUsers::kSamplePassword);
        screen.loginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([] { return PXMUserManager::sharedManager().isLogin(); });
        // The login state turns true before the screens have finished changing, so a further
        // second passes before the caller looks at what is on top.
        advance(kSignInGateSettleMs);
    }
    // From the sign-in screen on to registration, with the code the broker sent.
    void registerByEmail(PXMLogInVC& signIn) {
        signIn.registerButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        advance(kSignInGateSettleMs);
        const auto screen = top<PXMRegisterVC>();
        ASSERT_TRUE(screen) << "the sign-in screen's register link opens registration";
        screen->emailInputView()->field()->insertText(kNewcomerEmail);
        screen->smsCodeInputView()->sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // The code exists only once the broker has handled the send request. It is then read from
        // the broker's record, standing in for the mail a user would open.
        waitFor([] { return broker().users().sentCode(kNewcomerEmail).has_value(); });
        screen->smsCodeInputView()->field()->insertText(broker().users().sentCode(kNewcomerEmail).value_or(""));
        screen->pwdInputView()->field()->insertText(kNewcomerPassword);
        screen->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([] { return PXMUserManager::sharedManager().isLogin(); });
        advance(kSignInGateSettleMs);
    }
};

TEST_F(SignInGateIntegrationTest, ASignInAtTheGateOpensTheLinkItStopped) {
    const auto signIn = openAndStopAtSignIn(kGatedMessageCentre);
    ASSERT_TRUE(signIn) << "the gate shows sign-in first";
    signInByEmail(*signIn);
    EXPECT_TRUE(top<PXMCorrespondenceTypeVC>()) << "the message centre opens after the sign-in";
    EXPECT_FALSE(top<PXMLogInVC>());
}

// A new user who registers from the gate's sign-in screen lands where the
// link was going, as one who signs in there does.
TEST_F(SignInGateIntegrationTest, ARegistrationFromTheGateOpensTheLinkItStopped) {
    const auto signIn = openAndStopAtSignIn(kGatedMessageCentre);
    ASSERT_TRUE(signIn);
    registerByEmail(*signIn);
    EXPECT_TRUE(top<PXMCorrespondenceTypeVC>()) << "the message centre opens after the registration";
    EXPECT_FALSE(top<PXMRegisterVC>() || top<PXMLogInVC>()) << "neither sign-in screen is left";
}

// A sign-in screen the user leaves keeps nothing for the next one: a later
// sign-in opened on its own ends where it started.
TEST_F(SignInGateIntegrationTest, LeavingTheGateForgetsTheLink) {
    {
        // The block limits the life of the test's own pointer, so that after the pop nothing here
        // keeps the abandoned screen, and the link it held, alive.
        const auto stopped = openAndStopAtSignIn(kGatedMessageCentre);
        ASSERT_TRUE(stopped);
        CommonKit::currentNavigationViewController()->popViewController(false);
        advance(kSignInGateSettleMs);
    }
    const auto signIn = openAndStopAtSignIn(kPlainSignIn);
    ASSERT_TRUE(signIn);
    // Checked before signing in: the new screen must start without a link, or the sign-in below
    // would go on to the message centre.
    EXPECT_EQ(signIn->resumeLink(), std::nullopt);
    signInByEmail(*signIn);
    EXPECT_FALSE(top<PXMCorrespondenceTypeVC>()) << "nothing the user left behind opens";
    EXPECT_FALSE(top<PXMLogInVC>());
}

}  // namespace
