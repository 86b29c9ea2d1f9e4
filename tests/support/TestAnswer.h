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
    // When positive, the body goes in chunks without a length: body again and
    // again until this many bytes went out, each chunk only once the one
    // before was written, so that the server sends no faster than the client reads.
    int64_t streamedBytes = 0;
    // The connection is closed at once, with no answer at all, as a line
    // that breaks after the request arrived.
    bool hangUp = false;

    static TestAnswer text(int status, std::string body) { return {status, {}, std::move(body)}; }
    static TestAnswer json(std::string body) {
        return {200, {{"Content-Type", "application/json"}}, std::move(body)};
    }
    static TestAnswer delayed(int64_t delayMs, std::string body) { return {200, {}, std::move(body), delayMs}; }
    static TestAnswer none() { return {0, {}, {}, 0, true}; }
    static TestAnswer hungUp() { return {0, {}, {}, 0, false, 0, true}; }
    // piece repeated in chunks up to totalBytes: as good as endless for a client with a limit.
    static TestAnswer streamed(std::string piece, int64_t totalBytes) {
        return {200, {}, std::move(piece), 0, false, totalBytes};
    }
    // A gzip-encoded body of a few kilobytes that decodes to decodedBytes zero bytes.
    static TestAnswer inflating(int64_t decodedBytes);
};
