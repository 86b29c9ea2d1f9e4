#pragma once

#include "support/TestBroker.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The standalone broker's control endpoint PUT /test/answer, through which a
// journey makes one of the broker's paths fail and later answer again as it
// does of itself. Its body is JSON: {"method", "path", "code", "message"}
// answers the envelope's code and message, {"method", "path", "status"} that
// HTTP status with no envelope, {"method", "path", "restore": true} the
// path's own answer again. A "delayMs" (1 to 120000) with code or status, or
// alone for the path's own answer, holds that answer so long before it leaves,
// while the broker answers other requests. It answers 204 when done, 400 to a
// body it cannot read and 404 for a path the broker does not serve. The body is read as it
// came, neither enciphered nor recorded among the broker's requests.
class TestBrokerAnswerScript {
public:
    static constexpr const char* kPath = "/test/answer";

    explicit TestBrokerAnswerScript(TestBroker& broker);
    TestBrokerAnswerScript(const TestBrokerAnswerScript&) = delete;
    TestBrokerAnswerScript& operator=(const TestBrokerAnswerScript&) = delete;

private:
    TestAnswer script(const std::string& body);
    // answer, held delayMs longer before it leaves.
    static TestBroker::Handler late(TestBroker::Handler answer, int64_t delayMs);

    TestBroker& broker_;
    // Each scripted path's own handler, until it is restored.
    std::map<std::pair<std::string, std::string>, TestBroker::Handler> own_;
};
