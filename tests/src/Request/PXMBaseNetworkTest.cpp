/*
 * Runs requests through PXMBaseNetwork and checks both what reaches the server and what the
 * caller's completion is told. The tests take two routes: request() makes a full round trip to a
 * TestServer and turns the main loop until the completion has run, while parseOCResponseObject is
 * fed body texts directly where only the handling of an answer matters. The session, the keychain,
 * the restricted-account handler and the cached device header are shared by the whole process, so
 * the fixture puts them back around each test. Several tests record events in a list, because the
 * order of sign-out, completion and alert is part of the contract.
 */
#include "Request/PXMBaseNetwork.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMRunInfo.h"
#include "Request/Client/PXMHTTPClient.h"
#include "Request/PXMNetWorkConfig.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestBodyDecipher.h"
#include "support/TestServer.h"

#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kWaitMs = 5000;

class PXMBaseNetworkTest : public ManualClockTest {
protected:
    // The base set-up comes first and its tear-down last, so the manual clock covers everything in
    // between. The device header is dropped after the keychain is swapped, so the first request
    // builds it anew instead of reusing one cached by an earlier test.
    void SetUp() override {
        ManualClockTest::SetUp();
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    }
    // Logging out comes while the in-memory keychain is still installed. The drain then runs
    // whatever is still queued on the main loop, so that nothing carries over into the next test.
    // The handler has to be cleared because it outlives the call that set it and, in the test that
    // sets one, refers to a local list.
    void TearDown() override {
        PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
        PXMBaseNetwork::setAccountRestrictedHandler(nullptr);
        PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
        core::Keychain::setShared(nullptr);
        ManualClockTest::TearDown();
    }

    // The method goes through exactly as spelled, since its case decides whether the body is
    // enciphered. The completion writes to a local by reference, so this helper has to keep
    // turning the loop until the answer is in.
    PXMResponseResult request(const std::string& method, const Json& parameters, const std::string& path = "/api") {
        std::optional<PXMResponseResult> result;
        PXMBaseNetwork::requestDataFromUrl(server.url(path), parameters, method, nullptr,
                                           [&](const PXMResponseResult& answer) { result = answer; });
        EXPECT_TRUE(core::runUntil([&] { return result.has_value(); }, kWaitMs)) << "no completion";
        return *result;
    }

    // Does not turn the loop: on the main thread the completion runs inside the call. The token
    // argument is left out, which differs from passing std::nullopt: left out, a 402 signs the
    // session out, while std::nullopt leaves it alone.
    static PXMResponseResult parse(const std::string& body) {
        std::optional<PXMResponseResult> result;
        PXMBaseNetwork::parseOCResponseObject(body, nullptr, std::nullopt,
                                              [&](const PXMResponseResult& answer) { result = answer; });
        EXPECT_TRUE(result.has_value()) << "completes at once on the main thread";
        return *result;
    }

    TemporaryFolder temporary_;
    // One server per test, so requests() starts empty and back() is the request just made.
    TestServer server;
};

// A path with or without its leading slash ends up behind the base with one slash between them. An
// empty path gives no address at all instead of the bare base.
TEST_F(PXMBaseNetworkTest, AddressIsTheApiBaseAndThePath) {
    const std::string base = PXMRunInfo::sharedManager().settingModel().frontDomain.value();
    EXPECT_EQ(PXMBaseNetwork::urlWithSuffixPath("market/common/symbol/list"), base + "/market/common/symbol/list");
    EXPECT_EQ(PXMBaseNetwork::urlWithSuffixPath("/front/common/start"), base + "/front/common/start");
    EXPECT_EQ(PXMBaseNetwork::urlWithSuffixPath(""), std::nullopt);
}

// The choice looks at the caller's spelling, while the method is sent in upper case. So "put"
// arrives as PUT with its fields readable, and only "PUT" arrives with data and stamp.
TEST_F(PXMBaseNetworkTest, OnlyExactPostAndPutAreEnciphered) {
    struct Case {
        std::string method;
        bool enciphered;
    };
    const TestBodyDecipher decipher(PXMDeploymentSettings::shared().bodyCipherKeyTable());
    for (const Case& testCase : std::vector<Case>{{"POST", true}, {"PUT", true}, {"put", false}, {"Post", false}}) {
        SCOPED_TRACE(testCase.method);
        // The canned answer is looked up by the method as it arrives, so it is registered under
        // the upper-case name even when the caller writes "put" or "Post".
        const std::string sent = testCase.method == "put" || testCase.method == "PUT" ? "PUT" : "POST";
        server.answer(sent, "/api", TestAnswer::json(R"({"code":200})"));
        EXPECT_EQ(request(testCase.method, {{"volume", "0.01"}, {"side", "BUY"}}).responseCode(), 200);

        const RecordedRequest& seen = server.requests().back();
        EXPECT_EQ(seen.method, sent);
        const net::FormFields fields = seen.formFields();
        if (!testCase.enciphered) {
            // Plain fields are sorted by name on the way out, so side comes before volume although
            // the caller gave volume first.
            EXPECT_EQ(fields, (net::FormFields{{"side", "BUY"}, {"volume", "0.01"}}));
            continue;
        }
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0].first, "data");
        // The manual clock stands still during the request, so the stamp can be compared exactly.
        // It is also needed to derive the key for the next check.
        EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"stamp", std::to_string(clock().wallMs())}));
        // The enciphered text keeps the caller's order, volume before side, because it is fixed
        // before the transport sorts the outer fields data and stamp.
        EXPECT_EQ(decipher.decipher(fields[0].second, fields[1].second), "volume=0.01&side=BUY");
    }
}

TEST_F(PXMBaseNetworkTest, EveryRequestCarriesTheDeviceAndAuthorisationHeaders) {
    server.answer("GET", "/api", TestAnswer::json(R"({"code":200})"));
    request("GET", {{"symbol", "EURUSD"}});
    const RecordedRequest& seen = server.requests().back();
    EXPECT_EQ(seen.query, (net::FormFields{{"symbol", "EURUSD"}}));
    ASSERT_TRUE(seen.header("GeneralParam").has_value());
    EXPECT_EQ(Json::parse(*seen.header("GeneralParam")).size(), 19u);
    // Comparing with "" also proves that the header is present: a missing one would be
    // std::nullopt and unequal.
    EXPECT_EQ(seen.header("Authorization"), "") << "signed out";

    // No header reset is needed here: the token is picked up for each request, unlike the device
    // header, which stays cached.
    PXMUserManager::sharedManager().updateToken("t0k");
    request("GET", {{"symbol", "EURUSD"}});
    EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer t0k") << "the session's token";
}

// The body says code 200, but its type is text/html while this mode asks for application/json. The
// transport therefore rejects the answer and the completion gets 500. The request itself was sent,
// so its headers and body can still be examined.
TEST_F(PXMBaseNetworkTest, JsonModeSendsAnEncipheredJsonBodyThatAcceptsOnlyJson) {
    server.answer("POST", "/survey", {200, {{"Content-Type", "text/html"}}, R"({"code":200})"});
    std::optional<PXMResponseResult> result;
    PXMBaseNetwork::requestDataFromUrl(server.url("/survey"), {{"score", 5}}, PXMBaseNetwork::generateRequestHeader(),
                                       "POST", nullptr, PXMBaseNetwork::kEncryptJSON,
                                       [&](const PXMResponseResult& answer) { result = answer; });
    ASSERT_TRUE(core::runUntil([&] { return result.has_value(); }, kWaitMs));
    EXPECT_EQ(result->responseCode(), 500) << "an html answer fails the JSON transport's validation";

    const RecordedRequest& seen = server.requests().back();
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.header("Accept"), "application/json");
    const Json body = Json::parse(seen.body);
    const TestBodyDecipher decipher(PXMDeploymentSettings::shared().bodyCipherKeyTable());
    // The deciphered text is the compact JSON of the parameters, not the form text that the other
    // mode enciphers.
    EXPECT_EQ(decipher.decipher(body["data"].get<std::string>(), body["stamp"].get<std::string>()), R"({"score":5})");
}

// Without an address there is no task to cancel, yet the completion still runs, and does so before
// the call returns. That is why the result is checked without turning the loop.
TEST_F(PXMBaseNetworkTest, MissingAddressCompletesWithTheLocalFailureAndSendsNothing) {
    std::optional<PXMResponseResult> result;
    const auto task = PXMBaseNetwork::requestDataFromUrl(std::nullopt, Json::object(), "GET", nullptr,
                                                         [&](const PXMResponseResult& answer) { result = answer; });
    EXPECT_EQ(task, nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->responseCode(), 500);
    EXPECT_EQ(result->responseMessage(), BundleEx::mainBundle().localizedStringForKey("Net_Error"));
    EXPECT_TRUE(server.requests().empty());
}

// Both answers would count as a success if they got through: the redirect leads to a code 200, and
// the huge body is valid JSON with code 200. That body is kMaxResponseBytes of filler plus 22
// bytes of JSON around it, so it passes the cap by 22. At this level both failures look alike,
// code 500 with the localized text.
TEST_F(PXMBaseNetworkTest, RefusedRedirectsAndOversizedAnswersAreTheNetworkError) {
    TestServer other;
    other.answer("GET", "/api", TestAnswer::json(R"({"code":200})"));
    server.answer("GET", "/moved", {302, {{"Location", other.url("/api")}}, ""});
    server.answer(
        "GET", "/huge",
        TestAnswer::json(R"({"code":200,"data":")" + std::string(PXMHTTPClient::kMaxResponseBytes, 'x') + "\"}"));
    for (const char* path : {"/moved", "/huge"}) {
        SCOPED_TRACE(path);
        const PXMResponseResult result = request("GET", Json::object(), path);
        EXPECT_EQ(result.responseCode(), 500);
        EXPECT_EQ(result.responseMessage(), BundleEx::localized("Net_Error"));
    }
    EXPECT_TRUE(other.requests().empty());
}

// The completion has to find the session already signed out, so the sign-out event comes first in
// each round. The second round starts signed out and still posts the notification: there is no
// shortcut for a session that has already ended.
TEST_F(PXMBaseNetworkTest, ExpiredSignInSignsTheSessionOutBeforeTheCompletionEveryTime) {
    auto& session = PXMUserManager::sharedManager();
    session.updateToken("expired");
    std::vector<std::string> events;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [&](const core::Notification&) { events.push_back("sign-out"); });
    for (int answer = 0; answer < 2; ++answer) {
        PXMBaseNetwork::parseOCResponseObject(
            R"({"code":402,"msg":"Please sign in again"})", nullptr, std::nullopt,
            [&](const PXMResponseResult& result) {
                events.push_back("completion " + std::to_string(result.responseCode()) +
                                 (session.isLogin() ? " signed in" : " signed out"));
            });
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sign-out", "completion 402 signed out", "sign-out",
                                                "completion 402 signed out"}));

    events.clear();
    parse(R"({"code":"200"})");
    EXPECT_TRUE(events.empty()) << "other codes leave the session alone";

    // An answer to a request of an earlier session refuses that session's token only.
    session.updateToken("current");
    // Cleared after the new token is set, so only what the 402 answers cause is counted.
    events.clear();
    const auto completion = [](const PXMResponseResult&) {};
    // The last argument is compared with the session's token. "expired" is not "current" and
    // std::nullopt matches no token, so the first two calls change nothing, and the third matches
    // and signs out.
    PXMBaseNetwork::parseOCResponseObject(R"({"code":402})", nullptr, std::nullopt, completion, "expired");
    PXMBaseNetwork::parseOCResponseObject(R"({"code":402})", nullptr, std::nullopt, completion, std::nullopt);
    EXPECT_TRUE(session.isLogin());
    EXPECT_TRUE(events.empty());
    PXMBaseNetwork::parseOCResponseObject(R"({"code":402})", nullptr, std::nullopt, completion, "current");
    EXPECT_FALSE(session.isLogin());
}

// The completion runs inside the call, but the alert is queued on the main loop. Two answers
// parsed in a row therefore give two completions and then, once the loop is drained, two alerts:
// they are not merged into one. The code counts whether it comes as the number 540 or the text
// "540".
TEST_F(PXMBaseNetworkTest, EveryRestrictedAnswerRunsTheAlertHandlerOnceAfterItsCompletion) {
    std::vector<std::string> events;
    PXMBaseNetwork::setAccountRestrictedHandler([&] { events.push_back("alert"); });
    auto completion = [&](const PXMResponseResult& result) {
        events.push_back("completion " + std::to_string(result.responseCode()));
    };

    PXMBaseNetwork::parseOCResponseObject(R"({"code":540})", nullptr, std::nullopt, completion);
    PXMBaseNetwork::parseOCResponseObject(R"({"code":"540","msg":"Restricted"})", nullptr, std::nullopt, completion);
    EXPECT_EQ(events, (std::vector<std::string>{"completion 540", "completion 540"})) << "the alert waits for the loop";
    core::RunLoop::main().drain();
    EXPECT_EQ(events, (std::vector<std::string>{"completion 540", "completion 540", "alert", "alert"}));

    events.clear();
    parse(R"({"code":541})");
    parse(R"({"code":200})");
    core::RunLoop::main().drain();
    EXPECT_TRUE(events.empty()) << "other codes show no alert";
}

// The dumped text shows the order as well as the values: the account is put in first and the
// caller's pairs follow. A caller's own accountId replaces the value, so "demo-1" wins over
// "live-7", and a null parameter value leaves just the account.
TEST_F(PXMBaseNetworkTest, AccountBoundParametersStartWithTheCurrentAccountAndTheCallerWins) {
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("live-7"), std::nullopt);
    EXPECT_EQ(PXMBaseNetwork::assembleAccountWithParms(Json{{"symbol", "EURUSD"}}).dump(),
              R"({"accountId":"live-7","symbol":"EURUSD"})");
    EXPECT_EQ(PXMBaseNetwork::assembleAccountWithParms(Json{{"accountId", "demo-1"}}).dump(),
              R"({"accountId":"demo-1"})");
    EXPECT_EQ(PXMBaseNetwork::assembleAccountWithParms(nullptr).dump(), R"({"accountId":"live-7"})");

    PXMMetaTraderACTManager::shardManager().reset();
    EXPECT_EQ(PXMBaseNetwork::assembleAccountWithParms(Json{{"symbol", "EURUSD"}}).dump(), R"({"symbol":"EURUSD"})")
        << "no account, no empty id";
}

// The counterpart of parse(): off the main thread the completion is queued instead of run. The
// worker is joined before the flags are read and the completion sets them during the drain, on
// this thread, so plain bools are enough.
TEST_F(PXMBaseNetworkTest, AnswerReadOffTheMainThreadCompletesOnIt) {
    bool completedOnMain = false;
    bool completed = false;
    std::thread worker([&] {
        PXMBaseNetwork::parseOCResponseObject(R"({"code":200})", nullptr, std::nullopt, [&](const PXMResponseResult&) {
            completedOnMain = core::RunLoop::main().isMainThread();
            completed = true;
        });
    });
    worker.join();
    EXPECT_FALSE(completed);
    core::RunLoop::main().drain();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(completedOnMain);
}

}  // namespace
