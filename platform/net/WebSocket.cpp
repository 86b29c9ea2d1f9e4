#include "net/WebSocket.h"

#include "net/HttpSyntax.h"

#include "core/Log.h"
#include "core/RunLoop.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include <pthread.h>

namespace net {

namespace {

// libsoup's default of 128 KiB would fail the connection on one large message
// (a long chat history); anything beyond this is not a message of ours.
constexpr guint64 kMaxIncomingMessageBytes = 16 * 1024 * 1024;

// A text message must be UTF-8, or the server fails the connection. NUL is
// valid UTF-8, though GLib's check stops at it, so each stretch between NULs is checked.
bool isUtf8(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\0', start), text.size());
        if (!g_utf8_validate_len(text.data() + start, end - start, nullptr)) return false;
        start = end + 1;
    }
    return true;
}

// A close frame holds at most 125 bytes, two of them the code.
constexpr size_t kMaxCloseReasonBytes = 123;

// 1004 is reserved; 1005, 1006 and 1015 describe a close locally and never go
// on the wire; 1016-2999 are kept for the protocol; 3000-4999 belong to
// libraries and applications.
bool isSendableCloseCode(int code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

std::optional<std::string> problemWithHandshake(const std::string& url, const HttpHeaders& headers,
                                                const std::vector<std::string>& protocols) {
    if (!HttpSyntax::areHeaders(headers)) return "A header has an invalid name or value";
    // Protocol names travel in a header too.
    if (!std::all_of(protocols.begin(), protocols.end(), HttpSyntax::isToken)) return "A protocol name is not a token";
    return HttpSyntax::problemWithUrl(url, {"ws", "wss"});
}

}  // namespace

// The socket's own thread: a GLib main context of its own, on which the
// libsoup session and connection live and every libsoup callback runs. What
// it hears goes into the inbox; what the main thread asks of it comes as
// work invoked on its context. Its libsoup objects are made and released on
// that thread only.
struct WebSocketThreadSide {
    explicit WebSocketThreadSide(std::shared_ptr<WebSocketInbox> events)
        : context(g_main_context_new()), loop(g_main_loop_new(context, FALSE)), inbox(std::move(events)) {}
    ~WebSocketThreadSide() {
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }
    WebSocketThreadSide(const WebSocketThreadSide&) = delete;
    WebSocketThreadSide& operator=(const WebSocketThreadSide&) = delete;

    void run(const std::string& url, const HttpHeaders& headers, const std::vector<std::string>& protocols);
    void start(const std::string& url, const HttpHeaders& headers, const std::vector<std::string>& protocols);
    void send(const std::string& text);
    void close(int code, const std::string& reason);
    void cancel() { g_cancellable_cancel(cancellable); }
    void stop();
    void release();
    void finish() { g_main_loop_quit(loop); }

    static void onConnected(GObject* session, GAsyncResult* result, void* side);
    static void onSoupMessage(SoupWebsocketConnection* connection, int type, void* bytes, void* side);
    static void onSoupError(SoupWebsocketConnection* connection, void* error, void* side);
    static void onSoupClosed(SoupWebsocketConnection* connection, void* side);

    GMainContext* context;
    GMainLoop* loop;
    std::shared_ptr<WebSocketInbox> inbox;
    SoupSession* session = nullptr;
    GCancellable* cancellable = nullptr;
    SoupMessage* handshake = nullptr;
    SoupWebsocketConnection* connection = nullptr;
    bool connecting = false;
    bool stopping = false;
};

namespace {

// Runs work on the socket's thread. The side outlives its thread (the
// WebSocket joins it first); work that comes after the thread has ended is
// let go with the side's context.
void onSocketThread(const std::shared_ptr<WebSocketThreadSide>& side, std::function<void(WebSocketThreadSide&)> work) {
    struct Call {
        WebSocketThreadSide* side;
        std::function<void(WebSocketThreadSide&)> work;
    };
    g_main_context_invoke_full(
        side->context, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* call = static_cast<Call*>(data);
            call->work(*call->side);
            return G_SOURCE_REMOVE;
        },
        new Call{side.get(), std::move(work)}, [](gpointer data) { delete static_cast<Call*>(data); });
}

WebSocketInbox::Event socketEvent(WebSocketInbox::Event::Kind kind, std::string text = {}) {
    WebSocketInbox::Event event;
    event.kind = kind;
    event.text = std::move(text);
    return event;
}

WebSocketInbox::Event socketFailure(WebSocketInbox::Event::Kind kind, HttpError error) {
    WebSocketInbox::Event event = socketEvent(kind);
    event.error = std::move(error);
    return event;
}

}  // namespace

void WebSocketThreadSide::run(const std::string& url, const HttpHeaders& headers,
                              const std::vector<std::string>& protocols) {
    // A name of its own, so that a profile or a debugger tells it from the main thread.
    pthread_setname_np(pthread_self(), "vexlin-socket");
    g_main_context_push_thread_default(context);
    session = soup_session_new();
    cancellable = g_cancellable_new();
    start(url, headers, protocols);
    g_main_loop_run(loop);
    release();
    g_main_context_pop_thread_default(context);
}

void WebSocketThreadSide::start(const std::string& url, const HttpHeaders& headers,
                                const std::vector<std::string>& protocols) {
    handshake = soup_message_new("GET", url.c_str());
    SoupMessageHeaders* requestHeaders = soup_message_get_request_headers(handshake);
    for (const auto& [name, value] : headers) soup_message_headers_append(requestHeaders, name.c_str(), value.c_str());
    std::vector<char*> protocolList;
    for (const auto& protocol : protocols) protocolList.push_back(const_cast<char*>(protocol.c_str()));
    protocolList.push_back(nullptr);
    connecting = true;
    soup_session_websocket_connect_async(session, handshake, nullptr,
                                         protocols.empty() ? nullptr : protocolList.data(), G_PRIORITY_DEFAULT,
                                         cancellable, onConnected, this);
}

void WebSocketThreadSide::send(const std::string& text) {
    if (!connection || soup_websocket_connection_get_state(connection) != SOUP_WEBSOCKET_STATE_OPEN) return;
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    soup_websocket_connection_send_message(connection, SOUP_WEBSOCKET_DATA_TEXT, bytes);
    g_bytes_unref(bytes);
}

void WebSocketThreadSide::close(int code, const std::string& reason) {
    if (!connection || soup_websocket_connection_get_state(connection) != SOUP_WEBSOCKET_STATE_OPEN) return;
    soup_websocket_connection_close(connection, static_cast<gushort>(code), reason.c_str());
}

void WebSocketThreadSide::stop() {
    stopping = true;
    g_cancellable_cancel(cancellable);
    if (connection) {
        g_signal_handlers_disconnect_by_data(connection, this);
        if (soup_websocket_connection_get_state(connection) == SOUP_WEBSOCKET_STATE_OPEN) {
            soup_websocket_connection_close(connection, WebSocket::kGoingAway, nullptr);
            // The closing frame goes out with what is ready now; nobody waits for the answer.
            for (int turn = 0; turn < 16 && g_main_context_pending(context); ++turn) {
                g_main_context_iteration(context, FALSE);
            }
        }
    }
    finish();
}

void WebSocketThreadSide::release() {
    g_cancellable_cancel(cancellable);
    // A cancelled handshake still reports once; its callback must run before the session goes.
    while (connecting) g_main_context_iteration(context, TRUE);
    if (connection) {
        g_signal_handlers_disconnect_by_data(connection, this);
        g_object_unref(connection);
        connection = nullptr;
    }
    if (handshake) g_object_unref(handshake);
    handshake = nullptr;
    g_object_unref(cancellable);
    cancellable = nullptr;
    g_object_unref(session);
    session = nullptr;
    // What the session let go of finishes here, not on a thread that no longer turns the loop.
    while (g_main_context_pending(context)) g_main_context_iteration(context, FALSE);
}

void WebSocketThreadSide::onConnected(GObject* session, GAsyncResult* result, void* data) {
    auto* side = static_cast<WebSocketThreadSide*>(data);
    side->connecting = false;
    GError* error = nullptr;
    SoupWebsocketConnection* connection = soup_session_websocket_connect_finish(SOUP_SESSION(session), result, &error);
    if (connection) {
        side->connection = connection;
        if (side->stopping) return;
        soup_websocket_connection_set_max_incoming_payload_size(connection, kMaxIncomingMessageBytes);
        g_signal_connect(connection, "message", G_CALLBACK(onSoupMessage), side);
        g_signal_connect(connection, "error", G_CALLBACK(onSoupError), side);
        g_signal_connect(connection, "closed", G_CALLBACK(onSoupClosed), side);
        const char* protocol = soup_websocket_connection_get_protocol(connection);
        side->inbox->push(socketEvent(WebSocketInbox::Event::Kind::Opened, protocol ? protocol : ""));
        return;
    }
    const auto status = static_cast<int>(soup_message_get_status(side->handshake));
    // A server that answers the handshake with a status of its own refuses the socket.
    const bool refused = status != 0 && status != SOUP_STATUS_SWITCHING_PROTOCOLS &&
                         !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    side->inbox->push(socketFailure(WebSocketInbox::Event::Kind::ConnectFailed,
                                    refused ? HttpError::httpStatus(status) : HttpError::fromGError(error)));
    g_error_free(error);
    side->finish();
}

void WebSocketThreadSide::onSoupMessage(SoupWebsocketConnection*, int type, void* bytes, void* data) {
    // The feeds speak text; a binary message has no reader here.
    if (type != SOUP_WEBSOCKET_DATA_TEXT) return;
    gsize size = 0;
    const auto* text = static_cast<const char*>(g_bytes_get_data(static_cast<GBytes*>(bytes), &size));
    // Waits while the inbox is full: the socket then reads nothing more until the main thread catches up.
    static_cast<WebSocketThreadSide*>(data)->inbox->push(
        socketEvent(WebSocketInbox::Event::Kind::Message, std::string(text ? text : "", size)));
}

void WebSocketThreadSide::onSoupError(SoupWebsocketConnection*, void* error, void* data) {
    static_cast<WebSocketThreadSide*>(data)->inbox->push(socketFailure(
        WebSocketInbox::Event::Kind::Failed, {HttpErrorKind::ConnectionLost, static_cast<GError*>(error)->message}));
}

void WebSocketThreadSide::onSoupClosed(SoupWebsocketConnection* connection, void* data) {
    auto* side = static_cast<WebSocketThreadSide*>(data);
    const char* reason = soup_websocket_connection_get_close_data(connection);
    WebSocketInbox::Event event = socketEvent(WebSocketInbox::Event::Kind::Closed, reason ? reason : "");
    event.code = soup_websocket_connection_get_close_code(connection);
    side->inbox->push(std::move(event));
    side->finish();
}

// The main thread's hold on the socket's thread.
struct WebSocket::Impl {
    std::shared_ptr<WebSocketThreadSide> side;
    std::thread thread;
};

std::shared_ptr<WebSocket> WebSocket::create() { return std::shared_ptr<WebSocket>(new WebSocket()); }

WebSocket::WebSocket() : impl_(std::make_unique<Impl>()) {}

WebSocket::~WebSocket() {
    if (!impl_->thread.joinable()) return;
    // A push waiting for room gives up, and nothing more is reported.
    impl_->side->inbox->close();
    onSocketThread(impl_->side, [](WebSocketThreadSide& side) { side.stop(); });
    impl_->thread.join();
}

bool WebSocket::connect(const std::string& url, const HttpHeaders& headers, const std::vector<std::string>& protocols) {
    if (state_ != State::Idle) return false;
    state_ = State::Connecting;
    url_ = url;
    if (auto problem = problemWithHandshake(url, headers, protocols)) {
        failSoon({HttpErrorKind::InvalidRequest, *problem});
        return true;
    }
    auto inbox = WebSocketInbox::create({}, coalescing_,
                                        [weak = weak_from_this()](WebSocketInbox::Event& event) {
                                            if (auto self = weak.lock()) self->deliver(event);
                                        });
    impl_->side = std::make_shared<WebSocketThreadSide>(std::move(inbox));
    impl_->thread = std::thread([side = impl_->side, url, headers, protocols] { side->run(url, headers, protocols); });
    return true;
}

bool WebSocket::send(const std::string& text) {
    if (state_ != State::Open) return false;
    if (!isUtf8(text)) return false;
    onSocketThread(impl_->side, [text](WebSocketThreadSide& side) { side.send(text); });
    return true;
}

bool WebSocket::close(int code, const std::string& reason) {
    if (state_ == State::Connecting) {
        if (impl_->side) onSocketThread(impl_->side, [](WebSocketThreadSide& side) { side.cancel(); });
        return true;
    }
    if (state_ != State::Open || !isSendableCloseCode(code) || reason.size() > kMaxCloseReasonBytes ||
        !isUtf8(reason)) {
        return false;
    }
    state_ = State::Closing;
    onSocketThread(impl_->side, [code, reason](WebSocketThreadSide& side) { side.close(code, reason); });
    return true;
}

void WebSocket::failSoon(HttpError error) {
    core::dispatchMain([weak = weak_from_this(), error = std::move(error)] {
        if (auto self = weak.lock()) self->connectFailed(error);
    });
}

void WebSocket::deliver(WebSocketInbox::Event& event) {
    // A callback may release the socket; it stays alive until the report is done.
    const auto self = shared_from_this();
    switch (event.kind) {
    case WebSocketInbox::Event::Kind::Opened:
        protocol_ = event.text;
        opened();
        break;
    case WebSocketInbox::Event::Kind::Message:
        if (auto handler = onMessage) handler(event.text);
        break;
    case WebSocketInbox::Event::Kind::Failed: reportFailure(event.error); break;
    case WebSocketInbox::Event::Kind::ConnectFailed: connectFailed(event.error); break;
    case WebSocketInbox::Event::Kind::Closed: closed(event.code, event.text); break;
    }
}

void WebSocket::opened() {
    state_ = State::Open;
    core::Log::request("WebSocket", url_, "open");
    if (auto handler = onOpen) handler(protocol_);
}

void WebSocket::connectFailed(const HttpError& error) {
    reportFailure(error);
    reportClose(kAbnormalClosure, {}, false);
}

void WebSocket::closed(int code, const std::string& reason) {
    // No close code means no closing handshake: the connection broke.
    if (code == 0) {
        reportFailure({HttpErrorKind::ConnectionLost, "The connection was lost"});
        reportClose(kAbnormalClosure, {}, false);
        return;
    }
    reportClose(code, reason, true);
}

void WebSocket::reportFailure(const HttpError& error) {
    // The first error says what went wrong; what follows from it adds nothing.
    if (errorReported_) return;
    errorReported_ = true;
    core::Log::request("WebSocket", url_, HttpError::kindName(error.kind));
    if (auto handler = onError) handler(error);
}

void WebSocket::reportClose(int code, const std::string& reason, bool clean) {
    state_ = State::Closed;
    core::Log::request("WebSocket", url_, "closed " + std::to_string(code));
    if (auto handler = onClose) handler(code, reason, clean);
}

}  // namespace net
