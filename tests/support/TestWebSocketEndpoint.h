#pragma once

#include "support/TestWebSocketConnection.h"

#include <memory>
#include <string>
#include <vector>

// A WebSocket path of the test server and the connections it accepted, in order.
class TestWebSocketEndpoint {
public:
    using MessageHandler = TestWebSocketConnection::MessageHandler;

    // Answers every text message with the same text.
    void echoMessages();
    // Hears every text message on every connection, after it is recorded.
    void setMessageHandler(MessageHandler handler) { handler_ = std::move(handler); }

    // Called by the server for each connection it accepts on this path.
    void accept(SoupWebsocketConnection* connection, RecordedRequest handshake);

    const std::vector<std::unique_ptr<TestWebSocketConnection>>& connections() const { return connections_; }
    // The connection accepted last; there must be one.
    TestWebSocketConnection& lastConnection() const { return *connections_.back(); }

private:
    MessageHandler handler_;
    std::vector<std::unique_ptr<TestWebSocketConnection>> connections_;
};
