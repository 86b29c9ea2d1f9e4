#include "net/WebSocket.h"

#include "net/HttpSyntax.h"

#include "core/Log.h"
#include "core/RunLoop.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <optional>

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

// Everything libsoup: the session, the handshake under way and the open
// connection. Signal handlers get the WebSocket itself as their data, so that
// they can keep it alive while they report.
struct WebSocket::Impl {
    Impl() : session(soup_session_new()), cancellable(g_cancellable_new()) {}
    ~Impl() {
        g_object_unref(cancellable);
        g_object_unref(session);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void forgetConnection(WebSocket* socket) {
        if (connection) {
            g_signal_handlers_disconnect_by_data(connection, socket);
            g_object_unref(connection);
            connection = nullptr;
        }
        if (handshake) {
            g_object_unref(handshake);
            handshake = nullptr;
        }
    }

    static void onConnected(GObject* session, GAsyncResult* result, void* socket);
    static void onSoupMessage(SoupWebsocketConnection* connection, int type, void* bytes, void* socket);
    static void onSoupError(SoupWebsocketConnection* connection, void* error, void* socket);
    static void onSoupClosed(SoupWebsocketConnection* connection, void* socket);

    SoupSession* session;
    GCancellable* cancellable;
    SoupMessage* handshake = nullptr;
    SoupWebsocketConnection* connection = nullptr;
};

std::shared_ptr<WebSocket> WebSocket::create() { return std::shared_ptr<WebSocket>(new WebSocket()); }

WebSocket::WebSocket() : impl_(std::make_unique<Impl>()) {}

WebSocket::~WebSocket() {
    g_cancellable_cancel(impl_->cancellable);
    if (impl_->connection) {
        g_signal_handlers_disconnect_by_data(impl_->connection, this);
        if (state_ == State::Open) soup_websocket_connection_close(impl_->connection, kGoingAway, nullptr);
    }
    impl_->forgetConnection(this);
}

bool WebSocket::connect(const std::string& url, const HttpHeaders& headers, const std::vector<std::string>& protocols) {
    if (state_ != State::Idle) return false;
    state_ = State::Connecting;
    url_ = url;
    if (auto problem = problemWithHandshake(url, headers, protocols)) {
        failSoon({HttpErrorKind::InvalidRequest, *problem});
        return true;
    }
    impl_->handshake = soup_message_new("GET", url.c_str());
    SoupMessageHeaders* requestHeaders = soup_message_get_request_headers(impl_->handshake);
    for (const auto& [name, value] : headers) soup_message_headers_append(requestHeaders, name.c_str(), value.c_str());
    std::vector<char*> protocolList;
    for (const auto& protocol : protocols) protocolList.push_back(const_cast<char*>(protocol.c_str()));
    protocolList.push_back(nullptr);
    soup_session_websocket_connect_async(
        impl_->session, impl_->handshake, nullptr, protocols.empty() ? nullptr : protocolList.data(),
        G_PRIORITY_DEFAULT, impl_->cancellable, Impl::onConnected, new std::weak_ptr<WebSocket>(weak_from_this()));
    return true;
}

bool WebSocket::send(const std::string& text) {
    if (state_ != State::Open) return false;
    if (!isUtf8(text)) return false;
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    soup_websocket_connection_send_message(impl_->connection, SOUP_WEBSOCKET_DATA_TEXT, bytes);
    g_bytes_unref(bytes);
    return true;
}

bool WebSocket::close(int code, const std::string& reason) {
    if (state_ == State::Connecting) {
        g_cancellable_cancel(impl_->cancellable);
        return true;
    }
    if (state_ != State::Open || !isSendableCloseCode(code) || reason.size() > kMaxCloseReasonBytes ||
        !isUtf8(reason)) {
        return false;
    }
    state_ = State::Closing;
    soup_websocket_connection_close(impl_->connection, static_cast<gushort>(code), reason.c_str());
    return true;
}

void WebSocket::failSoon(HttpError error) {
    core::dispatchMain([weak = weak_from_this(), error = std::move(error)] {
        if (auto self = weak.lock()) self->connectFailed(error);
    });
}

void WebSocket::Impl::onConnected(GObject* session, GAsyncResult* result, void* socket) {
    std::unique_ptr<std::weak_ptr<WebSocket>> weak(static_cast<std::weak_ptr<WebSocket>*>(socket));
    GError* error = nullptr;
    SoupWebsocketConnection* connection = soup_session_websocket_connect_finish(SOUP_SESSION(session), result, &error);
    auto self = weak->lock();
    if (connection) {
        if (!self) {
            g_object_unref(connection);
            return;
        }
        self->impl_->connection = connection;
        soup_websocket_connection_set_max_incoming_payload_size(connection, kMaxIncomingMessageBytes);
        g_signal_connect(connection, "message", G_CALLBACK(onSoupMessage), self.get());
        g_signal_connect(connection, "error", G_CALLBACK(onSoupError), self.get());
        g_signal_connect(connection, "closed", G_CALLBACK(onSoupClosed), self.get());
        const char* protocol = soup_websocket_connection_get_protocol(connection);
        self->protocol_ = protocol ? protocol : "";
        self->opened();
        return;
    }
    if (self) {
        const auto status = static_cast<int>(soup_message_get_status(self->impl_->handshake));
        // A server that answers the handshake with a status of its own refuses the socket.
        const bool refused = status != 0 && status != SOUP_STATUS_SWITCHING_PROTOCOLS &&
                             !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        self->connectFailed(refused ? HttpError::httpStatus(status) : HttpError::fromGError(error));
    }
    g_error_free(error);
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

void WebSocket::Impl::onSoupMessage(SoupWebsocketConnection*, int type, void* bytes, void* socket) {
    // The feeds speak text; a binary message has no reader here.
    if (type != SOUP_WEBSOCKET_DATA_TEXT) return;
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(static_cast<GBytes*>(bytes), &size));
    // A callback may release the socket; it stays alive until the report is done.
    auto self = static_cast<WebSocket*>(socket)->shared_from_this();
    if (auto handler = self->onMessage) handler(std::string(data ? data : "", size));
}

void WebSocket::Impl::onSoupError(SoupWebsocketConnection*, void* error, void* socket) {
    auto self = static_cast<WebSocket*>(socket)->shared_from_this();
    self->reportFailure({HttpErrorKind::ConnectionLost, static_cast<GError*>(error)->message});
}

void WebSocket::Impl::onSoupClosed(SoupWebsocketConnection* connection, void* socket) {
    auto self = static_cast<WebSocket*>(socket)->shared_from_this();
    const char* reason = soup_websocket_connection_get_close_data(connection);
    self->closed(soup_websocket_connection_get_close_code(connection), reason ? reason : "");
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
    impl_->forgetConnection(this);
    core::Log::request("WebSocket", url_, "closed " + std::to_string(code));
    if (auto handler = onClose) handler(code, reason, clean);
}

}  // namespace net
