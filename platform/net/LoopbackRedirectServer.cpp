/*
 * Runs a libsoup server on an IPv4 loopback port that answers a single matching request. listen()
 * builds the Impl, gives libsoup its address as the handler's data and reads back the port for the
 * redirect URI; onRequest then sends the page and posts the query to the main loop. Moving the
 * Impl's unique_ptr into the finished server leaves its address unchanged, so the handler's
 * pointer stays good until the destructor disconnects.
 */
#include "net/LoopbackRedirectServer.h"

#include "core/RunLoop.h"

#include <libsoup/soup.h>

namespace net {

struct LoopbackRedirectServer::Impl {
    SoupServer* server = nullptr;
    std::string path;
    std::string answerHtml;
    RedirectReceived received;
    bool answered = false;

    ~Impl() {
        if (!server) return;
        soup_server_disconnect(server);
        g_object_unref(server);
    }

    static void onRequest(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer data) {
        auto& impl = *static_cast<Impl*>(data);
        // The handler is registered without a path, so it sees requests for others too: with
        // "/done" awaited, a browser's "/favicon.ico" gets 404 and leaves answered false.
        if (impl.answered || impl.path != path) {
            soup_server_message_set_status(message, SOUP_STATUS_NOT_FOUND, nullptr);
            return;
        }
        impl.answered = true;
        soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
        soup_server_message_set_response(message, "text/html; charset=utf-8", SOUP_MEMORY_COPY,
                                         impl.answerHtml.data(), impl.answerHtml.size());
        // Null when the URL has no query; the callback then gets an empty string.
        const char* query = g_uri_get_query(soup_server_message_get_uri(message));
        // Later on the main loop: the callback may well destroy this server.
        core::dispatchMain([received = impl.received, text = std::string(query ? query : "")] {
            if (received) received(text);
        });
    }
};

std::unique_ptr<LoopbackRedirectServer> LoopbackRedirectServer::listen(const std::string& path,
                                                                       std::string answerHtml,
                                                                       RedirectReceived received) {
    auto impl = std::make_unique<Impl>();
    impl->server = soup_server_new(nullptr, nullptr);
    impl->path = path;
    impl->answerHtml = std::move(answerHtml);
    impl->received = std::move(received);
    soup_server_add_handler(impl->server, nullptr, &Impl::onRequest, impl.get(), nullptr);
    GError* error = nullptr;
    // Port 0 lets the system choose, so the real port is read back below. Each early return drops
    // impl, whose destructor disconnects and releases the server.
    if (!soup_server_listen_local(impl->server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
        g_error_free(error);
        return nullptr;
    }
    GSList* uris = soup_server_get_uris(impl->server);
    const int port = uris ? g_uri_get_port(static_cast<GUri*>(uris->data)) : -1;
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    if (port <= 0) return nullptr;
    std::unique_ptr<LoopbackRedirectServer> server(new LoopbackRedirectServer(std::move(impl)));
    server->redirectUri_ = "http://127.0.0.1:" + std::to_string(port) + path;
    return server;
}

LoopbackRedirectServer::LoopbackRedirectServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LoopbackRedirectServer::~LoopbackRedirectServer() = default;

}  // namespace net
