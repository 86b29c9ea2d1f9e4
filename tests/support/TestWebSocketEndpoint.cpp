/*
 * Keeps each accepted connection and routes its text messages to one shared handler.
 */
#include "support/TestWebSocketEndpoint.h"

void TestWebSocketEndpoint::echoMessages() {
    handler_ = [](TestWebSocketConnection& connection, const std::string& text) { connection.send(text); };
}

void TestWebSocketEndpoint::accept(SoupWebsocketConnection* connection, RecordedRequest handshake) {
    connections_.push_back(std::make_unique<TestWebSocketConnection>(connection, std::move(handshake),
        [this](TestWebSocketConnection& accepted, const std::string& text) {
            // Looked up per message, so a handler set or cleared later also applies to connections
            // already accepted.
            if (handler_) handler_(accepted, text);
        }));
}
