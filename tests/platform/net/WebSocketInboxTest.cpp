/*
 * Checks the queue that carries WebSocket events from a socket's thread to the main loop. push()
 * stores an event and may drop an older marked message that the new one replaces, or wait while
 * the inbox is full; the main loop then delivers in limited turns. The fixture writes deliveries
 * down as text, so order and losses show in one comparison. Much depends on the main loop standing
 * still while a test pushes: the queue fills in a known way, and delivery starts when the test
 * begins to wait.
 */
#include "net/WebSocketInbox.h"

#include "core/RunLoop.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int64_t kInboxWaitMs = 5000;

using Event = net::WebSocketInbox::Event;
using Kind = net::WebSocketInbox::Event::Kind;

// "A:5" is a message of key A at level 5; a text without ":" stands for itself.
std::optional<net::WebSocketInbox::Mark> testMarkOf(const std::string& text) {
    // "A:5" gives key "A" and level "5". Text without a colon gets no mark, which keeps it out of
    // coalescing altogether.
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return net::WebSocketInbox::Mark{text.substr(0, colon), text.substr(colon + 1)};
}

net::WebSocketInbox::Coalescing testCoalescing() {
    // The sign of the difference orders two levels, as numbers and not as text. std::stoi throws
    // on anything else, so what follows the colon in a test message has to be a number.
    return {testMarkOf, [](const std::string& a, const std::string& b) { return std::stoi(a) - std::stoi(b); }};
}

Event message(std::string text) {
    Event event;
    event.kind = Kind::Message;
    event.text = std::move(text);
    return event;
}

Event control(Kind kind) {
    Event event;
    event.kind = kind;
    return event;
}

// Every source the main loop has ready runs, and nothing waits for more.
void turnUntilQuiet() {
    // Used after the expected deliveries are in, to bring out any surplus one that a plain wait
    // would miss by returning early.
    core::RunLoop::main().drain();
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

// An inbox whose deliveries are written down, messages by their text and
// other events by their kind.
class WebSocketInboxTest : public ::testing::Test {
protected:
    // The callback holds a bare pointer to the fixture, so an inbox must not deliver after its
    // test has ended.
    std::shared_ptr<net::WebSocketInbox> makeInbox(net::WebSocketInbox::Limits limits,
                                                   net::WebSocketInbox::Coalescing coalescing = testCoalescing()) {
        return net::WebSocketInbox::create(limits, std::move(coalescing), [this](Event& event) {
            // The delivery is written down before the hook runs, so a hook that reads the list's
            // size counts the present event as well.
            delivered.push_back(event.kind == Kind::Message ? event.text : kindName(event.kind));
            if (onDelivered) onDelivered();
        });
    }
    static std::string kindName(Kind kind) {
        switch (kind) {
        case Kind::Opened: return "(opened)";
        case Kind::Message: return "(message)";
        case Kind::Failed: return "(failed)";
        case Kind::ConnectFailed: return "(connect failed)";
        case Kind::Closed: return "(closed)";
        }
        return "";
    }
    // Waits for at least this many. That there are no more has to come from the comparison
    // afterwards.
    bool waitForDeliveries(std::size_t count) {
        return core::runUntil([&] { return delivered.size() >= count; }, kInboxWaitMs);
    }

    std::vector<std::string> delivered;
    // Empty unless a test wants to act in the middle of a turn of delivery.
    std::function<void()> onDelivered;
};

TEST_F(WebSocketInboxTest, KeepsTheOrderAndStandsANewerMessageInOnlyForOlderOnesOfItsKeyAndNoExtreme) {
    struct Case {
        const char* name;
        std::vector<std::string> pushed;  // "(opened)", "(closed)" ... push an event of that kind
        std::vector<std::string> expected;
        // The queue length from which messages may stand in for older ones. With 0 that holds from
        // the start; with 2, the four equal messages of the last case come out as three.
        std::size_t coalesceFrom = 0;
    };
    // In the mixed case A:5 goes once A:9 and A:1 lie on both sides of it. A:6 stays as the newest
    // until A:7 comes, being neither the highest nor the lowest. That leaves A:9, A:1 and A:7,
    // with the unmarked "order" still in its place between them.
    const std::vector<Case> cases = {
        {"unmarked messages and events as they came",
         {"(opened)", "CONNECTED", "order 1", "(failed)", "order 2", "(closed)"},
         {"(opened)", "CONNECTED", "order 1", "(failed)", "order 2", "(closed)"}},
        {"the same level again stands in for the older one", {"A:5", "A:5", "A:5"}, {"A:5"}},
        {"the newest, the highest and the lowest of a key stay, in their order",
         {"A:5", "A:9", "A:1", "order", "A:6", "A:7"},
         {"A:9", "A:1", "order", "A:7"}},
        {"keys never stand in for each other", {"A:5", "B:5", "A:5", "B:5"}, {"A:5", "B:5"}},
        {"a newer message comes after what came between",
         {"A:5", "order 1", "A:5", "rate", "A:5"},
         {"order 1", "rate", "A:5"}},
        {"unmarked messages are never dropped", {"order", "order", "order"}, {"order", "order", "order"}},
        {"messages stand in only once the main thread is behind",
         {"A:5", "A:5", "A:5", "A:5"},
         {"A:5", "A:5", "A:5"},
         2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        delivered.clear();
        net::WebSocketInbox::Limits limits;
        limits.coalesceFrom = each.coalesceFrom;
        auto inbox = makeInbox(limits);
        // All pushes happen before the loop runs again, so the whole sequence meets in the queue.
        // A delivery in between would take away messages that a later one should replace.
        for (const auto& text : each.pushed) {
            if (text == "(opened)") inbox->push(control(Kind::Opened));
            else if (text == "(failed)") inbox->push(control(Kind::Failed));
            else if (text == "(closed)") inbox->push(control(Kind::Closed));
            else inbox->push(message(text));
        }
        ASSERT_TRUE(waitForDeliveries(each.expected.size()));
        turnUntilQuiet();
        EXPECT_EQ(delivered, each.expected);
        EXPECT_EQ(inbox->size(), 0u);
        // Replaced messages must leave the byte count too, or the inbox would seem fuller with
        // each of them.
        EXPECT_EQ(inbox->bytes(), 0u);
    }
}

TEST_F(WebSocketInboxTest, WithoutCoalescingEveryMarkedMessageArrives) {
    net::WebSocketInbox::Limits limits;
    limits.coalesceFrom = 0;
    // With the same limits and the usual coalescing A:6 would go, being neither an extreme nor the
    // newest. The empty Coalescing keeps all three.
    auto inbox = makeInbox(limits, {});
    for (const char* text : {"A:5", "A:6", "A:7"}) inbox->push(message(text));
    ASSERT_TRUE(waitForDeliveries(3));
    EXPECT_EQ(delivered, (std::vector<std::string>{"A:5", "A:6", "A:7"}));
}

TEST_F(WebSocketInboxTest, AFullInboxHoldsTheSocketThreadBackAndLosesNothing) {
    struct Case {
        const char* name;
        net::WebSocketInbox::Limits limits;
    };
    net::WebSocketInbox::Limits byCount;
    byCount.messages = 2;
    net::WebSocketInbox::Limits byBytes;
    byBytes.bytes = 12;  // two of the six-byte messages
    for (const auto& each : {Case{"by count", byCount}, Case{"by bytes", byBytes}}) {
        SCOPED_TRACE(each.name);
        delivered.clear();
        auto inbox = makeInbox(each.limits);
        // Two messages just fill the inbox. A third from this thread would wait for room that only
        // this thread's loop can make, so the rest comes from another thread.
        inbox->push(message("order1"));
        inbox->push(message("order2"));
        std::vector<bool> accepted;
        std::thread socketThread([&inbox, &accepted] {
            for (const char* text : {"order3", "order4", "order5"}) accepted.push_back(inbox->push(message(text)));
        });
        while (inbox->waitingPushes() == 0) std::this_thread::yield();
        // The inbox holds no more than its limit while the socket's thread waits.
        EXPECT_EQ(inbox->size(), 2u);
        // Running the loop delivers and so makes room for the waiting push. The join has to come
        // after it, as joining first would stop the loop the other thread waits for.
        ASSERT_TRUE(waitForDeliveries(5));
        socketThread.join();
        EXPECT_EQ(delivered, (std::vector<std::string>{"order1", "order2", "order3", "order4", "order5"}));
        // Read after the join, so the vector is never touched by two threads at once.
        EXPECT_EQ(accepted, (std::vector<bool>{true, true, true}));
    }
}

TEST_F(WebSocketInboxTest, AMessageLargerThanTheByteLimitPassesAlone) {
    net::WebSocketInbox::Limits limits;
    // The message has 14 bytes against a limit of 4. An empty inbox has to take it all the same,
    // or this push would wait for room that can never come.
    limits.bytes = 4;
    auto inbox = makeInbox(limits);
    inbox->push(message("a long message"));
    ASSERT_TRUE(waitForDeliveries(1));
    EXPECT_EQ(delivered, (std::vector<std::string>{"a long message"}));
}

TEST_F(WebSocketInboxTest, ATurnOfDeliveryYieldsToTheLoopAfterItsBudget) {
    struct Case {
        const char* name;
        std::size_t eventsPerTurn;
        int64_t microsecondsPerTurn;
        int otherPriority;
        // How many messages were out when the other source got its turn, which shows where the
        // inbox gave way to the loop.
        std::size_t deliveredBeforeTheOther;
    };
    // The large time or event limit in each row keeps that budget out of play. A time of 0 still
    // lets one message through per turn, so delivery always moves on.
    const std::vector<Case> cases = {
        {"work dispatched to the main thread, after the events of a turn", 4, 1'000'000, G_PRIORITY_DEFAULT, 4},
        {"drawing, after the events of a turn", 4, 1'000'000, G_PRIORITY_HIGH_IDLE + 20, 4},
        {"drawing, after the time of a turn", 1000, 0, G_PRIORITY_HIGH_IDLE + 20, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        delivered.clear();
        net::WebSocketInbox::Limits limits;
        limits.eventsPerTurn = each.eventsPerTurn;
        limits.microsecondsPerTurn = each.microsecondsPerTurn;
        auto inbox = makeInbox(limits);
        for (int i = 0; i < 20; ++i) inbox->push(message("order " + std::to_string(i)));
        std::optional<std::size_t> seenByTheOther;
        // Attaches the other source from inside the first delivery, so it becomes ready while a
        // turn is running. What it sees is then the length of that turn.
        onDelivered = [&] {
            if (delivered.size() != 1) return;
            GSource* other = g_idle_source_new();
            g_source_set_priority(other, each.otherPriority);
            g_source_set_callback(
                other,
                [](gpointer data) -> gboolean {
                    // The callback is a plain function and cannot capture, so both addresses
                    // travel in a pair on the heap. GLib calls the second function to free it once
                    // the source is removed.
                    auto* self = static_cast<std::pair<std::optional<std::size_t>*, std::vector<std::string>*>*>(data);
                    *self->first = self->second->size();
                    return G_SOURCE_REMOVE;
                },
                new std::pair<std::optional<std::size_t>*, std::vector<std::string>*>(&seenByTheOther, &delivered),
                [](gpointer data) {
                    delete static_cast<std::pair<std::optional<std::size_t>*, std::vector<std::string>*>*>(data);
                });
            g_source_attach(other, nullptr);
            // The context took its own reference on attaching, so giving up this one leaves the
            // source alive until it has run.
            g_source_unref(other);
        };
        ASSERT_TRUE(waitForDeliveries(20));
        // The hook refers to variables of this round and must be gone before they are.
        onDelivered = nullptr;
        ASSERT_TRUE(seenByTheOther.has_value());
        EXPECT_EQ(*seenByTheOther, each.deliveredBeforeTheOther);
    }
}

TEST_F(WebSocketInboxTest, ClosingLetsAWaitingPushGoAndDeliversNothingMore) {
    net::WebSocketInbox::Limits limits;
    limits.messages = 1;
    auto inbox = makeInbox(limits);
    inbox->push(message("order1"));
    // Starts as true so that the false checked below can only come from push().
    bool accepted = true;
    std::thread socketThread([&inbox, &accepted] { accepted = inbox->push(message("order2")); });
    while (inbox->waitingPushes() == 0) std::this_thread::yield();
    // Closed while the loop stands still: order1 is still queued and is discarded, and the waiting
    // push returns false. Without that the join would never return.
    inbox->close();
    socketThread.join();
    EXPECT_FALSE(accepted);
    // A closed inbox refuses control events as well, not just messages.
    EXPECT_FALSE(inbox->push(control(Kind::Closed)));
    turnUntilQuiet();
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
