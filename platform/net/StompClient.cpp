/*
 * Speaks STOMP 1.2 as a client over one WebSocket. connect() opens the socket, and once it is open
 * CONNECT goes out; incoming text runs through received(), the decoder and handle(), which
 * completes the attempt, calls a subscription's handler or ends the connection. A client serves
 * one connection: state_ moves from Idle towards Closed and never returns to Idle. The end of a
 * connection arrives in closed(), which clears up, completes a pending attempt and then tells the
 * delegate.
 */
#include "net/StompClient.h"

#include "net/StompSubscription.h"
#include "net/WebSocket.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/Url.h"
#include "core/WeakSelf.h"

#include <algorithm>
#include <charconv>

namespace net {

namespace {

constexpr const char* kLogTag = "stomp";

// The value of the first header called name; nothing when there is none.
const std::string* findHeader(const StompClient::Headers& headers, std::string_view name) {
    const auto found =
        std::find_if(headers.begin(), headers.end(), [name](const auto& header) { return header.first == name; });
    return found == headers.end() ? nullptr : &found->second;
}

// The whole text must be a number from 0 up to the int64_t limit: "", "-1", "10s" and " 500" with
// its space give nothing.
std::optional<int64_t> parseMs(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A shorter interval stays as it is: cut, it would become 0 and stop the beats.
int64_t wholeSeconds(int64_t ms) { return ms < 1000 ? ms : ms / 1000 * 1000; }

struct HeartBeatPair {
    int64_t first = 0;
    int64_t second = 0;
};

// "x,y" in milliseconds; anything else is "0,0".
HeartBeatPair heartBeatPair(const std::optional<std::string>& header) {
    if (!header) return {};
    const std::size_t comma = header->find(',');
    if (comma == std::string::npos) return {};
    // Both halves must parse: in "5000, 5000" the space before the second number makes the whole
    // header count as "0,0".
    const auto first = parseMs(std::string_view(*header).substr(0, comma));
    const auto second = parseMs(std::string_view(*header).substr(comma + 1));
    if (!first || !second) return {};
    return {*first, *second};
}

// One direction of the beats: the sender's offer against the receiver's wish.
int64_t agreedInterval(int64_t offered, int64_t wanted) {
    if (offered == 0 || wanted == 0) return 0;
    // The slower of the two wins, cut to whole seconds: 2500 offered and 1800 wanted give 2000.
    return wholeSeconds(std::max(offered, wanted));
}

}  // namespace

// Crosses the two headers, as each lists what its side sends, then what it wants to receive.
// Client "10000,10000" and server "0,4500" give 10000 for the client's beats, the larger of 10000
// and 4500, and 0 for the server's, which offers none.
StompClient::HeartBeat StompClient::heartBeatIntervals(const std::optional<std::string>& clientHeader,
                                                       const std::optional<std::string>& serverHeader) {
    const HeartBeatPair client = heartBeatPair(clientHeader);
    const HeartBeatPair server = heartBeatPair(serverHeader);
    return {agreedInterval(client.first, server.second), agreedInterval(server.first, client.second)};
}

std::shared_ptr<StompClient> StompClient::create(std::string url, Headers handshakeHeaders) {
    return std::shared_ptr<StompClient>(new StompClient(std::move(url), std::move(handshakeHeaders)));
}

StompClient::StompClient(std::string url, Headers handshakeHeaders)
    : url_(std::move(url)), handshakeHeaders_(std::move(handshakeHeaders)), unreadFrames_(kLogTag) {}

// The timers' callbacks hold a raw this. Neither the completion nor the delegate hears of a
// destroyed client.
StompClient::~StompClient() { stopTimers(); }

void StompClient::connect(const Headers& headers, ConnectCompletion completion) {
    // A second call, even after the connection has closed, does nothing, and its completion never
    // runs.
    if (state_ != State::Idle) return;
    state_ = State::Connecting;
    completion_ = std::move(completion);
    connectHeaders_ = headers;
    webSocket_ = WebSocket::create();
    webSocket_->setCoalescing(coalescing_);
    webSocket_->onOpen = core::weakCallback(this, [](StompClient& client, const std::string&) {
        client.lastReceivedMs_ = core::RunLoop::main().nowMs();
        client.sendFrame(client.connectFrame(client.connectHeaders_));
    });
    webSocket_->onMessage = core::weakCallback(this, [](StompClient& client, const std::string& text) {
        client.received(text);
    });
    webSocket_->onError = core::weakCallback(this, [](StompClient& client, const HttpError& error) {
        if (!client.failure_) client.failure_ = StompError{StompError::Kind::Transport, error.message};
    });
    webSocket_->onClose = core::weakCallback(this, [](StompClient& client, int code, const std::string& reason, bool) {
        auto error = client.failure_;
        // A close asked for through disconnect() is reported without an error, even if the
        // transport failed on the way.
        if (client.closingOnPurpose_) error.reset();
        else if (!error)
            error = StompError{StompError::Kind::Closed, "closed with " + std::to_string(code) + " " + reason};
        client.closed(std::move(error));
    });
    // Started before the socket opens, so the limit covers opening it as well as the wait for
    // CONNECTED.
    answerTimer_ = core::Timer::schedule(kConnectAnswerMs, false, weak_from_this(),
                                         [this](core::Timer&) { connectUnanswered(); });
    // A URL that cannot be opened fails later, through onError and onClose.
    webSocket_->connect(url_, handshakeHeaders_);
}

void StompClient::connectUnanswered() {
    if (state_ != State::Connecting) return;
    core::Log::warning(kLogTag, "no answer to CONNECT; closing");
    webSocket_.reset();
    closed(StompError{StompError::Kind::Silent, "no answer to CONNECT"});
}

StompFrame StompClient::connectFrame(const Headers& headers) const {
    StompFrame frame{"CONNECT", {{"accept-version", "1.2"}}, {}};
    // A default goes in only where the caller gave no header of that name: STOMP reads the first
    // of repeated headers, and the caller's come last.
    if (!findHeader(headers, "host")) {
        const auto url = core::Url::parse(url_);
        frame.headers.emplace_back("host", url && url->host() ? *url->host() : "");
    }
    if (!findHeader(headers, "heart-beat")) frame.headers.emplace_back("heart-beat", kClientHeartBeat);
    frame.headers.insert(frame.headers.end(), headers.begin(), headers.end());
    return frame;
}

// Must follow the same choice as connectFrame(), or the intervals would be worked out from an
// offer the server never got.
std::string StompClient::offeredHeartBeat() const {
    const std::string* own = findHeader(connectHeaders_, "heart-beat");
    return own ? *own : kClientHeartBeat;
}

void StompClient::sendFrame(const StompFrame& frame) {
    if (webSocket_) webSocket_->send(frame.encode());
}

void StompClient::received(const std::string& text) {
    // Any text counts as a sign of life, not just heart-beats, even if no frame can be read from
    // it.
    lastReceivedMs_ = core::RunLoop::main().nowMs();
    // A handler may close the connection; the frames after that are not read.
    const auto self = shared_from_this();
    for (auto& event : decoder_.feed(text)) {
        if (state_ == State::Closed) return;
        switch (event.kind) {
        case StompDecoder::Event::Kind::Frame: handle(std::move(event.frame)); break;
        case StompDecoder::Event::Kind::Dropped: unreadFrames_.warn("frame dropped", "frame dropped: " + event.reason); break;
        case StompDecoder::Event::Kind::HeartBeat: break;
        }
    }
}

void StompClient::handle(StompFrame frame) {
    if (frame.command == "CONNECTED" && state_ == State::Connecting) {
        connectedWith(frame);
        return;
    }
    if (frame.command == "MESSAGE" && state_ == State::Connected) {
        const auto subscription = frame.header("subscription");
        const auto handler = subscription ? handlers_.find(*subscription) : handlers_.end();
        // A message already on its way when its subscription ended finds no handler; it is dropped
        // without a log entry.
        if (handler == handlers_.end()) return;
        // The handler may unsubscribe itself while it runs.
        const MessageHandler run = handler->second;
        run(frame);
        return;
    }
    if (frame.command == "ERROR") {
        const std::string message = frame.header("message").value_or("ERROR frame");
        core::Log::warning(kLogTag, "server error: " + message);
        const StompError error{StompError::Kind::Refused, message};
        // Goes before closed() so that the completion gets the ERROR frame itself; closed() would
        // pass none, and now finds no completion left to run.
        if (state_ == State::Connecting) completeAttempt(frame, error);
        // An ERROR ends the connection: the server closes it, and nothing it
        // could still send counts, so it ends here at once.
        webSocket_.reset();
        closed(error);
        return;
    }
    if (frame.command != "RECEIPT") unreadFrames_.warn("frame ignored", "unexpected " + frame.command + " frame ignored");
}

void StompClient::connectedWith(const StompFrame& frame) {
    // The state and the timers are set before the completion runs: it may subscribe at once, which
    // needs Connected, or disconnect, which must find the timers to stop them.
    state_ = State::Connected;
    answerTimer_->invalidate();
    answerTimer_.reset();
    startHeartBeats(heartBeatIntervals(offeredHeartBeat(), frame.header("heart-beat")));
    completeAttempt(frame, std::nullopt);
}

void StompClient::completeAttempt(const std::optional<StompFrame>& frame, const std::optional<StompError>& error) {
    if (!completion_) return;
    // Moved out and cleared before the call, so it runs at most once even if it leads back here.
    const ConnectCompletion completion = std::move(completion_);
    completion_ = nullptr;
    completion(frame, error);
}

void StompClient::startHeartBeats(HeartBeat heartBeat) {
    heartBeat_ = heartBeat;
    const auto owner = weak_from_this();
    if (heartBeat.sendMs > 0) {
        sendTimer_ = core::Timer::schedule(heartBeat.sendMs, true, owner, [this](core::Timer&) {
            if (webSocket_) webSocket_->send("\n");
        });
    }
    // A server that sends no beats may stay quiet as long as it likes.
    if (heartBeat.expectMs > 0) {
        // Kept at 1 ms or more, since the division gives 0 for an interval shorter than
        // kChecksPerInterval.
        checkTimer_ = core::Timer::schedule(std::max<int64_t>(1, heartBeat.expectMs / kChecksPerInterval), true,
                                            owner, [this](core::Timer&) { checkServerActivity(); });
    }
}

void StompClient::stopTimers() {
    for (auto* timer : {&sendTimer_, &checkTimer_, &answerTimer_}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
}

// Half the interval is allowed on top, but no less than kLeastSilenceMarginMs: 20000 gives 30000
// as long as that least margin is 10000 or under.
int64_t StompClient::silenceLimitMs(int64_t expectMs) {
    return expectMs + std::max(kLeastSilenceMarginMs, expectMs / 2);
}

void StompClient::checkServerActivity() {
    if (!heartBeat_ || core::RunLoop::main().nowMs() - lastReceivedMs_ <= silenceLimitMs(heartBeat_->expectMs)) return;
    core::Log::warning(kLogTag, "server silent beyond its heart-beat; closing");
    // Dropping the socket ends it without waiting for a closing handshake a
    // silent server would never answer.
    webSocket_.reset();
    closed(StompError{StompError::Kind::Silent, "no heart-beat from the server"});
}

std::shared_ptr<StompSubscription> StompClient::subscribe(const std::string& destination, const Headers& headers,
                                                          MessageHandler handler) {
    if (state_ != State::Connected) return nullptr;
    const std::string identifier = "sub-" + std::to_string(nextSubscription_++);
    StompFrame frame{"SUBSCRIBE", {{"id", identifier}, {"destination", destination}}, {}};
    frame.headers.insert(frame.headers.end(), headers.begin(), headers.end());
    // Registered before the frame goes out, so that the first message finds its handler.
    handlers_[identifier] = std::move(handler);
    sendFrame(frame);
    return std::make_shared<StompSubscription>(identifier, weak_from_this());
}

void StompClient::unsubscribe(const std::string& identifier) {
    // Erasing doubles as the check: a repeated call finds nothing and sends no second UNSUBSCRIBE.
    if (state_ != State::Connected || handlers_.erase(identifier) == 0) return;
    sendFrame(StompFrame{"UNSUBSCRIBE", {{"id", identifier}}, {}});
}

bool StompClient::send(const std::string& destination, const Headers& headers, const std::string& body) {
    if (state_ != State::Connected) return false;
    StompFrame frame{"SEND", {{"destination", destination}}, body};
    frame.headers.insert(frame.headers.end(), headers.begin(), headers.end());
    sendFrame(frame);
    return true;
}

void StompClient::disconnect() {
    if (state_ == State::Connected) sendFrame(StompFrame{"DISCONNECT", {}, {}});
    handlers_.clear();
    stopTimers();
    // Dropped without being called: an attempt ended by disconnect() gets no completion.
    completion_ = nullptr;
    closingOnPurpose_ = true;
    state_ = State::Closed;
    // The socket is kept until its onClose, whose call of closed() then tells the delegate; with
    // no socket, the delegate is not told.
    if (webSocket_) webSocket_->close();
}

void StompClient::closed(std::optional<StompError> error) {
    // Closed with a socket still held is what disconnect() leaves behind, and must go on to the
    // delegate; without a socket, nothing is left to end.
    if (state_ == State::Closed && !webSocket_) return;
    // The completion or the delegate may drop the last outside reference to this client.
    const auto self = shared_from_this();
    state_ = State::Closed;
    handlers_.clear();
    stopTimers();
    decoder_.reset();
    webSocket_.reset();
    completeAttempt(std::nullopt, error);
    if (const auto delegate = delegate_.lock()) delegate->websocketDidDisconnect(error);
}

}  // namespace net
