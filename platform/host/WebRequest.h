#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

// A page to load in a web view, with what the request carries beyond its
// address.
struct WebRequest {
    std::string url;
    // Extra HTTP header fields, in order (sent with http and https only).
    std::vector<std::pair<std::string, std::string>> headers;
    // Fetch afresh from the server rather than from any local cache.
    bool ignoresLocalCache = false;
    // Seconds to wait for the page to start arriving before the load fails
    // as timed out; 0 leaves it to the engine.
    double timeoutInterval = 0;
};

}  // namespace host
