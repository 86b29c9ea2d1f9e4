#pragma once

#include "Util/Socket/PXMMarketSocket.h"

#include <memory>
#include <string>

// A feed of a test's own instead of the process-wide one, and the message
// handlers of its two topics, for decoding cases that need no connection,
// and a way to end the process-wide feed's connection after a test.
class PXMMarketSocketTestAccess {
public:
    static std::shared_ptr<PXMMarketSocket> create() { return PXMMarketSocket::create(); }
    static void receiveQuotation(PXMMarketSocket& feed, const std::string& body) { feed.receivedQuotation(body); }
    static void receiveRate(PXMMarketSocket& feed, const std::string& body) { feed.receivedRate(body); }
    // Releases the feed's connection, which disconnects it for good, and its group.
    static void forgetConnection(PXMMarketSocket& feed) {
        feed.webSocket_.reset();
        feed.currentGroupId_.reset();
    }
};
