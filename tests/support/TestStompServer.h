#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {
class Timer;
}

class TestWebSocketConnection;
class TestWebSocketEndpoint;

// The server side of STOMP 1.2 on one WebSocket path of the test server: it
// answers CONNECT with CONNECTED (or a scripted ERROR), keeps the client's
// subscriptions, sends MESSAGE frames to the subscriptions a destination
// matches and the heart-beats it declared in CONNECTED (by default one every
// 10 s, wanting the client's every 5 s) on the run loop's clock.
// Its frame reading is its own, deliberately simple, so that a fault in the
// client's codec is not mirrored here.
//
// Faults for tests: raw text to every session (split, batched, malformed or
// oversized frames), silence (no heart-beats, no messages, no answer to a
// CONNECT; the connections stay open), an ERROR answer
// to CONNECT, and dropped connections.
class TestStompServer {
public:
    static constexpr int64_t kDefaultSendsMs = 10000;
    static constexpr int64_t kDefaultWantsMs = 5000;

    struct Frame {
        std::string command;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::optional<std::string> header(const std::string& name) const;
    };
    struct Subscription {
        std::string id;
        std::string destination;
    };
    using Matcher = std::function<bool(const std::string& destination)>;

    explicit TestStompServer(TestWebSocketEndpoint& endpoint);
    ~TestStompServer();
    TestStompServer(const TestStompServer&) = delete;
    TestStompServer& operator=(const TestStompServer&) = delete;

    // Back to a healthy server: no fault scripted, the default heart-beats, sessions kept.
    void reset();
    // What CONNECTED declares from the next session on: the server beats
    // every sendsMs (0: never) and wants the client's beats every wantsMs.
    void setHeartBeat(int64_t sendsMs, int64_t wantsMs);

    // The subscriptions of the connected sessions, in the order they came.
    std::vector<Subscription> subscriptions() const;
    // Sessions that sent CONNECT and are still open.
    std::size_t connectedSessions() const;
    // Every frame clients sent, in order, and how many heart-beats came.
    const std::vector<Frame>& receivedFrames() const { return received_; }
    int heartBeatsReceived() const { return heartBeatsReceived_; }

    // A MESSAGE with body to every subscription whose destination matches;
    // answers how many were sent. Nothing while silent.
    int publish(const Matcher& matches, const std::string& body);
    int publishTo(const std::string& destination, const std::string& body);
    // Called when a client subscribes; the market feed starts with it.
    void setSubscribeListener(std::function<void()> listener) { subscribeListener_ = std::move(listener); }

    // Text as it is, in one WebSocket message, to every connected session.
    void sendRaw(const std::string& text);
    // A MESSAGE frame on the wire for the session's subscription to destination.
    static std::string messageFrame(const std::string& subscriptionId, const std::string& destination,
                                    const std::string& body);
    // The id the first connected session uses for destination; "" when none.
    std::string subscriptionIdFor(const std::string& destination) const;

    void setSilent(bool silent) { silent_ = silent; }
    bool isSilent() const { return silent_; }
    // CONNECT is answered with an ERROR frame carrying message, then the close.
    void setConnectError(std::optional<std::string> message) { connectError_ = std::move(message); }
    // Ends every connection without a closing handshake.
    void dropConnections();

private:
    struct Session {
        std::string buffer;
        bool connected = false;
        std::vector<Subscription> subscriptions;
    };

    void received(TestWebSocketConnection& connection, const std::string& text);
    void handle(TestWebSocketConnection& connection, Session& session, Frame frame);
    void startHeartBeats();
    std::vector<std::pair<TestWebSocketConnection*, const Session*>> openSessions() const;

    TestWebSocketEndpoint& endpoint_;
    std::map<TestWebSocketConnection*, Session> sessions_;
    std::vector<Frame> received_;
    int heartBeatsReceived_ = 0;
    bool silent_ = false;
    std::optional<std::string> connectError_;
    int64_t sendsMs_ = kDefaultSendsMs;
    int64_t wantsMs_ = kDefaultWantsMs;
    std::shared_ptr<core::Timer> heartBeatTimer_;
    std::function<void()> subscribeListener_;
    uint64_t nextMessageId_ = 0;
};
