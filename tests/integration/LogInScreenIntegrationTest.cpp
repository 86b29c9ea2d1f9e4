#include "SignInScreensIntegrationTest.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/UserDefaults.h"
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

// Which screen is on top after a sign-in, by what lay below the sign-in screen.
TEST_F(LogInScreenIntegrationTest, ASignInClosesTheScreenAndARegistrationScreenDirectlyBelow) {
    const auto registration = [] { return std::make_shared<ui::ViewController>(); };
    struct Case {
        const char* name;
        bool registrationBelow;
        bool registrationFirst;
    };
    const Case cases[] = {
        {"directly", false, false},
        {"over a plain screen", true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto middle = std::make_shared<ui::ViewController>();
        std::vector<std::shared_ptr<ui::ViewController>> stack = {first};
        if (each.registrationFirst) stack.push_back(registration());
        stack.push_back(middle);
        if (each.registrationBelow) stack.push_back(registration());
        navigation->setViewControllers(stack, false);
        answerLogin(TestBroker::envelope(200, "ok", {{"token", broker().users().issueToken()}}));
        const auto screen = showPhoneSignIn("44", "7700900123", "Vexlin2026");
        tapAndWait(*screen->loginButton(), *screen->view());
        advance(kTransitionMs);
        EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
        EXPECT_EQ(navigation->topViewController(), each.registrationBelow ? stack.back() : middle);
        PXMUserManager::sharedManager().logout();
    }
}

}  // namespace
