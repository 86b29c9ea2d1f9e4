/*
 * Keeps one STOMP connection open and shares its topic subscriptions among callers by counting
 * them. An attempt replaces the client, and its completion clears the old subscriptions, reports
 * the status and then runs the connect callback, where topics are subscribed afresh. A drop
 * reported by the client clears the list too and goes through reconnect(), which picks the next
 * delay and schedules another attempt. Application and network notifications feed the same
 * disconnect and reconnect paths. The client, the back-off delay, the connecting flag and the
 * subscription list are shared by all these paths without a lock, so they belong to the main
 * thread.
 */
#include "Util/Socket/PXMWebSocket.h"

#include "net/StompSubscription.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/window/Application.h"

#include <algorithm>

namespace {

constexpr const char* kWebSocketLogTag = "socket";
// The doubled delay above which the back-off starts again from its base.
constexpr double kBackOffRestartSeconds = 10;

// Header names only: a feed's extra headers could carry a credential.
std::string headerNames(const std::optional<PXMWebSocket::Headers>& headers) {
    // The opening brace counts as one character, so a size above 1 means a name is already there
    // and a comma is due. Absent or empty headers give "{}".
    std::string names = "{";
    if (headers) {
        for (const auto& [name, value] : *headers) names += (names.size() > 1 ? ", " : "") + name;
    }
    return names + "}";
}

}  // namespace

// Connecting and observing are kept out of the constructor because both hand out weak references
// to the socket, and these exist only once a shared_ptr owns it.
std::shared_ptr<PXMWebSocket> PXMWebSocket::initAndConnectWebSocket(std::string url, std::optional<Headers> headers,
                                                                    ConnectBlock connectBlock,
                                                                    net::WebSocketInbox::Coalescing coalescing) {
    auto socket = std::make_shared<PXMWebSocket>(Key{}, std::move(url), std::move(headers), std::move(connectBlock),
                                                 std::move(coalescing));
    socket->createAndConnectWebSocket();
    socket->observeLifecycle();
    return socket;
}

PXMWebSocket::PXMWebSocket(Key, std::string url, std::optional<Headers> headers, ConnectBlock connectBlock,
                           net::WebSocketInbox::Coalescing coalescing)
    : socketUrl_(std::move(url)),
      socketHeaderDic_(std::move(headers)),
      connectBlock_(std::move(connectBlock)),
      coalescing_(std::move(coalescing)) {}

// Closes the client directly rather than through disconnect(), so destruction does not run the
// status callback.
PXMWebSocket::~PXMWebSocket() {
    if (stompClient_) stompClient_->disconnect();
}

void PXMWebSocket::observeLifecycle() {
    auto& center = core::NotificationCenter::defaultCenter();
    const auto leave = core::weakCallback(this, [](PXMWebSocket& socket, const core::Notification&) {
        socket.p_handleAppEnterBackground();
    });
    // Leaving the foreground can post both notifications. They share one handler, which returns
    // early when the first has already closed the connection.
    observers_.push_back(center.addObserver(ui::Application::kWillResignActiveNotification, nullptr, leave));
    observers_.push_back(center.addObserver(ui::Application::kDidEnterBackgroundNotification, nullptr, leave));
    observers_.push_back(center.addObserver(
        ui::Application::kDidBecomeActiveNotification, nullptr,
        core::weakCallback(this, [](PXMWebSocket& socket, const core::Notification&) { socket.p_handleAppBecomeActive(); })));
    reachabilityObserver_ = net::Reachability::shared().addObserver(core::weakCallback(
        this, [](PXMWebSocket& socket, net::Reachability::Status status) { socket.p_handleReachlibityChange(status); }));
}

bool PXMWebSocket::connected() const { return stompClient_ && stompClient_->connected(); }

void PXMWebSocket::createAndConnectWebSocket() {
    // Several scheduled attempts may come due together; the first sets isConnecting_ and the
    // others stop here.
    if (connected() || isConnecting_) return;
    const Headers headers = socketHeaderDic_.value_or(Headers{});
    stompClient_ = net::StompClient::create(socketUrl_, headers);
    // The delegate and the coalescing rules are in place before connect(), so they hold for
    // whatever the new connection reports first.
    stompClient_->setDelegate(weak_from_this());
    stompClient_->setCoalescing(coalescing_);
    // Set before connect() so that a completion arriving during that call clears the flag last;
    // set afterwards, it would stay true and block later attempts.
    isConnecting_ = true;
    core::Log::info(kWebSocketLogTag, "----startConnect");
    // The attempt is tied to its own client: a late report of a replaced client changes nothing.
    stompClient_->connect(headers, [weak = weak_from_this(), client = std::weak_ptr(stompClient_)](
                                       const std::optional<net::StompFrame>& frame,
                                       const std::optional<net::StompError>& error) {
        const auto socket = weak.lock();
        if (socket && socket->stompClient_ == client.lock()) socket->attemptCompleted(frame, error);
    });
}

// Ends an attempt, good or bad. The order matters: old subscriptions go first, then the status
// callback runs, then the connect callback.
void PXMWebSocket::attemptCompleted(const std::optional<net::StompFrame>& frame,
                                    const std::optional<net::StompError>& error) {
    isConnecting_ = false;
    core::Log::info(kWebSocketLogTag, "---socket is connecting =完成");
    // Must come before connectBlock_, which subscribes the owner's topics; clearing the list later
    // would drop those new subscriptions.
    unSubscribeeAll();
    // Read once, before the callbacks, so that the status report, the log and the failure test
    // below agree even if a callback changes the connection.
    const bool isConnected = connected();
    if (onStatusChangeBlock_) onStatusChangeBlock_(isConnected, error);
    if (connectBlock_) connectBlock_(*this, frame, error);
    core::Log::info(kWebSocketLogTag, std::string("+++++socket Connected--") + (isConnected ? "成功" : "失败") +
                                 "-- CompletionBlock--->url=" + core::Log::redactedUrl(socketUrl_) +
                                 " \n header=" + headerNames(socketHeaderDic_));
    if (error || !isConnected) {
        core::Log::warning(kWebSocketLogTag, "======socket Connected Failed With Error---" + (error ? error->message : ""));
        return;
    }
    // Only a successful attempt gets a start time; websocketDidDisconnect measures from it how
    // long the connection lasted.
    connectedAtMs_ = core::RunLoop::main().nowMs();
}

void PXMWebSocket::reconnect() {
    // Returning before the doubling means that calls made while offline or connected do not
    // lengthen the delay.
    if (net::Reachability::shared().status() == net::Reachability::Status::NotReachable) return;
    if (connected()) return;
    reConnectTime_ *= 2;
    const auto delayMs = static_cast<int64_t>(reConnectTime_ * 1000);
    // The strong reference keeps the socket alive until the timer fires. Whether an attempt is
    // still needed is checked then, not now.
    core::dispatchAfter(delayMs, [socket = shared_from_this()] { socket->createAndConnectWebSocket(); });
    // Prepares the value the next call doubles. From 0 the delay is 0 and 1 is stored, then come
    // 2, 4 and 8 seconds; 16 exceeds the limit of 10, so 1 is stored again and the next delay is
    // 2.
    if (reConnectTime_ == 0 || reConnectTime_ > kBackOffRestartSeconds) reConnectTime_ = 1;
}

std::optional<std::string> PXMWebSocket::subscribeTo(const std::string& topic, MessageHandler handler) {
    return subscribeTo(topic, {}, std::move(handler));
}

std::optional<std::string> PXMWebSocket::subscribeTo(const std::string& topic, const Headers& headers,
                                                     MessageHandler handler) {
    // No request is queued for later: the caller gets no id and has to subscribe again from the
    // connect callback.
    if (!connected()) {
        reconnect();
        return std::nullopt;
    }
    // A topic already held only gains a count. The first caller's handler and headers stay in
    // force; those passed here are not used.
    if (auto* task = subTaskWithTopic(topic)) {
        task->reference();
        return task->taskIdentifer();
    }
    // The handler is wrapped with a weak reference, since a strong one would form a cycle from
    // socket to client to handler and the socket would never be released.
    auto subscription = stompClient_->subscribe(
        topic, headers, [weak = weak_from_this(), handler = std::move(handler)](const net::StompFrame& message) {
            const auto socket = weak.lock();
            if (socket && handler) handler(*socket, message.headers, message.body);
        });
    // A refused subscription leaves no entry, so the next call for this topic tries again instead
    // of counting up a dead one.
    if (!subscription) return std::nullopt;
    subTaskArray_.emplace_back(topic, std::move(subscription));
    core::Log::info(kWebSocketLogTag, "+++++subWithTopic=" + topic);
    return subTaskArray_.back().taskIdentifer();
}

void PXMWebSocket::unSubscribe(const std::string& identifier) {
    auto* task = identifier.empty() ? nullptr : subTaskWithTaskIdentifer(identifier);
    if (!task) return;
    // Each successful subscribeTo needs one matching call here. With two holders the count goes
    // from 2 to 1 and the topic stays; the second call brings it to 0 and unsubscribes.
    task->cancleReference();
    core::Log::info(kWebSocketLogTag, "-----unSub----Topic=>" + task->topic() + ";count=>" + std::to_string(task->count()) +
                                 ";identifer=" + identifier);
    if (task->count() > 0) return;
    if (task->stompSubTask()) task->stompSubTask()->unsubscribe();
    // Erasing invalidates the task pointer, so this comes last, after the log and the unsubscribe
    // have used it.
    std::erase_if(subTaskArray_, [&identifier](const PXMSubscribeTask& each) { return each.taskIdentifer() == identifier; });
}

void PXMWebSocket::unSubscribeeAll() {
    // Taken out first: an unsubscribe must not see the list it is emptying.
    const auto tasks = std::exchange(subTaskArray_, {});
    for (const auto& task : tasks) {
        if (task.stompSubTask()) task.stompSubTask()->unsubscribe();
    }
}

void PXMWebSocket::sendTo(const std::string& destination, const Headers& headers, const std::string& body) {
    // Without a client, as after disconnect(), the message is neither sent nor kept.
    if (stompClient_) stompClient_->send(destination, headers, body);
}

void PXMWebSocket::disconnect() {
    connectedAtMs_.reset();
    // Runs while the client still exists, so the unsubscribes come before the connection is
    // closed.
    unSubscribeeAll();
    if (stompClient_) {
        stompClient_->disconnect();
        // Dropping the client makes connected() false at once, which the status callback below and
        // any later subscribeTo rely on.
        stompClient_.reset();
    }
    isConnecting_ = false;
    if (onStatusChangeBlock_) onStatusChangeBlock_(false, std::nullopt);
}

void PXMWebSocket::websocketDidDisconnect(const std::optional<net::StompError>& error) {
    core::Log::info(kWebSocketLogTag, "-----socket didDisconnect--->" + (error ? error->message : std::string("(null)")));
    unSubscribeeAll();
    if (onStatusChangeBlock_) onStatusChangeBlock_(false, error);
    // No start time means no successful connection to judge, so the drop is not steady. A
    // connection made at 5,000 ms and lost at 15,000 ms lasted exactly the limit and counts as
    // steady.
    const bool steady = connectedAtMs_ && core::RunLoop::main().nowMs() - *connectedAtMs_ >= kSteadyConnectionMs;
    // Cleared so that a later failed attempt is not measured against this connection's start.
    connectedAtMs_.reset();
    // Zero makes the next attempt immediate. After a short-lived connection the value is kept, so
    // a stored 4 leads to a wait of 8 seconds.
    if (steady) reConnectTime_ = 0;
    reconnect();
}

void PXMWebSocket::p_handleAppEnterBackground() {
    if (!connected()) return;
    core::Log::info(kWebSocketLogTag, "-----socket will disconnect (app enter background or lock screen)");
    disconnect();
}

void PXMWebSocket::p_handleAppBecomeActive() {
    // Forgets the accumulated back-off, so the attempt is scheduled with no delay.
    reConnectTime_ = 0;
    reconnect();
}

void PXMWebSocket::p_handleReachlibityChange(net::Reachability::Status status) {
    const bool reachable =
        status == net::Reachability::Status::ReachableViaWiFi || status == net::Reachability::Status::ReachableViaCellular;
    if (reachable && !connected()) reconnect();
}

// The pointer refers into the vector and holds only until an entry is added or removed; callers
// must not keep it.
PXMSubscribeTask* PXMWebSocket::subTaskWithTopic(const std::string& topic) {
    const auto found = std::find_if(subTaskArray_.begin(), subTaskArray_.end(),
                                    [&topic](const PXMSubscribeTask& task) { return task.topic() == topic; });
    return found == subTaskArray_.end() ? nullptr : &*found;
}

PXMSubscribeTask* PXMWebSocket::subTaskWithTaskIdentifer(const std::string& identifier) {
    const auto found = std::find_if(subTaskArray_.begin(), subTaskArray_.end(), [&identifier](const PXMSubscribeTask& task) {
        return task.taskIdentifer() == identifier;
    });
    return found == subTaskArray_.end() ? nullptr : &*found;
}
