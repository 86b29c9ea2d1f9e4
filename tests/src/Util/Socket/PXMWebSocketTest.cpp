/*
 * Drives a PXMWebSocket against a local STOMP server and checks shared subscriptions, the delays
 * between reconnects, and what leaving the app or losing the network does. Two kinds of time are
 * at work: traffic with the server needs the run loop to turn, which the waiting helpers do, while
 * reconnects hang on the manual clock and start only when a test advances it. A test therefore
 * first waits until the socket has noticed an event and then moves the clock. Each finished
 * attempt adds an entry to a shared list, whose length tells whether a reconnect took place.
 */
#include "Util/Socket/PXMWebSocket.h"

#include "support/ManualClockTest.h"
#include "support/PXMWebSocketTestAccess.h"
#include "support/TestServer.h"
#include "support/TestStompServer.h"

#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kSocketWaitMs = 5000;
// Long enough for loopback I/O that is not supposed to happen.
constexpr int64_t kQuietMs = 100;
constexpr const char* kPath = "/webSocket/market";

using Status = net::Reachability::Status;

// A socket against the test server's STOMP layer on the manual clock; every
// attempt's end is written to attempts as "connected" or "failed: message".
class PXMWebSocketTest : public ManualClockTest {
protected:
    // The network status is fixed so that the result does not depend on the machine's own network.
    void SetUp() override {
        ManualClockTest::SetUp();
        net::Reachability::shared().setStatusForTesting(Status::ReachableViaWiFi);
        stomp = std::make_unique<TestStompServer>(server.webSocketEndpoint(kPath));
    }
    // The socket goes first, while the server it talks to still exists. The reachability object is
    // shared by the whole process, so its forced status has to be lifted for the tests that
    // follow.
    void TearDown() override {
        socket.reset();
        stomp.reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        ManualClockTest::TearDown();
    }

    // The callback runs at the end of each attempt, not just the first. The ASSERT at the end only
    // leaves this helper, and the calling test goes on.
    void open(const std::string& path = kPath) {
        socket = PXMWebSocket::initAndConnectWebSocket(
            server.webSocketUrl(path), std::nullopt,
            [this](PXMWebSocket& each, const std::optional<net::StompFrame>&, const std::optional<net::StompError>& error) {
                EXPECT_EQ(each.connected(), !error);
                // A new connection starts without subscriptions, so whoever wants a topic has to
                // subscribe again after each connect.
                EXPECT_TRUE(each.subTaskArray().empty());
                attempts.push_back(error ? "failed: " + error->message : "connected");
            });
        ASSERT_TRUE(waitForAttempts(1));
    }

    // Counts attempts since the start of the test, so a first reconnect is the second one.
    bool waitForAttempts(std::size_t count) {
        return core::runUntil([&] { return attempts.size() >= count; }, kSocketWaitMs);
    }
    // Turns the loop a little so that an attempt that should not start would show.
    void settle() { core::runUntil([] { return false; }, kQuietMs); }
    bool waitFor(const std::function<bool()>& predicate) { return core::runUntil(predicate, kSocketWaitMs); }

    // The handler keeps a reference, so the vector must live as long as the subscription does.
    PXMWebSocket::MessageHandler recordInto(std::vector<std::string>& bodies) {
        return [&bodies](PXMWebSocket&, const PXMWebSocket::Headers&, const std::string& body) { bodies.push_back(body); };
    }

    static void post(const char* name) { core::NotificationCenter::defaultCenter().post(name); }

    TestServer server;
    std::unique_ptr<TestStompServer> stomp;
    std::shared_ptr<PXMWebSocket> socket;
    std::vector<std::string> attempts;
};

TEST_F(PXMWebSocketTest, CallersOfOneTopicShareItsSubscriptionUntilTheLastLetsGo) {
    open();
    std::vector<std::string> first;
    std::vector<std::string> second;
    const auto id = socket->subscribeTo("/topic/q", recordInto(first));
    const auto again = socket->subscribeTo("/topic/q", recordInto(second));
    ASSERT_TRUE(id);
    // The second caller gets the id of the first and only raises its count. One id therefore
    // stands for two holders, and each has to let go once.
    EXPECT_EQ(again, id);
    ASSERT_EQ(socket->subTaskArray().size(), 1u);
    EXPECT_EQ(socket->subTaskArray()[0].count(), 2);
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().size() == 1; }));

    stomp->publishTo("/topic/q", "one");
    ASSERT_TRUE(waitFor([&] { return first.size() == 1; }));
    // Messages go to the handler of the first subscriber; the one passed with the repeated call is
    // not used.
    EXPECT_TRUE(second.empty());

    // An empty id and an id never given out change nothing. Only the third call lowers the count,
    // from 2 to 1.
    socket->unSubscribe("");
    socket->unSubscribe("sub-77");
    socket->unSubscribe(*id);
    ASSERT_EQ(socket->subTaskArray().size(), 1u);
    EXPECT_EQ(socket->subTaskArray()[0].count(), 1);
    // The server must still hold the subscription here, so time is given for an UNSUBSCRIBE sent
    // too early to arrive.
    settle();
    EXPECT_EQ(stomp->subscriptions().size(), 1u);

    socket->unSubscribe(*id);
    EXPECT_TRUE(socket->subTaskArray().empty());
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().empty(); }));
    EXPECT_EQ(stomp->receivedFrames().back().command, "UNSUBSCRIBE");
}

TEST_F(PXMWebSocketTest, SubscribingWhileClosedRecordsNothingAndReconnects) {
    open();
    socket->disconnect();
    EXPECT_FALSE(socket->connected());
    // The call fails for now but also asks for a connection, which starts once the clock lets due
    // work run. The caller has to subscribe again afterwards, as nothing was kept for it.
    EXPECT_EQ(socket->subscribeTo("/topic/q", {}), std::nullopt);
    EXPECT_TRUE(socket->subTaskArray().empty());
    advance(0);
    ASSERT_TRUE(waitForAttempts(2));
    EXPECT_EQ(attempts.back(), "connected");
}

TEST_F(PXMWebSocketTest, ADroppedConnectionForgetsItsIdsAndComesBack) {
    open();
    const auto id = socket->subscribeTo("/topic/q", {});
    ASSERT_TRUE(id);
    ASSERT_TRUE(waitFor([&] { return stomp->subscriptions().size() == 1; }));
    stomp->dropConnections();
    ASSERT_TRUE(waitFor([&] { return !socket->connected(); }));
    EXPECT_TRUE(socket->subTaskArray().empty());

    advance(0);
    ASSERT_TRUE(waitForAttempts(2));
    EXPECT_EQ(attempts.back(), "connected");
    const std::size_t framesBefore = stomp->receivedFrames().size();
    // The id belongs to the connection that was lost. Sending it over the new one could end
    // another subscription that was given the same id, so no frame may go out.
    socket->unSubscribe(*id);
    settle();
    EXPECT_EQ(stomp->receivedFrames().size(), framesBefore);
}

TEST_F(PXMWebSocketTest, FailedAttemptsBackOffAndSuccessOrReturningStartsAgain) {
    stomp->setConnectError("broker down");
    open();
    EXPECT_EQ(attempts[0], "failed: broker down");
    // The delay before each next attempt, from a fresh start.
    for (const int64_t delayMs : {0, 2000, 4000, 8000, 16000, 2000, 4000, 8000, 16000}) {
        const std::size_t before = attempts.size();
        if (delayMs > 0) {
            // Stopping one millisecond short shows that the attempt does not come early; the last
            // millisecond below then sets it off.
            advance(delayMs - 1);
            settle();
            ASSERT_EQ(attempts.size(), before) << "attempt before " << delayMs << " ms";
        }
        advance(delayMs > 0 ? 1 : 0);
        ASSERT_TRUE(waitForAttempts(before + 1)) << "no attempt after " << delayMs << " ms";
    }

    stomp->setConnectError(std::nullopt);
    // The sequence had just reached 16000 for the second time, so the next wait is 2000 again.
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return attempts.back() == "connected"; }));

    // A connection that stayed up starts the sequence again: its drop is retried at once.
    advance(PXMWebSocket::kSteadyConnectionMs);
    stomp->setConnectError("broker down");
    stomp->dropConnections();
    ASSERT_TRUE(waitFor([&] { return !socket->connected(); }));
    std::size_t before = attempts.size();
    advance(0);
    ASSERT_TRUE(waitForAttempts(before + 1));
    before = attempts.size();
    // The retry at once has been used up, so the next is due after 2000, one millisecond from
    // here. The return to the foreground must start an attempt without that last millisecond.
    advance(1999);
    settle();
    EXPECT_EQ(attempts.size(), before);

    // Coming back to the foreground starts it again too, at once.
    post(ui::Application::kDidBecomeActiveNotification);
    advance(0);
    ASSERT_TRUE(waitForAttempts(before + 1));
}

// A server that ends every connection as soon as it is made (as one that
// sends an oversize frame after each CONNECT does) is retried with the same
// growing delays as one that refuses it, not at once each time.
TEST_F(PXMWebSocketTest, ConnectionsDroppedAsSoonAsTheyAreMadeBackOffToo) {
    open();
    ASSERT_EQ(attempts.back(), "connected");
    // Each attempt succeeds, yet the waits grow as they do for refused ones, because the clock
    // never moves on by the steady time while a connection is up.
    for (const int64_t delayMs : {0, 2000, 4000, 8000, 16000, 2000}) {
        stomp->dropConnections();
        ASSERT_TRUE(waitFor([&] { return !socket->connected(); }));
        const std::size_t before = attempts.size();
        if (delayMs > 0) {
            advance(delayMs - 1);
            settle();
            ASSERT_EQ(attempts.size(), before) << "attempt before " << delayMs << " ms";
        }
        advance(delayMs > 0 ? 1 : 0);
        ASSERT_TRUE(waitForAttempts(before + 1)) << "no attempt after " << delayMs << " ms";
        ASSERT_EQ(attempts.back(), "connected");
    }
}

struct LeaveCase {
    const char* notification;
};

// The base fixture takes no parameter, so the parameter interface is added beside it.
class PXMWebSocketLeaveTest : public PXMWebSocketTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PXMWebSocketLeaveTest, LeavingClosesAndBecomingActiveReopensAtOnce) {
    open();
    socket->subscribeTo("/topic/q", {});
    post(GetParam().notification);
    // The socket counts as closed as soon as the notification has been posted, while the
    // DISCONNECT frame reaches the server only after the loop has turned.
    EXPECT_FALSE(socket->connected());
    EXPECT_TRUE(socket->subTaskArray().empty());
    ASSERT_TRUE(waitFor([&] { return stomp->receivedFrames().back().command == "DISCONNECT"; }));
    // A minute is well past the longest retry delay of 16 seconds, so a reconnect wrongly
    // scheduled on leaving would show up here.
    advance(60000);
    settle();
    EXPECT_EQ(attempts.size(), 1u);

    post(ui::Application::kDidBecomeActiveNotification);
    advance(0);
    ASSERT_TRUE(waitForAttempts(2));
    EXPECT_EQ(attempts.back(), "connected");
}

INSTANTIATE_TEST_SUITE_P(Notifications, PXMWebSocketLeaveTest,
                         ::testing::Values(LeaveCase{ui::Application::kWillResignActiveNotification},
                                           LeaveCase{ui::Application::kDidEnterBackgroundNotification}));

TEST_F(PXMWebSocketTest, TheNetworkComingBackReopensOnlyAClosedConnection) {
    open();
    auto& reachability = net::Reachability::shared();
    // Going from one network to another is no reason to reconnect while the connection still
    // stands.
    reachability.setStatusForTesting(Status::ReachableViaCellular);
    advance(0);
    settle();
    EXPECT_EQ(attempts.size(), 1u);

    // Offline, a drop schedules nothing.
    reachability.setStatusForTesting(Status::NotReachable);
    stomp->dropConnections();
    ASSERT_TRUE(waitFor([&] { return !socket->connected(); }));
    advance(60000);
    settle();
    EXPECT_EQ(attempts.size(), 1u);

    reachability.setStatusForTesting(Status::ReachableViaWiFi);
    advance(0);
    ASSERT_TRUE(waitForAttempts(2));
    EXPECT_EQ(attempts.back(), "connected");
}

TEST_F(PXMWebSocketTest, ReleasingTheSocketDisconnects) {
    open();
    // The test holds the owning pointer, and letting it go must close the connection properly,
    // with a DISCONNECT frame for the server.
    socket.reset();
    ASSERT_TRUE(waitFor([&] { return stomp->receivedFrames().back().command == "DISCONNECT"; }));
}

}  // namespace
