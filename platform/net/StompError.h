#pragma once

#include <string>

namespace net {

// Why a STOMP connection attempt failed or a connection ended.
struct StompError {
    enum class Kind {
        Transport,  // the WebSocket could not be opened, or broke
        Refused,    // the server answered with an ERROR frame
        Closed,     // the WebSocket closed (by either side)
        Silent,     // the server sent nothing for longer than its heart-beat allows
    };
    Kind kind;
    std::string message;
};

}  // namespace net
