#pragma once

// A quote as the feed's WebSocket carries it: a STOMP MESSAGE frame of the
// quote topic with the body, numbered id.
#include "net/StompFrame.h"

#include <string>

inline std::string benchQuoteFrame(int id, const std::string& body) {
    return net::StompFrame{
        "MESSAGE",
        {{"subscription", "sub-0"}, {"message-id", std::to_string(id)}, {"destination", "/topic/latest_quotation/*.*"}},
        body}
        .encode();
}
