/*
 * Runs a libsoup server on the loopback address that gives scripted answers to HTTP requests and
 * hands WebSocket connections to endpoints. A request is recorded, matched by method and path, and
 * then answered at once, held back, streamed in chunks or cut off by closing its connection. The
 * work happens in libsoup and timer callbacks, so an event loop has to run for an answer to go
 * out. Held messages carry a reference of the server's own, which either release or the destructor
 * gives back.
 */
#include "support/TestServer.h"

#include "support/SelfSignedCertificate.h"

#include "core/Timer.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <stdexcept>

namespace {

GTlsCertificate* makeCertificate() {
    const SelfSignedCertificate pem = SelfSignedCertificate::generate();
    // A TLS server needs the private key as well as the certificate, and parsing both from one
    // text puts them in the same object. The caller owns the reference returned.
    const std::string both = pem.certificatePem + pem.privateKeyPem;
    GError* error = nullptr;
    GTlsCertificate* certificate = g_tls_certificate_new_from_pem(both.c_str(), -1, &error);
    if (!certificate) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("test server certificate: " + message);
    }
    return certificate;
}

// A streamed answer on its way: what goes in each chunk and how much is left.
struct Stream {
    // Sent over and over until left runs out, so a large body needs only one piece in memory. It
    // must not be empty, or left would never fall.
    std::string piece;
    int64_t left = 0;
    // Shared with the server's counter, so the count stays valid for as long as the message's
    // handlers live.
    std::shared_ptr<int64_t> written;
};

// Appends the next chunk, or ends the body once everything went out.
void appendChunk(SoupServerMessage* message, Stream& stream) {
    SoupMessageBody* body = soup_server_message_get_response_body(message);
    if (stream.left <= 0) {
        soup_message_body_complete(body);
        return;
    }
    const int64_t pieceSize = static_cast<int64_t>(stream.piece.size());
    // The last chunk is trimmed to what remains: a piece of 1000 bytes with 2500 left goes out as
    // 1000, 1000 and 500.
    const auto size = static_cast<std::size_t>(std::min(stream.left, pieceSize));
    soup_message_body_append(body, SOUP_MEMORY_COPY, stream.piece.data(), size);
    stream.left -= static_cast<int64_t>(size);
}

// Writing one chunk triggers the next, so the client's reading speed sets the pace of the body.
void onChunkWritten(SoupServerMessage* message, void* stream) { appendChunk(message, *static_cast<Stream*>(stream)); }

// Counts bytes when they are written to the connection, not when they are queued, so a client that
// stops reading stops the count.
void onBodyDataWritten(SoupServerMessage*, unsigned size, void* stream) {
    *static_cast<Stream*>(stream)->written += size;
}

void freeStream(void* stream, GClosure*) { delete static_cast<Stream*>(stream); }

}  // namespace

TestServer::TestServer(Security security) : TestServer(security, 0) {}

// A port of 0 lets the system pick a free one, which listen reads back. The null path makes
// onRequest the handler for paths that have no handler of their own.
TestServer::TestServer(Security security, uint16_t port) : server_(soup_server_new(nullptr, nullptr)) {
    soup_server_add_handler(server_, nullptr, onRequest, this, nullptr);
    listen(security == Security::Tls, port);
}

TestServer::~TestServer() {
    // Timers go first, since their callbacks use this server and its held messages. The messages
    // still held, such as those never answered, then lose the reference that hold took.
    for (auto& timer : delayTimers_) timer->invalidate();
    soup_server_disconnect(server_);
    for (SoupServerMessage* message : held_) g_object_unref(message);
    endpoints_.clear();
    g_object_unref(server_);
}

void TestServer::listen(bool tls, uint16_t port) {
    tls_ = tls;
    if (tls) {
        GTlsCertificate* certificate = makeCertificate();
        soup_server_set_tls_certificate(server_, certificate);
        g_object_unref(certificate);
    }
    GError* error = nullptr;
    const auto options = static_cast<SoupServerListenOptions>(SOUP_SERVER_LISTEN_IPV4_ONLY |
                                                              (tls ? SOUP_SERVER_LISTEN_HTTPS : 0));
    if (!soup_server_listen_local(server_, port, options, &error)) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("test server cannot listen: " + message);
    }
    GSList* uris = soup_server_get_uris(server_);
    port_ = static_cast<uint16_t>(g_uri_get_port(static_cast<GUri*>(uris->data)));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
}

std::string TestServer::url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string TestServer::webSocketUrl(std::string_view path) const {
    return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestServer::answer(const std::string& method, const std::string& path, TestAnswer answer) {
    respond(method, path, [answer = std::move(answer)](const RecordedRequest&) { return answer; });
}

void TestServer::respond(const std::string& method, const std::string& path, Responder responder) {
    // A later script for the same method and path replaces the earlier one, so a test can change
    // an answer between requests.
    responders_[{method, path}] = std::move(responder);
}

TestWebSocketEndpoint& TestServer::webSocketEndpoint(const std::string& path,
                                                     const std::vector<std::string>& protocols) {
    auto& endpoint = endpoints_[path];
    // A second call for a path returns the endpoint already there and ignores its protocols
    // argument, as the handler is registered only once.
    if (endpoint) return *endpoint;
    // Held by pointer because libsoup keeps this address as the handler's user data, and it must
    // not move when the map grows.
    endpoint = std::make_unique<TestWebSocketEndpoint>();
    std::vector<char*> protocolList;
    for (const auto& protocol : protocols) protocolList.push_back(const_cast<char*>(protocol.c_str()));
    // libsoup takes the protocols as an array ended by a null pointer. With none given, a null
    // list is passed and no protocol is asked of the client.
    protocolList.push_back(nullptr);
    soup_server_add_websocket_handler(server_, path.c_str(), nullptr,
                                      protocols.empty() ? nullptr : protocolList.data(), onWebSocket,
                                      endpoint.get(), nullptr);
    return *endpoint;
}

void TestServer::onRequest(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, void* self) {
    static_cast<TestServer*>(self)->handle(message);
}

void TestServer::onWebSocket(SoupServer*, SoupServerMessage* message, const char*,
                             SoupWebsocketConnection* connection, void* endpoint) {
    static_cast<TestWebSocketEndpoint*>(endpoint)->accept(connection, RecordedRequest::of(message));
}

void TestServer::handle(SoupServerMessage* message) {
    // Recorded before the lookup, so requests that get the 404, a hang-up or no answer at all are
    // kept too.
    requests_.push_back(RecordedRequest::of(message));
    const RecordedRequest& request = requests_.back();
    const auto responder = responders_.find({request.method, request.path});
    if (responder == responders_.end()) {
        deliver(message, TestAnswer::text(404, "No answer scripted for " + request.method + " " + request.path));
        return;
    }
    const TestAnswer answer = responder->second(request);
    if (answer.hangUp) {
        // Stealing takes the connection away from libsoup, so the client sees it close without
        // even a status line. The stolen reference is ours to release.
        GIOStream* connection = soup_server_message_steal_connection(message);
        g_io_stream_close(connection, nullptr, nullptr);
        g_object_unref(connection);
        return;
    }
    if (answer.never || answer.delayMs > 0) {
        hold(message, answer);
        return;
    }
    deliver(message, answer);
}

void TestServer::stream(SoupServerMessage* message, const TestAnswer& answer) {
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    // Chunked, so the headers need not announce a length. Unlike deliver's plain answers, a stream
    // gets no default Content-Type.
    soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
    soup_server_message_set_status(message, static_cast<guint>(answer.status), nullptr);
    // Chunks written are let go, so that the server holds one at a time.
    SoupMessageBody* body = soup_server_message_get_response_body(message);
    soup_message_body_set_accumulate(body, FALSE);
    auto* stream = new Stream{answer.body, answer.streamedBytes, bytesStreamed_};
    // This connection owns the stream and frees it through freeStream when the handler goes away.
    // The one below only borrows the same pointer.
    g_signal_connect_data(message, "wrote-chunk", G_CALLBACK(onChunkWritten), stream, freeStream,
                          static_cast<GConnectFlags>(0));
    g_signal_connect(message, "wrote-body-data", G_CALLBACK(onBodyDataWritten), stream);
    // The first chunk is appended by hand, because wrote-chunk fires only after a chunk has gone
    // out.
    appendChunk(message, *stream);
}

void TestServer::hold(SoupServerMessage* message, const TestAnswer& answer) {
    // Without the pause libsoup would send the response as soon as the request handler returns.
    // The extra reference keeps the message alive until then.
    soup_server_message_pause(message);
    held_.push_back(SOUP_SERVER_MESSAGE(g_object_ref(message)));
    if (answer.never) return;
    // The answer is captured by copy, since the caller's object is gone by the time the timer
    // fires.
    delayTimers_.push_back(core::Timer::schedule(answer.delayMs, false, [this, message, answer](core::Timer&) {
        release(message, answer);
    }));
}

void TestServer::release(SoupServerMessage* message, const TestAnswer& answer) {
    // The response must be complete before the message is unpaused, which lets libsoup write it.
    // Taking the message out of held_ keeps the destructor from dropping the same reference again.
    deliver(message, answer);
    soup_server_message_unpause(message);
    held_.erase(std::find(held_.begin(), held_.end(), message));
    g_object_unref(message);
}

void TestServer::deliver(SoupServerMessage* message, const TestAnswer& answer) {
    if (answer.streamedBytes > 0) {
        stream(message, answer);
        return;
    }
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    const char* ownType = soup_message_headers_get_one(headers, "Content-Type");
    // Copied into a string because set_response replaces the Content-Type header, which would free
    // the text ownType points to.
    const std::string contentType = ownType ? ownType : "text/plain; charset=utf-8";
    soup_server_message_set_status(message, static_cast<guint>(answer.status), nullptr);
    soup_server_message_set_response(message, contentType.c_str(), SOUP_MEMORY_COPY, answer.body.data(),
                                     answer.body.size());
}
