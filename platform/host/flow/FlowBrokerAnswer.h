#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// What a journey has the test broker answer to one of its paths from now on:
// a failure in the envelope (code and message), an HTTP status with no
// envelope, or, with restore, its own answer again; with a delay, the answer
// (the failure, or else its own) leaves that many milliseconds late. The
// broker of a journey takes it at its control endpoint PUT /test/answer, as
// this JSON: {"method", "path", "code", "message"}, {"method", "path",
// "status"} or {"method", "path", "restore": true}, any but restore with
// "delayMs", or {"method", "path", "delayMs"} alone.
struct FlowBrokerAnswer {
    std::string method;
    std::string path;
    std::optional<int64_t> code;
    std::string message;
    std::optional<int> status;
    std::optional<int64_t> delayMs;
    bool restore = false;

    // The longest delay a journey may ask: longer than any wait of the
    // client's, shorter than a journey's whole run.
    static constexpr int64_t kLongestDelayMs = 120000;

    // The control endpoint's path on the broker, and the request's body.
    static constexpr const char* kControlPath = "/test/answer";
    std::string json() const;
    // "PUT /common/x answers code 500 "Busy" 6000 ms late", for reports.
    std::string description() const;
};

}  // namespace host
