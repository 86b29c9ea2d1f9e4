/*
 * Checks how the value of an environment variable becomes an account, and how the started services
 * sign in with it. The first test hands accountFrom a table of values directly. The fixture's
 * tests set the variable, install the delegate and start its services, then run the loop until the
 * test broker has answered.
 */
#include "AppDelegate.h"
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "IntegrationBrokerTest.h"
#include "core/RunLoop.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using Account = PXMDeveloperSignIn::Account;

TEST(DeveloperSignInAccountTest, TheEnvironmentNamesAnAccountAndItsPassword) {
    struct Case {
        const char* value;
        std::optional<Account> expected;
    };
    // The first colon ends the name, so pass:word keeps its own colon. No colon or an empty name
    // gives no account, while an empty password, as in 44-1:, still gives one.
    const Case cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"44-7700900123", std::nullopt},
        {":Vexlin2026", std::nullopt},
        {"44-7700900123:Vexlin2026", Account{"44-7700900123", "", "Vexlin2026"}},
        {"sample@vexlin.test:Vexlin2026", Account{"", "sample@vexlin.test", "Vexlin2026"}},
        {"sample@vexlin.test:pass:word", Account{"", "sample@vexlin.test", "pass:word"}},
        {"44-1:", Account{"44-1", "", ""}},
    };
    for (const Case& each : cases) {
        // The null is replaced in the trace alone: accountFrom gets it as getenv returns it for an
        // unset variable.
        SCOPED_TRACE(each.value ? each.value : "<unset>");
        EXPECT_EQ(PXMDeveloperSignIn::accountFrom(each.value), each.expected);
    }
}

// The services' start of the developer client, with the variable set, against
// the test broker.
class DeveloperSignInTest : public IntegrationBrokerTest {
protected:
    void TearDown() override {
        // The variable belongs to the whole process, so a value left set would reach later tests.
        unsetenv(PXMDeveloperSignIn::kEnvironmentName);
        ui::Application::shared().setDelegate(nullptr);
        appDelegate.reset();
        core::RunLoop::main().drain();
        IntegrationBrokerTest::TearDown();
    }
    void startServices(const char* value) {
        // Set before the services start, which is when it counts; the 1 replaces a value already
        // there.
        setenv(PXMDeveloperSignIn::kEnvironmentName, value, 1);
        appDelegate = AppDelegate::install();
        // As the developer client's start does.
        PXMDeveloperSignIn::installOn(*appDelegate);
        appDelegate->onStartService();
    }

    std::shared_ptr<AppDelegate> appDelegate;
};

TEST_F(DeveloperSignInTest, TheStartSignsTheAccountInThroughTheSignInRequest) {
    startServices("44-7700900123:Vexlin2026");
    waitFor([] { return PXMUserManager::sharedManager().isLogin(); });
    const TestBrokerRequest* sent = broker().lastRequest("/user/auth/login");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("mobile"), "44-7700900123");
    EXPECT_EQ(sent->parameter("password"), "Vexlin2026");
    EXPECT_FALSE(sent->parameters.contains("email"));
    // The user record may land after isLogin turns true, so it has a wait of its own before userId
    // is read through the pointer.
    waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
    EXPECT_EQ(PXMUserManager::sharedManager().user()->userId, TestBrokerUsers::kSampleUserId);
}

// A link opened at start waits for the sign-in on its way, then goes on
// signed in; with none on its way it goes at once.
TEST_F(DeveloperSignInTest, TheStartLinkWaitsForTheSignInOnItsWay) {
    bool early = false;
    PXMDeveloperSignIn::afterSignIn([&early] { early = true; });
    // No turn of the loop lies between, so the block must have run inside the call.
    EXPECT_TRUE(early) << "no sign-in on its way";

    startServices("44-7700900123:Vexlin2026");
    bool signedInFirst = false;
    bool opened = false;
    PXMDeveloperSignIn::afterSignIn([&] {
        opened = true;
        signedInFirst = PXMUserManager::sharedManager().isLogin();
    });
    EXPECT_FALSE(opened);
    waitFor([&] { return opened; });
    EXPECT_TRUE(signedInFirst);
}

}  // namespace
