#include "SignInScreensIntegrationTest.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "core/UserDefaults.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kLoginPath = "/user/auth/login";

class LogInScreenIntegrationTest : public SignInScreensIntegrationTest {
protected:
    std::shared_ptr<PXMLogInVC> showPhoneSignIn(const std::string& region, const std::string& phone,
                                                const std::string& password) {
        const auto screen = push(std::make_shared<PXMLogInVC>());
        screen->phoneInputView()->setRegion(region);
        type(*screen->phoneInputView(), phone);
        type(*screen->pwdInputView(), password);
        return screen;
    }
    void answerLogin(TestAnswer answer) {
        broker().on("PUT", kLoginPath, [answer](const TestBrokerRequest&) { return answer; });
    }
};

// Where each answer of the server shows, with the texts and the screen kept.
TEST_F(LogInScreenIntegrationTest, ARefusedSignInShowsTheServersWordsWhereTheyBelong) {
    struct Case {
        TestAnswer answer;
        std::optional<std::string> underPassword;
        std::optional<std::string> hud;
    };
    const Case cases[] = {
        {TestBroker::envelope(604, "Wrong password"), "Wrong password", std::nullopt},
        {TestBroker::envelope(603, "No such account"), "No such account", std::nullopt},
        {TestBroker::envelope(632, "Too many attempts"), std::nullopt, "Too many attempts"},
        {TestAnswer::text(503, "down"), std::nullopt, "Network error. Please try again later."},
        {TestBroker::envelope(200, "ok", nlohmann::ordered_json::object()), std::nullopt,
         "Network error. Please try again later."},
        {TestBroker::envelope(200, "ok", {{"token", ""}}), std::nullopt, "Network error. Please try again later."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer.body);
        answerLogin(each.answer);
        const auto screen = showPhoneSignIn("44", "7700900123", "Vexlin2026");
        tapAndWait(*screen->loginButton(), *screen->view());
        EXPECT_EQ(warning(*screen->pwdInputView()), each.underPassword);
        EXPECT_EQ(hudText(*screen->view()), each.hud);
        EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
        EXPECT_EQ(navigation->topViewController(), screen) << "the screen stays";
        EXPECT_EQ(screen->phoneInputView()->regionPhone(), "44-7700900123");
        EXPECT_EQ(screen->pwdInputView()->text(), "Vexlin2026");
        EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMLogInVC::kLoginTypeKey), "MOBILE")
            << "an attempt that reached the server is remembered";
        navigation->popViewController(false);
        advance(kTransitionMs);
        forgetRememberedAccount();
    }
}

TEST_F(LogInScreenIntegrationTest, PressingReturnWithAnEmptyPasswordStillSends) {
    answerLogin(TestBroker::envelope(604, "Wrong password"));
    const auto screen = showPhoneSignIn("44", "770", "");
    EXPECT_FALSE(screen->loginButton()->isEnabled());
    screen->shouldReturn(*screen->pwdInputView()->field());
    waitFor([&] { return broker().lastRequest(kLoginPath) != nullptr; });
    EXPECT_EQ(broker().lastRequest(kLoginPath)->parameter("password"), "");
    EXPECT_EQ(broker().lastRequest(kLoginPath)->parameter("mobile"), "44-770");
}

// Signing in as another user over a signed-in session is a change of user:
// the trading-account service lets go of the first user's accounts and
// positions and loads the second user's (who has none), and the record is
// the second user's.
TEST_F(LogInScreenIntegrationTest, SigningInOverAnotherUsersSessionLeavesNothingOfTheFirst) {
    auto& session = PXMUserManager::sharedManager();
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    ASSERT_TRUE(session.signInWithToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId)));
    waitFor([&] {
        return session.user() && accounts.hasAccount() && accounts.positionArray() && !accounts.positionArray()->empty();
    });
    ASSERT_FALSE(accounts.accountList().empty());
    const auto firstToken = session.token();

    const auto screen = push(std::make_shared<PXMLogInVC>());
    screen->setIsEmailLogin(true);
    type(*screen->emailInputView(), TestBrokerUsers::kOtherEmail);
    type(*screen->pwdInputView(), TestBrokerUsers::kSamplePassword);
    tapAndWait(*screen->loginButton(), *screen->view());
    advance(kTransitionMs);
    EXPECT_EQ(navigation->topViewController(), first) << "the screen closed";
    waitFor([&] { return session.user() && session.user()->userId == TestBrokerUsers::kOtherUserId; });
    EXPECT_NE(session.token(), firstToken);
    // The second user's account list has answered (empty) once the record is in.
    bool listed = false;
    accounts.getMTAccountList([&](bool, const std::optional<std::string>&) { listed = true; });
    waitFor([&] { return listed; });
    EXPECT_TRUE(accounts.accountList().empty()) << "none of the first user's accounts stays";
    EXPECT_FALSE(accounts.hasAccount());
    EXPECT_TRUE(!accounts.positionArray() || accounts.positionArray()->empty()) << "nor any of the positions";
    EXPECT_EQ(accounts.capitalModel(), nullptr);
}

// Signing in against the broker's own accounts, by phone with its region and by e-mail.
TEST_F(LogInScreenIntegrationTest, TheBrokersUsersSignInByPhoneOrEmail) {
    struct Case {
        bool email;
        std::string account;
        std::string userId;
    };
    const Case cases[] = {
        {false, TestBrokerUsers::kSampleMobile, TestBrokerUsers::kSampleUserId},
        {true, TestBrokerUsers::kOtherEmail, TestBrokerUsers::kOtherUserId},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account);
        const auto screen = push(std::make_shared<PXMLogInVC>());
        if (each.email) {
            screen->setIsEmailLogin(true);
            type(*screen->emailInputView(), each.account);
        } else {
            screen->phoneInputView()->setRegionPhone(each.account);
        }
        type(*screen->pwdInputView(), TestBrokerUsers::kSamplePassword);
        ASSERT_TRUE(screen->loginButton()->isEnabled());
        tapAndWait(*screen->loginButton(), *screen->view());
        advance(kTransitionMs);

        const TestBrokerRequest* sent = broker().lastRequest(kLoginPath);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->parameter(each.email ? "email" : "mobile"), each.account);
        EXPECT_FALSE(sent->parameters.contains(each.email ? "mobile" : "email"));
        EXPECT_EQ(navigation->topViewController(), first) << "the screen closed";
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        EXPECT_EQ(PXMUserManager::sharedManager().user()->userId, each.userId);
        EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMLogInVC::kLoginTypeKey),
                  each.email ? "EMAIL" : "MOBILE");
        if (!each.email) {
            EXPECT_EQ(PXMUserManager::sharedManager().loginMobile(), each.account);
        }
        PXMUserManager::sharedManager().logout();
    }
}

TEST_F(LogInScreenIntegrationTest, TheBrokerRefusesAWrongPasswordAndAnUnknownAccountUnderThePassword) {
    struct Case {
        std::string phone;
        std::string password;
        std::string expected;
    };
    const Case cases[] = {
        {"7700900123", "Vexlin2025", "Incorrect password"},
        {"7700900999", TestBrokerUsers::kSamplePassword, "Account does not exist"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.phone + " " + each.password);
        const auto screen = showPhoneSignIn("44", each.phone, each.password);
        tapAndWait(*screen->loginButton(), *screen->view());
        EXPECT_EQ(warning(*screen->pwdInputView()), each.expected);
        EXPECT_EQ(hudText(*screen->view()), std::nullopt);
        EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
        EXPECT_EQ(navigation->topViewController(), screen);
        navigation->popViewController(false);
        forgetRememberedAccount();
    }
}

// Which screen is on top after a sign-in, by what lay below the sign-in screen.
TEST_F(LogInScreenIntegrationTest, ASignInClosesTheScreenAndARegistrationScreenDirectlyBelow) {
    struct Case {
        const char* name;
        bool screenBelow;
        bool belowIsRegistration;
    };
    const Case cases[] = {
        {"directly", false, false},
        {"over a plain screen", true, false},
        {"over the registration screen", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto middle = std::make_shared<ui::ViewController>();
        std::vector<std::shared_ptr<ui::ViewController>> stack = {first, middle};
        if (each.screenBelow) {
            stack.push_back(each.belowIsRegistration ? std::make_shared<PXMRegisterVC>()
                                                     : std::make_shared<ui::ViewController>());
        }
        navigation->setViewControllers(stack, false);
        answerLogin(TestBroker::envelope(200, "ok", {{"token", broker().users().issueToken()}}));
        const auto screen = showPhoneSignIn("44", "7700900123", "Vexlin2026");
        tapAndWait(*screen->loginButton(), *screen->view());
        advance(kTransitionMs);
        EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
        const bool onlyItselfCloses = each.screenBelow && !each.belowIsRegistration;
        EXPECT_EQ(navigation->topViewController(), onlyItselfCloses ? stack.back() : middle);
        PXMUserManager::sharedManager().logout();
    }
}

}  // namespace
