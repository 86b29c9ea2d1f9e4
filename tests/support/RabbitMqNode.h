#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A RabbitMQ node of a test run's own, for the feed's tests against a real
// STOMP broker. It lives in a temporary folder (data, logs, config, the Erlang
// cookie's HOME), listens on free loopback ports (plain STOMP, and STOMP over
// WebSocket on the client's "/webSocket/market" path), and registers with an
// epmd of its own on a free port, so that it neither sees nor disturbs any
// other node on the machine. It runs the package's own start script directly
// (the system wrappers would switch to the package's service user and
// folders), and is stopped, with its epmd, by their process ids: when stop()
// is called, when the object goes, and when the test process dies.
//
// Clients reach the node without credentials, as the client's feeds connect:
// the broker's default user then stands in, and CONNECT's "host" header names
// the virtual host, so the node's virtual host is named like the URL's host.
//
// Blocking calls, made from the test's thread between turns of the run loop.
class RabbitMqNode {
public:
    // Why no node can run on this machine (the package is not installed), or
    // nothing when one can.
    static std::optional<std::string> unavailableReason();

    // Makes the folder and chooses the ports; starts nothing.
    RabbitMqNode();
    ~RabbitMqNode();
    RabbitMqNode(const RabbitMqNode&) = delete;
    RabbitMqNode& operator=(const RabbitMqNode&) = delete;

    // Starts the node (and its epmd, the first time) and waits until it takes
    // STOMP connections; a start after stop() keeps the data and the ports,
    // as a restarted broker would. The reason, with the node's log, when it
    // does not come up.
    std::optional<std::string> start();
    // Stops the node and waits for its end; its epmd stays for a restart.
    void stop();
    bool running() const { return nodeProcess_ > 0; }

    // What the client's settings hold as the socket base URL, and the full
    // address of its feeds.
    std::string socketBaseUrl() const;
    std::string webSocketUrl() const;
    static constexpr const char* kHost = "127.0.0.1";

    // Sends a literal SEND frame on a plain STOMP connection of its own and
    // waits for the node's receipt, so that the message is routed when this
    // returns. False when the node does not take it.
    bool publish(const std::string& destination, const std::string& body);

private:
    void writeConfiguration() const;
    std::optional<std::string> startEpmd();
    bool takesStompConnections() const;
    std::string logTail() const;
    void stopProcess(pid_t& process);

    std::filesystem::path folder_;
    std::string nodeName_;
    uint16_t stompPort_ = 0;
    uint16_t webStompPort_ = 0;
    uint16_t epmdPort_ = 0;
    uint16_t distributionPort_ = 0;
    pid_t epmdProcess_ = 0;
    pid_t nodeProcess_ = 0;
    int receipts_ = 0;
};
