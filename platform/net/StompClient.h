#pragma once

#include "net/HttpRequest.h"
#include "net/StompDecoder.h"
#include "net/StompError.h"
#include "net/StompFrame.h"
#include "net/WebSocketInbox.h"

#include "core/WarningThrottle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace core {
class Timer;
}

namespace net {

class StompSubscription;
class WebSocket;

// What a StompClient reports when its WebSocket has closed.
class StompClientDelegate {
public:
    virtual ~StompClientDelegate() = default;
    // After the connect completion when the close ended an attempt. error is
    // empty when this side closed on purpose.
    virtual void websocketDidDisconnect(const std::optional<StompError>& error) = 0;
};

// A STOMP 1.2 client over one WebSocket; one client per connection attempt.
// It opens the WebSocket, sends CONNECT with "accept-version" "1.2", the URL's
// host and "heart-beat" "5000,10000" (extra headers may replace the last two),
// routes MESSAGE frames to the handler of their subscription, keeps the
// heart-beats agreed in CONNECTED on the run loop's clock, and closes when a
// server that promised beats falls silent beyond the interval and a margin
// for late beats (silenceLimitMs), looked at four times an interval: a dead
// feed is noticed soon after its first missing beat, a 1 s one within 2.25 s.
// An attempt the server has not answered with CONNECTED (or ERROR) within
// kConnectAnswerMs of its start ends as a silent server does: a link that
// carries nothing would otherwise hold the attempt for ever.
// Frames it cannot read are logged with the reason (throttled) and dropped
// alone; an ERROR frame ends the connection at once. Everything is reported on
// the main thread. Main thread only.
class StompClient : public std::enable_shared_from_this<StompClient> {
public:
    using Headers = HttpHeaders;
    // Once per attempt: CONNECTED (frame, no error), an ERROR frame before it
    // (frame, error), or the WebSocket's close before any (no frame, error).
    using ConnectCompletion = std::function<void(const std::optional<StompFrame>& frame,
                                                 const std::optional<StompError>& error)>;
    using MessageHandler = std::function<void(const StompFrame& message)>;

    static constexpr const char* kClientHeartBeat = "5000,10000";

    // The intervals agreed when this side offered "cx,cy" in CONNECT and the
    // server's CONNECTED said "sx,sy", as STOMP 1.2 has it: this side sends
    // every max(cx, sy) ms and expects the server every max(sx, cy) ms, but
    // not at all where either value of the pair is 0. Intervals of a second
    // or more are cut to whole seconds. A missing or unreadable header counts
    // as "0,0". 0 means no beats that way.
    struct HeartBeat {
        int64_t sendMs;
        int64_t expectMs;
        bool operator==(const HeartBeat&) const = default;
    };
    static HeartBeat heartBeatIntervals(const std::optional<std::string>& clientHeader,
                                        const std::optional<std::string>& serverHeader);
    // The silence after which a server expected every expectMs counts as
    // gone: the interval and half of it again, at least a second more.
    static int64_t silenceLimitMs(int64_t expectMs);
    static constexpr int64_t kLeastSilenceMarginMs = 1000;
    static constexpr int64_t kChecksPerInterval = 4;
    // From connect() to the server's answer, opening handshake included: the
    // interval this side asks the server's beats at.
    static constexpr int64_t kConnectAnswerMs = 10'000;

    // handshakeHeaders go with the WebSocket's opening handshake.
    static std::shared_ptr<StompClient> create(std::string url, Headers handshakeHeaders = {});
    ~StompClient();
    StompClient(const StompClient&) = delete;
    StompClient& operator=(const StompClient&) = delete;

    void setDelegate(std::weak_ptr<StompClientDelegate> delegate) { delegate_ = std::move(delegate); }
    // Which of the WebSocket's waiting messages a newer one may stand in for; set before connect().
    void setCoalescing(WebSocketInbox::Coalescing coalescing) { coalescing_ = std::move(coalescing); }

    // Opens the WebSocket and sends CONNECT with headers added; once only.
    void connect(const Headers& headers, ConnectCompletion completion);
    bool connected() const { return state_ == State::Connected; }

    // Sends SUBSCRIBE with "destination", an "id" "sub-N" unique on this
    // connection and headers; nothing when not connected.
    std::shared_ptr<StompSubscription> subscribe(const std::string& destination, const Headers& headers,
                                                 MessageHandler handler);
    // Sends UNSUBSCRIBE for id and forgets its handler; nothing when not connected.
    void unsubscribe(const std::string& identifier);
    // Sends a SEND frame; false when not connected.
    bool send(const std::string& destination, const Headers& headers, const std::string& body);
    // Sends DISCONNECT, forgets every handler, stops the heart-beats and closes.
    void disconnect();

    // The intervals in use while connected.
    const std::optional<HeartBeat>& heartBeat() const { return heartBeat_; }
    // When the server was last heard (the loop's clock, when its message
    // reached the main thread): what the silence check measures from.
    int64_t lastHeardMs() const { return lastReceivedMs_; }

private:
    enum class State { Idle, Connecting, Connected, Closed };

    StompClient(std::string url, Headers handshakeHeaders);
    StompFrame connectFrame(const Headers& headers) const;
    // The "heart-beat" this side offers: the extra headers' one, else its own.
    std::string offeredHeartBeat() const;
    void sendFrame(const StompFrame& frame);
    void received(const std::string& text);
    void handle(StompFrame frame);
    void connectedWith(const StompFrame& frame);
    void startHeartBeats(HeartBeat heartBeat);
    void stopTimers();
    void checkServerActivity();
    void connectUnanswered();
    void closed(std::optional<StompError> error);
    void completeAttempt(const std::optional<StompFrame>& frame, const std::optional<StompError>& error);

    std::string url_;
    Headers handshakeHeaders_;
    Headers connectHeaders_;
    std::shared_ptr<WebSocket> webSocket_;
    WebSocketInbox::Coalescing coalescing_;
    State state_ = State::Idle;
    ConnectCompletion completion_;
    std::weak_ptr<StompClientDelegate> delegate_;
    StompDecoder decoder_;
    std::map<std::string, MessageHandler> handlers_;
    uint64_t nextSubscription_ = 0;
    std::optional<StompError> failure_;
    bool closingOnPurpose_ = false;
    std::optional<HeartBeat> heartBeat_;
    std::shared_ptr<core::Timer> sendTimer_;
    std::shared_ptr<core::Timer> checkTimer_;
    std::shared_ptr<core::Timer> answerTimer_;
    int64_t lastReceivedMs_ = 0;
    core::WarningThrottle unreadFrames_;
};

}  // namespace net
