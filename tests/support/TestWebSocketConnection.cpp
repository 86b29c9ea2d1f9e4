/*
 * Wraps a libsoup WebSocket connection, recording each text message before passing it to the
 * handler given at construction. It holds its own reference to the connection from constructor to
 * destructor.
 */
#include "support/TestWebSocketConnection.h"

#include <libsoup/soup.h>

TestWebSocketConnection::TestWebSocketConnection(SoupWebsocketConnection* connection, RecordedRequest handshake,
                                                 MessageHandler onMessage)
    : connection_(SOUP_WEBSOCKET_CONNECTION(g_object_ref(connection))),
      handshake_(std::move(handshake)),
      onMessage_(std::move(onMessage)) {
    g_signal_connect(connection_, "message", G_CALLBACK(onSoupMessage), this);
}

TestWebSocketConnection::~TestWebSocketConnection() {
    // Must precede the unref: another holder may keep the connection alive, and its next message
    // would then call into a destroyed object.
    g_signal_handlers_disconnect_by_data(connection_, this);
    g_object_unref(connection_);
}

void TestWebSocketConnection::send(const std::string& text) {
    // Built with an explicit size, so NUL bytes inside text, such as the end of a STOMP frame, are
    // sent too.
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    soup_websocket_connection_send_message(connection_, SOUP_WEBSOCKET_DATA_TEXT, bytes);
    g_bytes_unref(bytes);
}

void TestWebSocketConnection::close(int code, const std::string& reason) {
    soup_websocket_connection_close(connection_, static_cast<gushort>(code), reason.c_str());
}

void TestWebSocketConnection::drop() {
    GIOStream* stream = soup_websocket_connection_get_io_stream(connection_);
    g_io_stream_close(stream, nullptr, nullptr);
}

bool TestWebSocketConnection::isOpen() const {
    // While a closing handshake is under way, both isOpen() and isClosed() are false.
    return soup_websocket_connection_get_state(connection_) == SOUP_WEBSOCKET_STATE_OPEN;
}

bool TestWebSocketConnection::isClosed() const {
    return soup_websocket_connection_get_state(connection_) == SOUP_WEBSOCKET_STATE_CLOSED;
}

int TestWebSocketConnection::closeCodeReceived() const { return soup_websocket_connection_get_close_code(connection_); }

void TestWebSocketConnection::onSoupMessage(SoupWebsocketConnection*, int type, void* bytes, void* self) {
    if (type != SOUP_WEBSOCKET_DATA_TEXT) return;
    auto* connection = static_cast<TestWebSocketConnection*>(self);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(static_cast<GBytes*>(bytes), &size));
    // GLib may return null data for an empty message; the "" keeps the string construction valid
    // with size 0.
    connection->received_.emplace_back(data ? data : "", size);
    if (connection->onMessage_) connection->onMessage_(*connection, connection->received_.back());
}
