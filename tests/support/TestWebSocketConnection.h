#pragma once

#include "support/RecordedRequest.h"

#include <functional>
#include <string>
#include <vector>

typedef struct _SoupWebsocketConnection SoupWebsocketConnection;

// One WebSocket connection that the test server accepted: what the client
// sent on it, and the server's side of it to send, close or drop.
class TestWebSocketConnection {
public:
    using MessageHandler = std::function<void(TestWebSocketConnection&, const std::string& text)>;

    // Takes a reference to connection; onMessage hears every text message after it is recorded.
    TestWebSocketConnection(SoupWebsocketConnection* connection, RecordedRequest handshake,
                            MessageHandler onMessage);
    ~TestWebSocketConnection();
    TestWebSocketConnection(const TestWebSocketConnection&) = delete;
    TestWebSocketConnection& operator=(const TestWebSocketConnection&) = delete;

    void send(const std::string& text);
    // Starts the closing handshake with code and reason.
    void close(int code, const std::string& reason = {});
    // Ends the connection without a closing handshake, as a failing network would.
    void drop();

    bool isOpen() const;
    bool isClosed() const;
    // The code of the client's close frame; 0 while none came.
    int closeCodeReceived() const;
    const std::vector<std::string>& received() const { return received_; }
    // The opening handshake as the client sent it.
    const RecordedRequest& handshake() const { return handshake_; }

private:
    static void onSoupMessage(SoupWebsocketConnection* connection, int type, void* bytes, void* self);

    SoupWebsocketConnection* connection_;
    RecordedRequest handshake_;
    MessageHandler onMessage_;
    std::vector<std::string> received_;
};
