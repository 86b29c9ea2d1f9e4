/*
 * Lets a test swap the answer of a path the broker already serves and put it back later. Each
 * accepted order builds a handler, registers it over the current one and keeps the handler found
 * before the first order in own_. Restoring registers that kept handler again and drops the entry,
 * so the map holds the paths that are scripted right now. Every check comes before the
 * registration, so a refused order leaves the path answering as it did.
 */
#include "support/TestBrokerAnswerScript.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kDone = 204;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// The lowest and highest HTTP status a scripted failure may answer.
constexpr int kLowestStatus = 100;
constexpr int kHighestStatus = 599;

// The longest a scripted answer may be held, in milliseconds.
constexpr int64_t kLongestDelayMs = 120000;

}  // namespace

TestBrokerAnswerScript::TestBrokerAnswerScript(TestBroker& broker) : broker_(broker) {
    // The handler captures this, so the object has to live as long as the broker can receive
    // requests on kPath.
    broker_.onOutside("PUT", kPath, [this](const RecordedRequest& request) { return script(request.body); });
}

TestAnswer TestBrokerAnswerScript::script(const std::string& body) {
    // With exceptions turned off, malformed JSON parses to a discarded value, which is not an
    // object and so ends in the 400 below.
    const nlohmann::json order = nlohmann::json::parse(body, nullptr, false);
    if (!order.is_object() || !order.contains("method") || !order["method"].is_string() || !order.contains("path") ||
        !order["path"].is_string()) {
        return TestAnswer::text(kBadRequest, "expected {\"method\", \"path\"} and code, status, delayMs or restore");
    }
    const std::pair<std::string, std::string> key = {order["method"].get<std::string>(),
                                                     order["path"].get<std::string>()};
    const auto own = own_.find(key);
    // The handler serving now, which may be an earlier script's. It equals the path's own answer
    // just when own_ has no entry for the key.
    const TestBroker::Handler current = broker_.handler(key.first, key.second);
    if (!current) return TestAnswer::text(kNotFound, "the broker serves no " + key.first + " " + key.second);
    if (order.value("restore", false)) {
        // Restoring a path that was not scripted changes nothing and still answers 204.
        if (own != own_.end()) {
            broker_.on(key.first, key.second, own->second);
            own_.erase(own);
        }
        return TestAnswer::text(kDone, "");
    }
    // A lone delay starts from the kept answer, not the current one, so delays do not pile up: 500
    // and then 2000 hold the answer 2000 ms, not 2500.
    const TestBroker::Handler ownAnswer = own == own_.end() ? current : own->second;
    TestBroker::Handler answer;
    // A whole status wins over a code given with it.
    if (order.contains("status") && order["status"].is_number_integer()) {
        const int status = order["status"].get<int>();
        if (status < kLowestStatus || status > kHighestStatus) {
            return TestAnswer::text(kBadRequest, "status must be an HTTP status from 100 to 599");
        }
        answer = [status](const TestBrokerRequest&) { return TestAnswer::text(status, "Scripted failure"); };
    } else if (order.contains("code") && order["code"].is_number_integer()) {
        const int64_t code = order["code"].get<int64_t>();
        const std::string message = order.value("message", std::string());
        answer = [code, message](const TestBrokerRequest&) { return TestBroker::envelope(code, message); };
    } else if (order.contains("delayMs")) {
        answer = ownAnswer;
    } else {
        return TestAnswer::text(kBadRequest, "expected a whole code, a whole status, a delay or restore: true");
    }
    if (order.contains("delayMs")) {
        const nlohmann::json& delay = order["delayMs"];
        if (!delay.is_number_integer() || delay.get<int64_t>() < 1 || delay.get<int64_t>() > kLongestDelayMs) {
            return TestAnswer::text(kBadRequest, "delayMs must be a whole number of milliseconds from 1 to 120000");
        }
        answer = late(std::move(answer), delay.get<int64_t>());
    }
    // The path's own answer is kept once, whatever answers follow one another.
    if (own == own_.end()) own_.emplace(key, current);
    broker_.on(key.first, key.second, std::move(answer));
    return TestAnswer::text(kDone, "");
}

TestBroker::Handler TestBrokerAnswerScript::late(TestBroker::Handler answer, int64_t delayMs) {
    // The server holds a late answer on its run loop's timer, answering
    // every other request meanwhile.
    return [answer = std::move(answer), delayMs](const TestBrokerRequest& request) {
        // The answer is worked out when the request arrives and just its sending is put off.
        // Adding keeps a delay the handler set itself: 200 with 1000 more gives 1200.
        TestAnswer held = answer(request);
        held.delayMs += delayMs;
        return held;
    };
}
