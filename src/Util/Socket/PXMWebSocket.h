#pragma once

#include "Util/Socket/PXMSubscribeTask.h"

#include "core/NotificationCenter.h"
#include "net/Reachability.h"
#include "net/StompClient.h"

#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PXMWebSocketTestAccess;

// One long-lived STOMP connection to one URL, shared by the callers of a feed.
//
// Topics are counted: callers asking for the same topic get the same id, and
// the topic is unsubscribed when the last of them lets go. Every attempt,
// successful or not, ends in the owner's connect callback, where the owner
// subscribes its topics: the list of subscriptions is emptied whenever an
// attempt ends or the connection drops, so it only ever holds those of the
// current connection.
//
// A dropped connection is re-opened after 0, 2, 4, 8, 16, 2, 4 ... seconds
// (run-loop clock); a connection that stayed up kSteadyConnectionMs and the
// application becoming active start the sequence again, so that a server
// that ends every connection as soon as it is made (an oversize frame after
// each CONNECT) is tried no faster than one that refuses it. Leaving the foreground closes the connection,
// coming back re-opens it at once, and so does the network coming back.
//
// The feed owns the socket; a scheduled attempt keeps it alive until it has
// run. The STOMP client and its handlers refer back weakly, so releasing the
// socket disconnects at once. Main thread only.
class PXMWebSocket : public net::StompClientDelegate, public std::enable_shared_from_this<PXMWebSocket> {
    struct Key {};

public:
    // How long a connection must last before its drop is retried at once.
    static constexpr int64_t kSteadyConnectionMs = 10'000;
    using Headers = net::StompClient::Headers;
    // (socket, the CONNECTED or ERROR frame or none, error or none)
    using ConnectBlock = std::function<void(PXMWebSocket& socket, const std::optional<net::StompFrame>& frame,
                                            const std::optional<net::StompError>& error)>;
    // (socket, the MESSAGE frame's headers, its body)
    using MessageHandler = std::function<void(PXMWebSocket& socket, const Headers& headers, const std::string& body)>;
    using StatusChangeBlock = std::function<void(bool connected, const std::optional<net::StompError>& error)>;

    // Stores the three, starts the first attempt, then watches the
    // application's state and the network. headers go with the opening
    // handshake and the CONNECT frame. coalescing tells which messages still
    // waiting for the main thread a newer one may stand in for (none by default).
    static std::shared_ptr<PXMWebSocket> initAndConnectWebSocket(std::string url, std::optional<Headers> headers,
                                                                 ConnectBlock connectBlock,
                                                                 net::WebSocketInbox::Coalescing coalescing = {});
    ~PXMWebSocket() override;
    PXMWebSocket(const PXMWebSocket&) = delete;
    PXMWebSocket& operator=(const PXMWebSocket&) = delete;

    // The subscription id, or nothing when not connected (a reconnect then
    // starts, and the connect callback is where to subscribe again).
    std::optional<std::string> subscribeTo(const std::string& topic, MessageHandler handler);
    std::optional<std::string> subscribeTo(const std::string& topic, const Headers& headers, MessageHandler handler);
    // Lets go of one caller's hold; the last one unsubscribes. Unknown and empty ids change nothing.
    void unSubscribe(const std::string& identifier);
    // Unsubscribes every topic, whatever its count.
    void unSubscribeeAll();
    void sendTo(const std::string& destination, const Headers& headers, const std::string& body);
    // Closes the connection; nothing re-opens it until the network or the
    // application comes back, or a caller subscribes.
    void disconnect();
    // Schedules an attempt after the next back-off delay, unless connected or offline.
    void reconnect();
    // Starts an attempt now, unless one is under way or the connection is open.
    void createAndConnectWebSocket();
    bool connected() const;

    const std::string& socketUrl() const { return socketUrl_; }
    void setOnStatusChangeBlock(StatusChangeBlock block) { onStatusChangeBlock_ = std::move(block); }
    const std::vector<PXMSubscribeTask>& subTaskArray() const { return subTaskArray_; }

    // net::StompClientDelegate overrides:
    void websocketDidDisconnect(const std::optional<net::StompError>& error) override;

    void p_handleAppEnterBackground();
    void p_handleAppBecomeActive();
    void p_handleReachlibityChange(net::Reachability::Status status);

    PXMWebSocket(Key, std::string url, std::optional<Headers> headers, ConnectBlock connectBlock,
                 net::WebSocketInbox::Coalescing coalescing);

private:
    friend class PXMWebSocketTestAccess;

    void attemptCompleted(const std::optional<net::StompFrame>& frame, const std::optional<net::StompError>& error);
    void observeLifecycle();
    PXMSubscribeTask* subTaskWithTopic(const std::string& topic);
    PXMSubscribeTask* subTaskWithTaskIdentifer(const std::string& identifier);

    std::string socketUrl_;
    std::optional<Headers> socketHeaderDic_;
    StatusChangeBlock onStatusChangeBlock_;
    std::vector<PXMSubscribeTask> subTaskArray_;
    std::shared_ptr<net::StompClient> stompClient_;
    double reConnectTime_ = 0;
    // When the current connection was made (run-loop clock); none while there is none.
    std::optional<int64_t> connectedAtMs_;
    ConnectBlock connectBlock_;
    net::WebSocketInbox::Coalescing coalescing_;
    bool isConnecting_ = false;
    std::vector<core::NotificationCenter::Token> observers_;
    net::Reachability::ObserverToken reachabilityObserver_;
};
