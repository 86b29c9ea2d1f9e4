#include "IntegrationBrokerTest.h"

#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kListPath = "/common/switch/getSwitchList";
constexpr const char* kUpdatePath = "/common/switch/updateSwitch";

// The user's server-side switches as the running client holds them: loaded
// at every sign-in, off at sign-out, changed through the server.
class CommonSwitchIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        if (session().isLogin()) session().logout();
        // Made at launch by the application; from then on it follows sign-ins.
        PXMCommonSwitchManager::sharedManager();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    static void answerList(const Json& data) {
        broker().on("GET", kListPath,
                    [data](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", data); });
    }
    static void signInAndLoad() {
        const int loads = requestsTo(kListPath);
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return requestsTo(kListPath) > loads; });
        settle();
    }
    // A round trip after everything sent so far.
    static void settle() {
        bool done = false;
        PXMCommonNetwork::getCommonSwitchWithType("", [&done](const PXMResponseResult&) { done = true; });
        waitFor([&] { return done; });
        core::RunLoop::main().drain();
    }
    static std::vector<bool> trading() {
        return {PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeAutoFollowOrder),
                PXMGeneralConfigPreferences::enableQuickOpen(), PXMGeneralConfigPreferences::enableQuickClose()};
    }
};

TEST_F(CommonSwitchIntegrationTest, SignInLoadsTheSwitchesTheServerListsAndSignOutTurnsThemOff) {
    struct Case {
        const char* name;
        Json data;
        std::vector<bool> expected;  // 100, 101, 102
    };
    const Case cases[] = {
        {"all three listed", Json::array({{{"type", "AUTO_FOLLOW_ORDER"}, {"status", "ENABLE"}},
                                          {{"type", "OPEN_QUICK_ORDER"}, {"status", "ENABLE"}},
                                          {{"type", "OPEN_QUICK_CLOSE"}, {"status", "DISABLE"}}}),
         {true, true, false}},
        {"only some listed", Json::array({{{"type", "OPEN_QUICK_CLOSE"}, {"status", "ENABLE"}}}),
         {false, false, true}},
        {"one record alone", Json{{"type", "OPEN_QUICK_ORDER"}, {"status", "ENABLE"}}, {false, true, false}},
        {"elements that are no records skipped",
         Json::array({42, "OPEN_QUICK_CLOSE", Json::array(), {{"type", "OPEN_QUICK_CLOSE"}, {"status", "ENABLE"}}}),
         {false, false, true}},
        {"a status other than ENABLE", Json::array({{{"type", "OPEN_QUICK_ORDER"}, {"status", "enable"}}}),
         {false, false, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        answerList(test.data);
        signInAndLoad();
        EXPECT_TRUE(PXMCommonSwitchManager::sharedManager().isSetted());
        EXPECT_EQ(trading(), test.expected);
        EXPECT_EQ(PXMCommonSwitchManager::switchForTypes({PXMCommonSwitchTypeOpenQuickClose, 999,
                                                          PXMCommonSwitchTypeOpenQuickOrder}),
                  (std::vector<bool>{test.expected[2], false, test.expected[1]}));
        const std::string sent = broker().lastRequest(kListPath)->parameter("types").value_or("");
        EXPECT_EQ(sent.rfind("AUTO_FOLLOW_ORDER,OPEN_QUICK_ORDER,OPEN_QUICK_CLOSE,MARKET_ALARM,", 0), 0u) << sent;

        session().logout();
        const int loads = requestsTo(kListPath);
        EXPECT_EQ(trading(), (std::vector<bool>{false, false, false}));
        settle();
        EXPECT_EQ(requestsTo(kListPath), loads) << "signed out, a query loads nothing";
    }
}

TEST_F(CommonSwitchIntegrationTest, AChangeIsKeptOnlyWhenTheServerAcceptsIt) {
    signInAndLoad();
    struct Case {
        const char* name;
        int64_t code;
        bool wanted;
        bool held;
    };
    const Case cases[] = {
        {"accepted on", 200, true, true},
        {"refused off", 400, false, true},
        {"accepted off", 200, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        broker().on("PUT", kUpdatePath, [code = test.code](const TestBrokerRequest&) {
            return TestBroker::envelope(code, code == 200 ? "success" : "Not now");
        });
        int completions = 0;
        PXMGeneralConfigPreferences::updateQuickFollow(test.wanted, [&completions] { ++completions; });
        waitFor([&] { return completions == 1; });
        EXPECT_EQ(broker().lastRequest(kUpdatePath)->parameter("type"), "AUTO_FOLLOW_ORDER");
        EXPECT_EQ(broker().lastRequest(kUpdatePath)->parameter("status"), test.wanted ? "ENABLE" : "DISABLE");
        EXPECT_EQ(PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeAutoFollowOrder), test.held);
    }

    const int updates = requestsTo(kUpdatePath);
    bool ran = false;
    PXMCommonSwitchManager::updateSwitchForType(999, true, [&ran] { ran = true; });
    settle();
    EXPECT_EQ(requestsTo(kUpdatePath), updates);
    EXPECT_TRUE(ran) << "the caller's loading indicator waits on this completion";
    EXPECT_FALSE(PXMCommonSwitchManager::switchForType(999));
    EXPECT_EQ(PXMCommonSwitchManager::modelForType(999), nullptr);
}

TEST_F(CommonSwitchIntegrationTest, ALoadSentBeforeAnAcceptedChangeDoesNotUndoIt) {
    signInAndLoad();
    ASSERT_FALSE(PXMGeneralConfigPreferences::enableQuickOpen());
    // The load answers late with the switch still off.
    broker().on("GET", kListPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    Json::array({{{"type", "OPEN_QUICK_ORDER"}, {"status", "DISABLE"}}}), 500);
    });
    session().logout();
    const int loads = requestsTo(kListPath);
    session().updateToken(broker().users().issueToken());
    waitFor([&] { return requestsTo(kListPath) > loads; });

    PXMGeneralConfigPreferences::updateQuickOpen(true);
    waitFor([] { return PXMGeneralConfigPreferences::enableQuickOpen(); });
    advance(500);
    settle();
    EXPECT_TRUE(PXMGeneralConfigPreferences::enableQuickOpen());
}

}  // namespace
