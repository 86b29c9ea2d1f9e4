#pragma once

#include "net/HttpRequest.h"

#include <cstdint>
#include <string>

// What the test server answers to a request.
struct TestAnswer {
    int status = 200;
    net::HttpHeaders headers;
    std::string body;
    // The answer leaves this many milliseconds of the run loop's clock after the request came in.
    int64_t delayMs = 0;
    // The request is held open and never answered.
    bool never = false;

    static TestAnswer text(int status, std::string body) { return {status, {}, std::move(body)}; }
    static TestAnswer json(std::string body) {
        return {200, {{"Content-Type", "application/json"}}, std::move(body)};
    }
    static TestAnswer delayed(int64_t delayMs, std::string body) { return {200, {}, std::move(body), delayMs}; }
    static TestAnswer none() { return {0, {}, {}, 0, true}; }
};
