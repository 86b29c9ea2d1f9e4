/*
 * Runs a net::StompClient against the fixture's own WebSocket server and checks the frames sent,
 * the callbacks made and the moment a link is given up. The fixture is also the client's delegate,
 * so the answer to a connect and the later close land in one list of strings, in the order they
 * happen. Time that counts for heart-beats and timeouts moves through advance(), while waitFor()
 * runs the main loop until traffic has arrived. A test therefore waits for the traffic of one
 * moment before it moves the clock to the next. The interval and silence rules are also checked as
 * plain functions, without a connection.
 */
#include "net/StompClient.h"
#include "net/StompSubscription.h"

#include "support/ManualClockTest.h"
#include "support/TestServer.h"
#include "support/TestStompServer.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using HeartBeat = net::StompClient::HeartBeat;

// An upper bound on a wait, not a delay: a wait is over once its predicate holds, so the full time
// passes only in a test that is about to fail.
constexpr int64_t kStompWaitMs = 5000;

// Both texts read "sends,wants" in milliseconds, each from its own side's view, so the client's
// first number is paired with the server's second. With "5000,10000" against "12500,7300", sending
// takes the larger of 5000 and 7300, and listening the larger of 10000 and 12500. The expected
// result is {7000, 12000}: intervals are cut down to whole seconds. Below a second they stay as
// they are, as {500, 300} shows.
struct HeartBeatCase {
    std::optional<std::string> client;
    // No value means the server named no heart-beat at all. That, and text that is not two
    // non-negative numbers ("abc", "-5,3", "20000"), turns beats off both ways.
    std::optional<std::string> server;
    HeartBeat expected;
};

class StompHeartBeatCases : public ::testing::TestWithParam<HeartBeatCase> {};

TEST_P(StompHeartBeatCases, AgreesOnTheIntervals) {
    EXPECT_EQ(net::StompClient::heartBeatIntervals(GetParam().client, GetParam().server), GetParam().expected);
}

// Each way the larger of what the sender offers and the receiver wants,
// unless either of them is 0: then no beats go that way.
INSTANTIATE_TEST_SUITE_P(
    ServerValues, StompHeartBeatCases,
    ::testing::Values(HeartBeatCase{"5000,10000", "0,0", {0, 0}},
                      HeartBeatCase{"5000,10000", "10000,5000", {5000, 10000}},
                      HeartBeatCase{"5000,10000", "10000,10000", {10000, 10000}},
                      HeartBeatCase{"5000,10000", "20000,8000", {8000, 20000}},
                      HeartBeatCase{"5000,10000", "12500,7300", {7000, 12000}},
                      HeartBeatCase{"5000,10000", "30000,0", {0, 30000}},
                      HeartBeatCase{"5000,10000", "0,61999", {61000, 0}},
                      HeartBeatCase{"0,0", "10000,10000", {0, 0}},
                      HeartBeatCase{"0,2000", "10000,10000", {0, 10000}},
                      HeartBeatCase{"500,300", "200,400", {500, 300}},
                      HeartBeatCase{"5000,10000", std::nullopt, {0, 0}},
                      HeartBeatCase{"5000,10000", "abc", {0, 0}},
                      HeartBeatCase{"5000,10000", "-5,3", {0, 0}},
                      HeartBeatCase{"5000,10000", "20000", {0, 0}},
                      HeartBeatCase{"beats", "10000,10000", {0, 0}}));

// A client against the test server's STOMP layer, what it reports written as lines.
class StompClientTest : public ManualClockTest, public net::StompClientDelegate {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        // The STOMP side has to sit on the endpoint before a client connects, since its settings
        // and its record of frames belong to this object.
        stomp = std::make_unique<TestStompServer>(server.webSocketEndpoint("/webSocket/market"));
    }
    void TearDown() override {
        // Taken down in the reverse order of use: the client goes while the endpoint it talks to
        // and the base fixture's clock still exist.
        client.reset();
        stomp.reset();
        ManualClockTest::TearDown();
    }

    // An empty error marks a close the client asked for and is written as "closed on purpose".
    // With an error the text is its message, which the tests compare word for word where the
    // client itself words it.
    void websocketDidDisconnect(const std::optional<net::StompError>& error) override {
        events.push_back("closed " + (error ? error->message : "on purpose"));
    }

    // The default path is the one SetUp() serves. A different path gives a client whose WebSocket
    // handshake cannot succeed.
    std::shared_ptr<net::StompClient> makeClient(const std::string& path = "/webSocket/market") {
        auto made = net::StompClient::create(server.webSocketUrl(path));
        made->setDelegate(delegateHandle);
        return made;
    }

    // Connects and returns once the first event is in, whether success or failure. It waits for a
    // list that is not empty, so a test that connects again must clear events first, or the wait
    // ends at once on an old entry.
    void connect(const net::StompClient::Headers& headers = {}) {
        client = makeClient();
        client->connect(headers, [this](const std::optional<net::StompFrame>& frame,
                                        const std::optional<net::StompError>& error) {
            // A frame and an error can come together: an ERROR answer is written "ERROR error", a
            // plain success "CONNECTED", and a failure without an answer "no frame error".
            events.push_back(std::string(frame ? frame->command : "no frame") + (error ? " error" : ""));
        });
        // A failed ASSERT leaves this helper, not the test that called it, so the test goes on and
        // its own checks fail as well.
        ASSERT_TRUE(core::runUntil([this] { return !events.empty(); }, kStompWaitMs));
    }

    bool waitFor(const std::function<bool()>& predicate) { return core::runUntil(predicate, kStompWaitMs); }

    TestServer server;
    // Declared after the server whose endpoint it is built on, so it is also destroyed before it.
    std::unique_ptr<TestStompServer> stomp;
    std::shared_ptr<net::StompClient> client;
    // After connect() the first entry is the answer to the attempt. Waiting for a size of 2 then
    // means waiting for the close.
    std::vector<std::string> events;
    // The delegate link is weak: the test itself, held without ownership.
    std::shared_ptr<net::StompClientDelegate> delegateHandle{this, [](net::StompClientDelegate*) {}};
};

TEST_F(StompClientTest, ConnectsWithVersionHostAndHeartBeatOnly) {
    connect();
    EXPECT_EQ(events, std::vector<std::string>{"CONNECTED"});
    EXPECT_TRUE(client->connected());
    const auto& connectFrame = stomp->receivedFrames().at(0);
    EXPECT_EQ(connectFrame.command, "CONNECT");
    // The headers are compared as an ordered list, so an added header or a changed order fails
    // here too.
    EXPECT_EQ(connectFrame.headers,
              (std::vector<std::pair<std::string, std::string>>{
                  {"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", "5000,10000"}}));
    EXPECT_EQ(client->heartBeat(), (HeartBeat{5000, 10000}));
}

// A header the client would send by itself takes the caller's value and keeps its place, so no
// name appears twice. An unknown one such as x-feed goes to the end.
TEST_F(StompClientTest, ExtraHeadersReplaceHostAndHeartBeat) {
    connect({{"host", "vhost"}, {"heart-beat", "0,0"}, {"x-feed", "quotes"}});
    EXPECT_EQ(stomp->receivedFrames().at(0).headers,
              (std::vector<std::pair<std::string, std::string>>{
                  {"accept-version", "1.2"}, {"host", "vhost"}, {"heart-beat", "0,0"}, {"x-feed", "quotes"}}));
}

TEST_F(StompClientTest, RoutesMessagesToTheirSubscriptionUntilUnsubscribed) {
    connect();
    std::vector<std::string> quotes;
    std::vector<std::string> rates;
    const auto first = client->subscribe("/topic/q", {}, [&](const net::StompFrame& m) { quotes.push_back(m.body); });
    const auto second = client->subscribe("/topic/r", {{"ack", "auto"}}, [&](const net::StompFrame& m) {
        rates.push_back(m.body);
    });
    ASSERT_TRUE(first && second);
    // Identifiers count up from sub-0 in the order of subscribing. The raw frames below name them
    // literally, so the two subscribe calls must keep their order.
    EXPECT_EQ(first->identifier(), "sub-0");
    EXPECT_EQ(second->identifier(), "sub-1");
    // subscribe() returns before the server has read the frame. Publishing without this wait could
    // find no subscription to send to.
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().size() == 2; }));
    EXPECT_EQ(stomp->receivedFrames().back().header("ack"), "auto");

    stomp->publishTo("/topic/q", "q1");
    stomp->publishTo("/topic/r", "r1");
    // A frame for a subscription the client does not hold is dropped.
    stomp->sendRaw(TestStompServer::messageFrame("sub-9", "/topic/x", "stray"));
    // The stray frame was sent last and may still be on its way here. Any trace it left would show
    // in the comparisons at the end, after later frames have come through.
    ASSERT_TRUE(waitFor([&] { return quotes.size() == 1 && rates.size() == 1; }));

    first->unsubscribe();
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().size() == 1; }));
    // The server has already forgotten sub-0, so publishTo() would no longer address it. The raw
    // frame imitates a message that was under way when the client unsubscribed.
    stomp->sendRaw(TestStompServer::messageFrame("sub-0", "/topic/q", "late"));
    stomp->publishTo("/topic/r", "r2");
    // "r2" travels behind "late" on the same connection. Once it has arrived, "late" has been
    // handled, and its absence from quotes is a result and not a matter of timing.
    ASSERT_TRUE(waitFor([&] { return rates.size() == 2; }));
    EXPECT_EQ(quotes, std::vector<std::string>{"q1"});
    EXPECT_EQ(rates, (std::vector<std::string>{"r1", "r2"}));
}

// Puts damaged frames between good ones, with WebSocket messages cut at places that are not frame
// ends. Three good bodies must come through.
TEST_F(StompClientTest, BadFramesDropAloneAndTheConnectionCarriesOn) {
    connect();
    std::vector<std::string> bodies;
    client->subscribe("/topic/q", {}, [&](const net::StompFrame& m) { bodies.push_back(m.body); });
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().size() == 1; }));
    const std::string good = TestStompServer::messageFrame("sub-0", "/topic/q", "good");
    const std::size_t half = good.size() / 2;
    // One message carries a whole frame with a colonless header line and the first half of a good
    // frame, so dropping the one must not lose the start of the other. The s suffix keeps the NUL
    // inside the literal.
    stomp->sendRaw("MESSAGE\nsubscription:sub-0\nbroken\n\nbad\0"s + good.substr(0, half));
    // Completes the first good frame, then brings an unknown command, a heart-beat and the second
    // good frame.
    stomp->sendRaw(good.substr(half) + "HELLO\n\n\0"s + "\n" + good);
    // The body alone has the size of the cap, so command and headers push the frame over it. No
    // NUL follows yet, which leaves the decoder skipping when the next message comes.
    stomp->sendRaw("MESSAGE\nsubscription:sub-0\n\n" + std::string(net::StompDecoder::kMaxFrameBytes, 'x'));
    // The leading NUL ends the skipped frame, and the third good one starts right behind it.
    stomp->sendRaw("\0"s + good);
    ASSERT_TRUE(waitFor([&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"good", "good", "good"}));
    EXPECT_TRUE(client->connected());
}

TEST_F(StompClientTest, SendsHeartBeatsOnTheClockAndClosesOnSilence) {
    connect();
    advance(5000);
    // The count is compared for equality, so a beat sent too often fails as surely as a missing
    // one.
    ASSERT_TRUE(waitFor([&] { return stomp->heartBeatsReceived() == 1; }));
    advance(5000);
    ASSERT_TRUE(waitFor([&] { return stomp->heartBeatsReceived() == 2; }));
    // The server's beat of this moment has reached the client, through the socket's thread.
    ASSERT_TRUE(waitFor([&] { return client->lastHeardMs() == core::RunLoop::main().nowMs(); }));
    // The server's own beats (every 10 s) keep the link; silence beyond 10 s
    // and half of it again ends it, seen at the next look (every 2.5 s).
    stomp->setSilent(true);
    // The last beat was heard at 10 s, so the silence is now exactly 15000 ms, the limit for a 10
    // s interval. Reaching the limit is not enough, it has to be exceeded.
    advance(15000);
    // The predicate never holds, so this runs the loop for its 50 ms and gives a wrong early close
    // the chance to show itself.
    core::runUntil([] { return false; }, 50);
    EXPECT_TRUE(client->connected());
    // The silence is now 17500 ms, past the limit of 15000.
    advance(2500);
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), "closed no heart-beat from the server");
    EXPECT_FALSE(client->connected());
}

// The silence a server may keep before it counts as gone: its interval and a
// margin for late beats, never less than a second more.
TEST(StompClientSilence, AServerCountsAsGoneSoonAfterItsFirstMissingBeat) {
    struct Case {
        int64_t expectMs;
        int64_t limitMs;
    };
    // Half the interval is added, or 1000 ms where that is more. For 1000 the half would give
    // 1500, so the second wins with 2000. At 2000 both give 3000, and from there on the half
    // decides: 10000 gives 15000.
    const Case cases[] = {{1000, 2000}, {2000, 3000}, {10000, 15000}, {30000, 45000}};
    for (const Case& each : cases) {
        EXPECT_EQ(net::StompClient::silenceLimitMs(each.expectMs), each.limitMs) << each.expectMs;
    }
}

// A feed agreed at one beat a second that falls silent is noticed within
// about three seconds of its last beat.
TEST_F(StompClientTest, AOneSecondFeedThatFallsSilentIsNoticedWithinThreeSeconds) {
    // The server offers a beat every 1000 ms and wants none. Against the client's "0,1000" this
    // leaves nothing to send and 1000 ms to listen for.
    stomp->setHeartBeat(1000, 0);
    connect({{"heart-beat", "0,1000"}});
    ASSERT_EQ(client->heartBeat(), (HeartBeat{0, 1000}));
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return client->lastHeardMs() == core::RunLoop::main().nowMs(); }));
    stomp->setSilent(true);
    // 2000 ms of silence equals the limit for a 1000 ms interval, so the link must still stand.
    // The next second takes it over.
    advance(2000);
    core::runUntil([] { return false; }, 50);
    EXPECT_TRUE(client->connected()) << "a beat a little late is no dead feed";
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), "closed no heart-beat from the server");
}

TEST_F(StompClientTest, AQuietMinuteKeepsTheConnectionWhateverBeatsTheServerDeclared) {
    struct Case {
        int64_t serverSendsMs;
        int64_t serverWantsMs;
        // Equal to what the server declares, because the client's own 5000 and 10000 are never
        // larger than the server's 10000, and a 0 turns its direction off.
        HeartBeat agreed;
        int beatsFromTheClient;
    };
    // A server without beats wants none and sends none; one with beats keeps
    // the link with its own every 10 s, as the client does with its.
    const Case cases[] = {{0, 0, {0, 0}, 0}, {10000, 10000, {10000, 10000}, 6}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.serverSendsMs) + "," + std::to_string(testCase.serverWantsMs));
        // Each round starts a new connection on the same server object, so counters and frames of
        // the round before have to go, or beatsReceived would start too high.
        stomp->reset();
        stomp->setHeartBeat(testCase.serverSendsMs, testCase.serverWantsMs);
        events.clear();
        connect();
        EXPECT_EQ(client->heartBeat(), testCase.agreed);
        // The minute passes in steps of a second. One jump of 60 s would leave no room for the
        // server's beats to arrive in between, and the client would see a long silence.
        for (int second = 1; second <= 60; ++second) {
            advance(1000);
            // Whatever beat fell due, either way, has travelled before the clock moves on.
            const int beatsDue = testCase.agreed.sendMs == 0 ? 0 : second * 1000 / testCase.agreed.sendMs;
            // The beats due are the whole intervals gone by: at 25 s with 10000 ms, 25000 / 10000
            // gives 2. An interval of 0 is handled apart, as it cannot be divided by.
            ASSERT_TRUE(waitFor([&] { return stomp->heartBeatsReceived() == beatsDue; })) << "at " << second << " s";
            // The first condition also keeps the remainder from being taken with a divisor of 0.
            if (testCase.serverSendsMs > 0 && second * 1000 % testCase.serverSendsMs == 0) {
                ASSERT_TRUE(waitFor([&] { return client->lastHeardMs() == core::RunLoop::main().nowMs(); }))
                    << "at " << second << " s";
            }
        }
        EXPECT_TRUE(client->connected());
        EXPECT_EQ(events, std::vector<std::string>{"CONNECTED"});
        EXPECT_EQ(stomp->heartBeatsReceived(), testCase.beatsFromTheClient);
        client->disconnect();
    }
}

// A link that carries nothing from the start: the CONNECT reaches the
// server and no answer comes. The attempt ends, with no frame, once the
// server has had its time to answer, and not before.
TEST_F(StompClientTest, AConnectLeftUnansweredEndsTheAttempt) {
    // Silent here means that the server still records what it receives but answers nothing, so the
    // CONNECT can be waited for.
    stomp->setSilent(true);
    client = makeClient();
    client->connect({},
                    [this](const std::optional<net::StompFrame>& frame, const std::optional<net::StompError>& error) {
                        events.push_back(std::string(frame ? frame->command : "no frame") +
                                         (error ? " error: " + error->message : ""));
                    });
    // The clock must not move before the CONNECT has arrived, or the time to answer could run out
    // during the handshake.
    ASSERT_TRUE(waitFor([&] { return stomp->receivedFrames().size() == 1; }));
    EXPECT_EQ(stomp->receivedFrames().front().command, "CONNECT");
    // One millisecond short of the limit nothing may have happened yet. The single millisecond
    // further down then reaches it exactly, and that is enough to end the attempt.
    advance(net::StompClient::kConnectAnswerMs - 1);
    core::runUntil([] { return false; }, 50);
    EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    // The connect callback hears of the failure before the delegate does, and both get the same
    // message.
    EXPECT_EQ(events, (std::vector<std::string>{"no frame error: no answer to CONNECT", "closed no answer to CONNECT"}));
    EXPECT_FALSE(client->connected());
}

TEST_F(StompClientTest, AnErrorAnswerEndsTheAttemptWithTheFrame) {
    stomp->setConnectError("access refused");
    connect();
    // The caller gets the ERROR frame itself along with the error. The delegate is told of the
    // close afterwards, with the frame's message as the reason.
    EXPECT_EQ(events.at(0), "ERROR error");
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1], "closed access refused");
    EXPECT_FALSE(client->connected());
    // Without a connection there is no subscription object to hand out, so callers must be ready
    // for null.
    EXPECT_EQ(client->subscribe("/topic/q", {}, {}), nullptr);
}

TEST_F(StompClientTest, AFailedHandshakeEndsTheAttemptWithoutAFrame) {
    client = makeClient("/nowhere");
    client->connect({},
                    [this](const std::optional<net::StompFrame>& frame, const std::optional<net::StompError>& error) {
                        events.push_back(std::string(frame ? "frame" : "no frame") + (error ? " error" : ""));
                    });
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events[0], "no frame error");
    // Just the prefix is compared, which leaves the wording of the reason open.
    EXPECT_TRUE(events[1].starts_with("closed "));
}

TEST_F(StompClientTest, DisconnectSaysSoAndForgetsHandlers) {
    connect();
    client->subscribe("/topic/q", {}, [](const net::StompFrame&) { FAIL() << "no message after disconnect"; });
    client->disconnect();
    ASSERT_TRUE(waitFor([&] {
        // The check for an empty list comes first because back() on an empty vector is undefined.
        return !stomp->receivedFrames().empty() && stomp->receivedFrames().back().command == "DISCONNECT";
    }));
    EXPECT_FALSE(client->connected());
    // After a disconnect send() reports false to its caller instead of keeping the frame for
    // later.
    EXPECT_FALSE(client->send("/queue/a", {}, "x"));
}

TEST_F(StompClientTest, ADroppedConnectionIsReported) {
    connect();
    // The server goes away without an ERROR frame, so the close has to be noticed from the socket
    // itself.
    stomp->dropConnections();
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_TRUE(events[1].starts_with("closed "));
    EXPECT_FALSE(client->connected());
}

}  // namespace
