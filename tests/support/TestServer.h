#pragma once

#include "support/RecordedRequest.h"
#include "support/TestAnswer.h"
#include "support/TestWebSocketEndpoint.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _GHashTable GHashTable;
typedef struct _SoupServer SoupServer;
typedef struct _SoupServerMessage SoupServerMessage;
typedef struct _SoupWebsocketConnection SoupWebsocketConnection;

namespace core {
class Timer;
}

// An HTTP and WebSocket server on a free loopback port, running on the main
// loop: scripted answers per method and path, every request recorded, and
// WebSocket endpoints. A request nothing is scripted for gets 404.
class TestServer {
public:
    enum class Security { Plain, Tls };
    using Responder = std::function<TestAnswer(const RecordedRequest&)>;

    // With Tls, the server presents a self-signed certificate made for the occasion.
    explicit TestServer(Security security = Security::Plain);
    // Listens on the given loopback port (0: a free one); throws when it is taken.
    TestServer(Security security, uint16_t port);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https) followed by path.
    std::string url(std::string_view path = "/") const;
    // "ws://127.0.0.1:PORT" (or wss) followed by path.
    std::string webSocketUrl(std::string_view path) const;

    // Answers every method request to path (no query) with answer.
    void answer(const std::string& method, const std::string& path, TestAnswer answer);
    // Answers every such request with what responder makes of it.
    void respond(const std::string& method, const std::string& path, Responder responder);
    // Accepts WebSocket connections on path, agreeing on the first of protocols the client offers.
    TestWebSocketEndpoint& webSocketEndpoint(const std::string& path, const std::vector<std::string>& protocols = {});

    const std::vector<RecordedRequest>& requests() const { return requests_; }
    // Bytes of streamed answers written so far, all requests together.
    int64_t bytesStreamed() const { return *bytesStreamed_; }

private:
    void listen(bool tls, uint16_t port);
    void handle(SoupServerMessage* message);
    void hold(SoupServerMessage* message, const TestAnswer& answer);
    void release(SoupServerMessage* message, const TestAnswer& answer);
    void deliver(SoupServerMessage* message, const TestAnswer& answer);
    void stream(SoupServerMessage* message, const TestAnswer& answer);

    static void onRequest(SoupServer* server, SoupServerMessage* message, const char* path, GHashTable* query,
                          void* self);
    static void onWebSocket(SoupServer* server, SoupServerMessage* message, const char* path,
                            SoupWebsocketConnection* connection, void* self);

    SoupServer* server_;
    uint16_t port_ = 0;
    bool tls_ = false;
    std::map<std::pair<std::string, std::string>, Responder> responders_;
    std::map<std::string, std::unique_ptr<TestWebSocketEndpoint>> endpoints_;
    std::vector<RecordedRequest> requests_;
    // Requests paused until a delayed answer leaves, or for good.
    std::vector<SoupServerMessage*> held_;
    std::vector<std::shared_ptr<core::Timer>> delayTimers_;
    // Shared with the streams, which may outlive the server by a little.
    std::shared_ptr<int64_t> bytesStreamed_ = std::make_shared<int64_t>(0);
};
