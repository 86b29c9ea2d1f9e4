#pragma once

#include <string>

namespace host {

// Why a navigation failed.
struct WebNavigationError {
    enum class Kind {
        // Stopped: by stopLoading, a newer load, or a navigation the policy cancelled.
        cancelled,
        // Nothing arrived within the request's timeout.
        timedOut,
        // The server's certificate did not pass the checks.
        tls,
        // No connection, an unknown host, and the like.
        network,
        other,
    };

    Kind kind = Kind::other;
    std::string url;
    // The engine's own description, for logs.
    std::string message;
};

}  // namespace host
