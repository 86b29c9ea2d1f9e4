/*
 * Runs a client WebSocket against a TestServer and checks what it reports. The fixture's callbacks
 * turn each open, message, error and close into one line of a shared list, and a test waits until
 * that list is long enough before it compares the lines. Missing, extra or reordered callbacks
 * therefore show up as a plain difference. Most tests start from open(), which leaves one line in
 * the list, so their own events count from the second.
 */
#include "net/WebSocket.h"

#include "support/TestServer.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>

namespace {

// The longest one wait may last, in milliseconds. A wait that runs out gives false, which the
// tests assert on.
constexpr int64_t kSocketWaitMs = 5000;

// A socket whose callbacks write what they hear, in order, as short lines.
class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override { socket = makeSocket(); }

    // The callbacks capture the fixture and not the socket, so they hold no reference that would
    // keep the socket alive; ADestroyedSocketClosesQuietly depends on this. Every socket made here
    // writes to the same list.
    std::shared_ptr<net::WebSocket> makeSocket() {
        auto socket = net::WebSocket::create();
        socket->onOpen = [this](const std::string& protocol) { events.push_back("open " + protocol); };
        socket->onMessage = [this](const std::string& text) { events.push_back("message " + text); };
        socket->onError = [this](const net::HttpError& error) {
            events.push_back("error " + std::string(net::HttpError::kindName(error.kind)));
        };
        socket->onClose = [this](int code, const std::string& reason, bool clean) {
            // The reason stands between two fixed spaces, so an empty one leaves both: code 1006
            // without a reason reads "close 1006  unclean".
            events.push_back("close " + std::to_string(code) + " " + reason + (clean ? " clean" : " unclean"));
        };
        return socket;
    }

    // Accepts more events than asked for, so a test that must rule out extra ones still has to
    // compare the list or its size afterwards.
    bool waitForEvents(size_t count) {
        return core::runUntil([&] { return events.size() >= count; }, kSocketWaitMs);
    }

    // Connects to an echoing endpoint and waits until the socket is open.
    TestWebSocketConnection& open() {
        server.webSocketEndpoint("/webSocket/market").echoMessages();
        socket->connect(server.webSocketUrl("/webSocket/market"));
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
        // returning void. After a failed wait the code below still runs.
        EXPECT_TRUE(waitForEvents(1));
        EXPECT_EQ(socket->state(), net::WebSocket::State::Open);
        return server.webSocketEndpoint("/webSocket/market").lastConnection();
    }

    TestServer server;
    std::shared_ptr<net::WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, EchoesTextAfterAHandshakeWithHeadersAndProtocol) {
    auto& endpoint = server.webSocketEndpoint("/webSocket/market", {"v12.stomp"});
    endpoint.echoMessages();

    // Before connect a message is refused, not queued: the full event list below shows no echo of
    // it.
    EXPECT_FALSE(socket->send("too early"));
    ASSERT_TRUE(socket->connect(server.webSocketUrl("/webSocket/market"), {{"X-Token", "t-1"}},
                                {"v12.stomp", "v11.stomp"}));
    // A second connect is refused while the first is under way and leaves that one undisturbed;
    // the server counts a single connection at the end.
    EXPECT_FALSE(socket->connect(server.webSocketUrl("/webSocket/market")));
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(socket->protocol(), "v12.stomp");
    ASSERT_TRUE(socket->send("CONNECT\naccept-version:1.2\n\n"));
    ASSERT_TRUE(waitForEvents(2));

    EXPECT_EQ(events, (std::vector<std::string>{"open v12.stomp", "message CONNECT\naccept-version:1.2\n\n"}));
    ASSERT_EQ(endpoint.connections().size(), 1u);
    EXPECT_EQ(endpoint.lastConnection().handshake().header("X-Token"), "t-1");
}

TEST_F(WebSocketTest, SendsAndReceivesTextByteForByte) {
    TestWebSocketConnection& connection = open();
    using namespace std::string_literals;
    // The s suffix keeps the literal's full length. Built from a plain char pointer, the string
    // would end at the NUL and hold only "a".
    const std::string withNul = "a\0b ü"s;

    ASSERT_TRUE(socket->send(withNul));
    // The echo has to be in before the server pushes its own text, otherwise the order of
    // events[1] and events[2] would not be fixed.
    ASSERT_TRUE(waitForEvents(2));
    connection.send("pushed by the server");
    ASSERT_TRUE(waitForEvents(3));

    EXPECT_EQ(connection.received(), std::vector<std::string>{withNul});
    EXPECT_EQ(events[1], "message " + withNul);
    EXPECT_EQ(events[2], "message pushed by the server");
    // The bytes ff and fe occur nowhere in valid UTF-8, so send turns the text down itself
    // although the socket is open.
    EXPECT_FALSE(socket->send("\xff\xfe not UTF-8")) << "the server would fail the connection";
}

TEST_F(WebSocketTest, AFloodOfMessagesArrivesWholeAndInOrderBeforeTheClose) {
    TestWebSocketConnection& connection = open();
    // More than the socket's thread may hold for the main thread at once, so
    // that it waits for room on the way.
    constexpr int kMessages = 10'000;
    for (int i = 0; i < kMessages; ++i) connection.send("order " + std::to_string(i));
    connection.close(4001, "done");

    // One open, 10000 messages and one close make 10002 lines. The open is events[0], so message i
    // is found at events[i + 1].
    ASSERT_TRUE(waitForEvents(kMessages + 2));
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kMessages + 2));
    // ASSERT ends the test at the first gap; EXPECT could print thousands of failures after a
    // single lost message.
    for (int i = 0; i < kMessages; ++i) ASSERT_EQ(events[i + 1], "message order " + std::to_string(i));
    EXPECT_EQ(events.back(), "close 4001 done clean");
}

TEST_F(WebSocketTest, AServerCloseIsReportedWithItsCodeAndReason) {
    open().close(4001, "session over");

    ASSERT_TRUE(waitForEvents(2));
    // No protocol was asked for, so the open line ends in its space.
    EXPECT_EQ(events, (std::vector<std::string>{"open ", "close 4001 session over clean"}));
    EXPECT_EQ(socket->state(), net::WebSocket::State::Closed);
}

TEST_F(WebSocketTest, AClientCloseCompletesTheHandshake) {
    TestWebSocketConnection& connection = open();

    EXPECT_FALSE(socket->close(net::WebSocket::kAbnormalClosure)) << "1006 never goes on the wire";
    // A close frame carries at most 125 bytes and the code takes two, which leaves 123 for the
    // reason; 124 is one too many.
    EXPECT_FALSE(socket->close(4000, std::string(124, 'r'))) << "a reason must fit the frame";
    // Succeeds only if the two refused calls above left the socket open.
    ASSERT_TRUE(socket->close(net::WebSocket::kNormalClosure, "bye"));
    EXPECT_FALSE(socket->close()) << "closing already";
    EXPECT_EQ(socket->state(), net::WebSocket::State::Closing);
    EXPECT_FALSE(socket->send("after close"));

    ASSERT_TRUE(waitForEvents(2));
    // Tests the prefix only, so the reason that comes back with the server's half of the handshake
    // is left open.
    EXPECT_EQ(events[1].rfind("close 1000 ", 0), 0u) << events[1];
    EXPECT_EQ(connection.closeCodeReceived(), net::WebSocket::kNormalClosure);
}

TEST_F(WebSocketTest, ADroppedConnectionIsReportedAsLostAndAbnormallyClosed) {
    open().drop();

    // The open plus two more lines: a lost connection gives an error first and then a close, with
    // the code 1006 that no peer sent.
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events, (std::vector<std::string>{"open ", "error connection lost", "close 1006  unclean"}));
}

TEST_F(WebSocketTest, AConnectionThatCannotOpenReportsAnErrorThenAClose) {
    std::string closedPortUrl;
    {
        // This server lives just long enough to give out a URL. Once the block ends it is
        // destroyed, and the URL leads to a port without a listener.
        TestServer gone;
        closedPortUrl = gone.webSocketUrl("/webSocket/market");
    }
    TestServer tlsServer(TestServer::Security::Tls);
    // The endpoint exists, so the certificate is what makes this case fail and not the path.
    tlsServer.webSocketEndpoint("/webSocket/market");
    struct Case {
        const char* name;
        std::string url;
        net::HttpHeaders headers;
        std::vector<std::string> protocols;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no endpoint on the path", server.webSocketUrl("/nothing-here"), {}, {}, "error HTTP status"},
        {"nobody listening", closedPortUrl, {}, {}, "error connection failed"},
        {"self-signed certificate", tlsServer.webSocketUrl("/webSocket/market"), {}, {}, "error TLS failure"},
        {"not a WebSocket URL", server.url("/webSocket/market"), {}, {}, "error invalid request"},
        {"header with a line break", server.webSocketUrl("/x"), {{"X-A", "1\r\nX-B: 2"}}, {}, "error invalid request"},
        {"protocol with a line break", server.webSocketUrl("/x"), {}, {"v12\r\nX-B: 2"}, "error invalid request"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        socket = makeSocket();
        // connect returns true even for a malformed URL, header or protocol. The refusal arrives
        // through the callbacks, so these cases end in the same error and close as a network
        // failure.
        ASSERT_TRUE(socket->connect(testCase.url, testCase.headers, testCase.protocols));
        ASSERT_TRUE(waitForEvents(2));
        EXPECT_EQ(events, (std::vector<std::string>{testCase.error, "close 1006  unclean"}));
        EXPECT_EQ(socket->state(), net::WebSocket::State::Closed);
        // Without this the next case's wait would be met at once by the two old lines.
        events.clear();
    }
}

TEST_F(WebSocketTest, ClosingWhileConnectingEndsTheAttemptAsCancelled) {
    server.webSocketEndpoint("/webSocket/market");
    socket->connect(server.webSocketUrl("/webSocket/market"));

    // Follows connect with no wait between, so the socket has not reported an open yet. The close
    // then counts as an abandoned attempt, not as a closing handshake.
    socket->close();

    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events, (std::vector<std::string>{"error cancelled", "close 1006  unclean"}));
}

TEST_F(WebSocketTest, ADestroyedSocketClosesQuietly) {
    TestWebSocketConnection& connection = open();

    socket.reset();

    // Waits on the server's side, since a destroyed socket is expected to add no event that could
    // be waited for.
    ASSERT_TRUE(core::runUntil([&] { return connection.isClosed(); }, kSocketWaitMs));
    EXPECT_EQ(connection.closeCodeReceived(), net::WebSocket::kGoingAway);
    EXPECT_EQ(events, std::vector<std::string>{"open "});
}

}  // namespace
