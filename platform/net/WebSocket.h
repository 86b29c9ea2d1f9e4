#pragma once

#include "net/HttpError.h"
#include "net/HttpRequest.h"
#include "net/WebSocketInbox.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net {

// A WebSocket client for text messages, on libsoup. The connection lives on a
// thread of its own, which reads whatever the server sends; every callback
// runs on the main thread, handed over through a WebSocketInbox a budget at
// a time, so that no stream of messages keeps the main loop from its other
// work. A socket connects once; each connect() ends with exactly one
// onClose. A failure (the connection could not be opened, or broke without a
// closing handshake) reports onError first and then onClose with code 1006 and
// clean false. A socket that is destroyed closes with 1001 and reports nothing.
// Keep-alive is left to the protocol above (STOMP heart-beats). Main thread only.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class State { Idle, Connecting, Open, Closing, Closed };

    static constexpr int kNormalClosure = 1000;
    static constexpr int kGoingAway = 1001;
    static constexpr int kAbnormalClosure = 1006;

    // The callbacks; set them before connect().
    std::function<void(const std::string& protocol)> onOpen;
    std::function<void(const std::string& text)> onMessage;
    std::function<void(int code, const std::string& reason, bool clean)> onClose;
    std::function<void(const HttpError& error)> onError;

    static std::shared_ptr<WebSocket> create();
    // Which waiting messages a newer one may stand in for; set before connect().
    void setCoalescing(WebSocketInbox::Coalescing coalescing) { coalescing_ = std::move(coalescing); }
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Opens a ws:// or wss:// URL, sending headers with the opening handshake
    // and offering protocols. Returns false, doing nothing, when the socket was
    // connected before.
    bool connect(const std::string& url, const HttpHeaders& headers = {},
                 const std::vector<std::string>& protocols = {});
    // Sends one text message; false unless the socket is open.
    bool send(const std::string& text);
    // Starts the closing handshake, or ends an attempt still connecting (which
    // reports Cancelled); onClose follows. False, doing nothing, when there is
    // nothing to close, or the code is not one an endpoint may send (1000-1003,
    // 1007-1014, 3000-4999), or the reason is not UTF-8 of at most 123 bytes.
    bool close(int code = kNormalClosure, const std::string& reason = {});

    State state() const { return state_; }
    // The sub-protocol the server chose; empty when none.
    const std::string& protocol() const { return protocol_; }

private:
    // The socket's thread, and the libsoup session and connection on it.
    struct Impl;

    WebSocket();
    void failSoon(HttpError error);
    void deliver(WebSocketInbox::Event& event);
    void opened();
    void connectFailed(const HttpError& error);
    void closed(int code, const std::string& reason);
    void reportFailure(const HttpError& error);
    void reportClose(int code, const std::string& reason, bool clean);

    std::unique_ptr<Impl> impl_;
    WebSocketInbox::Coalescing coalescing_;
    std::string url_;
    std::string protocol_;
    State state_ = State::Idle;
    bool errorReported_ = false;
};

}  // namespace net
