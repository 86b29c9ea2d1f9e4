/*
 * Sends requests through PXMBaseNetwork to the test broker and checks which code, message and data
 * the completion receives. A test usually scripts the broker's answer for one method and path,
 * sends, and then waits until the completion has filled an optional. Two outcomes are kept apart:
 * an answer that cannot be used ends as code 500 with the localized Net_Error text, while a
 * readable envelope keeps the code and message of the server. The time-out test moves the clock by
 * hand, so it needs no real waiting.
 */
#include "IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMUserManager.h"

#include "Info/BundleEx.h"
#include "Request/Manager/PXMNetworkRequestManager.h"
#include "Request/PXMBaseNetwork.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

class EnvelopeIntegrationTest : public IntegrationBrokerTest {
protected:
    // Sends method to path through the request entry; the result arrives later.
    void send(const std::string& method, const std::string& path, std::optional<PXMResponseResult>& result,
              const std::function<void()>& onCompletion = {}) {
        // The completion keeps a reference to result, so the caller's optional has to live until
        // the answer has come. Requests sent through here carry orderId 7: the order test reads it
        // back at the broker, and the log test checks that it stays out of the line.
        PXMBaseNetwork::requestDataFromUrl(PXMBaseNetwork::urlWithSuffixPath(path), {{"orderId", "7"}}, method, nullptr,
                                           [&result, onCompletion](const PXMResponseResult& answer) {
                                               // The result is stored before the hook runs, so a
                                               // hook may already read it.
                                               result = answer;
                                               if (onCompletion) onCompletion();
                                           });
    }
    // Makes the asynchronous send look like a plain call. The optional is new for each call, so an
    // earlier answer cannot end the wait.
    PXMResponseResult request(const std::string& method, const std::string& path) {
        std::optional<PXMResponseResult> result;
        send(method, path, result);
        waitFor([&] { return result.has_value(); });
        return *result;
    }

    // Looked up at the time of the call, so the comparison follows the language in use instead of
    // a fixed text.
    static std::string netError() { return BundleEx::mainBundle().localizedStringForKey("Net_Error"); }
};

TEST_F(EnvelopeIntegrationTest, EveryKindOfFailureEndsAsTheLocalFailure) {
    struct Case {
        const char* name;
        TestAnswer answer;
    };
    // The cases fail at different points: a body that does not parse, valid JSON that is no
    // object, a bad HTTP status and an empty body. The third carries a well-formed envelope with
    // code 200 under HTTP status 502; expecting 500 shows that the HTTP status outweighs the
    // envelope.
    const std::vector<Case> cases = {
        {"answer that is not JSON", TestAnswer::text(200, "<html>maintenance</html>")},
        {"JSON list", TestAnswer::json("[1,2,3]")},
        {"HTTP error with an envelope", {502, {{"Content-Type", "application/json"}}, R"({"code":200,"msg":"ok"})"}},
        {"empty answer", TestAnswer::json("")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A later registration for the same method and path takes over from the one before, so
        // every round gets its own answer. The handler refers to testCase, which is enough because
        // the request ends within the round.
        broker().on("PUT", "/trade/order/close", [&](const TestBrokerRequest&) { return testCase.answer; });
        const auto result = request("PUT", "/trade/order/close");
        EXPECT_EQ(result.responseCode(), 500);
        EXPECT_EQ(result.responseMessage(), netError());
        EXPECT_FALSE(result.hasData());
    }
}

// One line per request, under the request layer's switch, without the
// parameters; the line is written off the main thread.
TEST_F(EnvelopeIntegrationTest, EachRequestIsLoggedOnceWithoutItsParameters) {
    // The sink runs on a worker while the test polls from the main thread, so both sides reach
    // lines only under this mutex.
    std::mutex mutex;
    std::vector<std::string> lines;
    core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view message) {
        const std::lock_guard lock(mutex);
        // Other requests may log as well, so only lines naming this path are kept. The message is
        // a view, and emplace_back copies it into a string that outlasts the call.
        if (message.find("/front/common/update") != std::string_view::npos) lines.emplace_back(message);
    });
    // Hands out a copy made under the lock, so the checks below can read it without holding the
    // mutex.
    const auto logged = [&] {
        const std::lock_guard lock(mutex);
        return lines;
    };
    auto& manager = PXMNetworkRequestManager::sharedInstance();
    // A request with logging off, then one with it on: the workers take lines
    // in the order they were handed over, so once the second request's line
    // is there, a line of the first would have come before it.
    manager.logEnable(false);
    EXPECT_EQ(request("GET", "/front/common/update").responseCode(), 200);
    manager.logEnable(true);
    EXPECT_EQ(request("GET", "/front/common/update").responseCode(), 200);
    // The answer can arrive before the worker has written the line, so the test waits for the line
    // itself.
    waitFor([&] { return !logged().empty(); });
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().front().find("orderId"), std::string::npos) << logged().front();
    EXPECT_NE(logged().front().find("GET "), std::string::npos) << logged().front();
    // The sink refers to mutex and lines, which end with this test, so it has to be taken out
    // first.
    core::Log::setSink({});
}

TEST_F(EnvelopeIntegrationTest, UnknownPathAndRefusedConnectionAreLocalFailuresToo) {
    EXPECT_EQ(request("GET", "/no/such/endpoint").responseCode(), 500);

    std::optional<PXMResponseResult> result;
    // A full address instead of urlWithSuffixPath, so the request does not go to the broker.
    // Nothing is expected to listen on port 1, and the connection fails before there is any HTTP
    // answer.
    PXMBaseNetwork::requestDataFromUrl("http://127.0.0.1:1/front/common/start", Json::object(), "PUT", nullptr,
                                       [&](const PXMResponseResult& answer) { result = answer; });
    waitFor([&] { return result.has_value(); });
    EXPECT_EQ(result->responseCode(), 500);
}

TEST_F(EnvelopeIntegrationTest, SlowAnswerArrivesWithinTheTimeOutAndFailsBeyondIt) {
    broker().on("GET", "/front/common/update", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"currentVersion", "2.0.0"}}, 29'000);
    });
    std::optional<PXMResponseResult> inTime;
    send("GET", "/front/common/update", inTime);
    // The clock may move only once the broker has the request; moved earlier, the time would pass
    // before the delay of the answer had begun.
    waitFor([&] { return broker().lastRequest("/front/common/update") != nullptr; });
    advance(29'000);
    waitFor([&] { return inTime.has_value(); });
    EXPECT_EQ(inTime->responseCode(), 200);

    broker().on("GET", "/front/common/update",
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", nullptr, 31'000); });
    // lastRequest would already find the first request on this path, so the second one is
    // recognised by the growing count.
    const std::size_t before = broker().requests().size();
    std::optional<PXMResponseResult> tooLate;
    send("GET", "/front/common/update", tooLate);
    waitFor([&] { return broker().requests().size() > before; });
    // Brackets the limit to the millisecond: nothing at 29,999 ms, failure at 30,000 ms. The
    // answer is due only at 31,000 ms, so it cannot be what completes the request.
    advance(29'999);
    core::RunLoop::main().drain();
    EXPECT_FALSE(tooLate.has_value());
    advance(1);
    waitFor([&] { return tooLate.has_value(); });
    EXPECT_EQ(tooLate->responseCode(), 500);
    EXPECT_EQ(tooLate->responseMessage(), netError());
}

TEST_F(EnvelopeIntegrationTest, CodeAsTextAndServerCodesReachTheCallerUnchanged) {
    broker().on("POST", "/trade/order/open", [](const TestBrokerRequest& request) {
        EXPECT_EQ(request.parameter("orderId"), "7");
        // The code is a JSON string here, and the caller still has to get the number 200.
        return TestAnswer::json(R"({"code":"200","msg":"done","data":{"ticket":1}})");
    });
    const auto ok = request("POST", "/trade/order/open");
    EXPECT_EQ(ok.responseCode(), 200);
    EXPECT_EQ(ok.responseMessage(), "done");

    broker().on("POST", "/trade/order/open",
                [](const TestBrokerRequest&) { return TestBroker::envelope(1003, "Market closed"); });
    const auto refused = request("POST", "/trade/order/open");
    EXPECT_EQ(refused.responseCode(), 1003);
    EXPECT_EQ(refused.responseMessage(), "Market closed");
}

TEST_F(EnvelopeIntegrationTest, ExpiredSignInSignsOutBeforeTheCallerHearsOfIt) {
    auto& session = PXMUserManager::sharedManager();
    session.updateToken(broker().users().issueToken());
    // The sign-in is complete before the observer and the 402 answer are set up, so events holds
    // only what the expired session causes.
    waitFor([&] { return session.user() != nullptr; });
    std::vector<std::string> events;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [&](const core::Notification&) { events.push_back("sign-out"); });
    broker().on("GET", "/user/info", [](const TestBrokerRequest&) { return TestBroker::envelope(402, "Signed out"); });
    std::optional<PXMResponseResult> result;
    // The hook looks at the session at the moment of completion. If the sign-out came later, the
    // entry would read "completion, signed in" and the comparison of events would fail.
    send("GET", "/user/info", result,
         [&] { events.push_back(session.isLogin() ? "completion, signed in" : "completion"); });
    waitFor([&] { return result.has_value(); });
    EXPECT_EQ(result->responseCode(), 402);
    EXPECT_EQ(result->responseMessage(), "Signed out");
    EXPECT_EQ(events, (std::vector<std::string>{"sign-out", "completion"}));
    EXPECT_FALSE(session.isLogin());
}

TEST_F(EnvelopeIntegrationTest, EachRestrictedAccountAnswerAsksForItsAlert) {
    int alerts = 0;
    PXMBaseNetwork::setAccountRestrictedHandler([&] { ++alerts; });
    broker().on("GET", "/trade/account",
                [](const TestBrokerRequest&) { return TestBroker::envelope(540, "Restricted"); });

    // Both requests are under way together, so a count of two shows that restricted answers close
    // to each other are not merged into one alert.
    std::optional<PXMResponseResult> first;
    std::optional<PXMResponseResult> second;
    send("GET", "/trade/account", first);
    send("GET", "/trade/account", second);
    waitFor([&] { return first.has_value() && second.has_value(); });
    // Runs what is still queued on the main loop, so a late or surplus handler call is counted
    // too.
    core::RunLoop::main().drain();
    EXPECT_EQ(first->responseCode(), 540);
    EXPECT_EQ(second->responseCode(), 540);
    EXPECT_EQ(alerts, 2);
}

TEST_F(EnvelopeIntegrationTest, BrokerRefusesAPutWhoseBodyIsNotEnciphered) {
    std::optional<PXMResponseResult> result;
    PXMBaseNetwork::requestDataFromUrl(
        PXMBaseNetwork::urlWithSuffixPath("/front/common/start"), {{"a", "1"}}, PXMBaseNetwork::generateRequestHeader(),
        "PUT", nullptr, PXMBaseNetwork::kEncryptNone, [&](const PXMResponseResult& answer) { result = answer; });
    waitFor([&] { return result.has_value(); });
    // 400 is the broker's refusal; a local failure would give 500, so the request did reach the
    // broker.
    EXPECT_EQ(result->responseCode(), 400);
}

}  // namespace
