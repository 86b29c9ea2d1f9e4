/*
 * Pins down how NotificationCenter delivers posts and when observers stop hearing them. On the
 * main thread a post calls the matching observers before it returns; from another thread it is
 * queued and delivered by the main loop. An observer stays registered as long as its token lives,
 * which is why the tests hold tokens in local variables even where they never read them.
 */
#include "core/NotificationCenter.h"

#include "core/RunLoop.h"
#include "core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::Notification;
using core::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
protected:
    // Records which observer heard what, in the order of the calls.
    NotificationCenter::Callback recorder(std::string observer) {
        // The name is captured by copy, since the parameter is gone by the time the callback runs.
        return [this, observer](const Notification& notification) {
            heard.push_back(observer + ":" + notification.name);
        };
    }

    NotificationCenter center;
    std::vector<std::string> heard;
    // Only the addresses of these two matter, as senders are compared by identity; their equal
    // values make no difference.
    const int senderA = 0;
    const int senderB = 0;
};

TEST_F(NotificationCenterTest, DeliversToObserversInTheOrderTheyWereAdded) {
    std::vector<Notification> received;
    auto first = center.addObserver("kQuoteChanged", nullptr, recorder("first"));
    auto second = center.addObserver("kQuoteChanged", nullptr, [&](const Notification& notification) {
        received.push_back(notification);
        heard.push_back("second:" + notification.name);
    });
    auto third = center.addObserver("kQuoteChanged", nullptr, recorder("third"));

    center.post("kQuoteChanged", &senderA, {{"symbol", "EURUSD"}, {"bid", "1.0831"}});

    EXPECT_EQ(heard, (std::vector<std::string>{"first:kQuoteChanged", "second:kQuoteChanged",
                                                "third:kQuoteChanged"}));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].sender, &senderA);
    // The keys come out in the order they were given; sorted by name, "bid" would stand before
    // "symbol".
    EXPECT_EQ(received[0].userInfo.dump(), R"({"symbol":"EURUSD","bid":"1.0831"})");
}

TEST_F(NotificationCenterTest, FiltersByNameAndSender) {
    struct Case {
        const char* observedName;
        const void* observedSender;
        const char* postedName;
        const void* postedSender;
        bool heard;
    };
    const Case cases[] = {
        {"kA", nullptr, "kA", nullptr, true},
        {"kA", nullptr, "kA", &senderA, true},    // any sender
        {"kA", nullptr, "kB", nullptr, false},    // other name
        {"kA", &senderA, "kA", &senderA, true},
        {"kA", &senderA, "kA", &senderB, false},  // other sender
        {"kA", &senderA, "kA", nullptr, false},   // no sender is not the sender
        {"", nullptr, "kB", &senderB, true},      // every name
        {"", &senderA, "kB", &senderA, true},
        {"", &senderA, "kB", &senderB, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.observedName) + " -> " + c.postedName);
        int calls = 0;
        // The token ends with each round of the loop and takes the observer with it, so no
        // callback is left holding a reference to an old calls.
        auto token = center.addObserver(c.observedName, c.observedSender, [&](const Notification&) { ++calls; });
        center.post(c.postedName, c.postedSender);
        EXPECT_EQ(calls, c.heard ? 1 : 0);
    }
}

TEST_F(NotificationCenterTest, RemovesTheObserverWhenItsTokenIsDestroyedOrPassedBack) {
    auto kept = center.addObserver("kA", nullptr, recorder("kept"));
    auto dropped = center.addObserver("kA", nullptr, recorder("dropped"));
    auto removed = center.addObserver("kA", nullptr, recorder("removed"));

    dropped.reset();
    center.removeObserver(*removed);
    center.post("kA");

    EXPECT_EQ(heard, (std::vector<std::string>{"kept:kA"}));
}

TEST_F(NotificationCenterTest, ObserverMayRemoveItselfAndOthersWhileBeingCalled) {
    NotificationCenter::Token self;
    NotificationCenter::Token later;
    self = center.addObserver("kA", nullptr, [&](const Notification&) {
        heard.push_back("self");
        // Destroys the registration of the callback that is running. The next line still uses what
        // the callback captured, so the centre has to keep it alive until it returns.
        self.reset();
        later.reset();
    });
    later = center.addObserver("kA", nullptr, recorder("later"));
    auto last = center.addObserver("kA", nullptr, recorder("last"));

    center.post("kA");
    center.post("kA");

    // "later" was registered when the first post began, yet it is not called, because its token
    // went before its turn. "last" hears both posts: a removal in the middle of a delivery makes
    // it miss nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "last:kA", "last:kA"}));
}

TEST_F(NotificationCenterTest, ObserverMayPostAndAddObserversWhileBeingCalled) {
    NotificationCenter::Token added;
    auto poster = center.addObserver("kOuter", nullptr, [&](const Notification&) {
        heard.push_back("outer begins");
        // A nested post is delivered in full before it returns, so "inner" appears between the two
        // outer entries.
        center.post("kInner");
        // An observer added during a post first hears the next one. The check keeps the second
        // post from replacing the token.
        if (!added) added = center.addObserver("kOuter", nullptr, recorder("added"));
        heard.push_back("outer ends");
    });
    auto inner = center.addObserver("kInner", nullptr, recorder("inner"));

    center.post("kOuter");
    EXPECT_EQ(heard, (std::vector<std::string>{"outer begins", "inner:kInner", "outer ends"}));

    heard.clear();
    center.post("kOuter");
    EXPECT_EQ(heard, (std::vector<std::string>{"outer begins", "inner:kInner", "outer ends", "added:kOuter"}));
}

TEST_F(NotificationCenterTest, TokenMayOutliveItsCentre) {
    auto other = std::make_unique<NotificationCenter>();
    auto token = other->addObserver("kA", nullptr, recorder("orphan"));
    other.reset();
    token.reset();  // nothing left to remove; must not touch the freed centre
    EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationCenterTest, PostFromAnotherThreadIsDeliveredOnTheMainThread) {
    // Atomic because the test cannot take for granted which thread the callback runs on; that is
    // what it is here to find out.
    std::atomic<int> calls{0};
    std::atomic<bool> onMainThread{false};
    auto token = center.addObserver("kFromWorker", nullptr, [&](const Notification& notification) {
        onMainThread = core::RunLoop::main().isMainThread();
        EXPECT_EQ(notification.userInfo["value"], 7);
        ++calls;
    });

    core::WorkerPool::shared().run([&] { center.post("kFromWorker", nullptr, {{"value", 7}}); });

    // Delivery needs the main loop to turn, so this waits by running it; blocking the main thread
    // would leave the post in the queue.
    ASSERT_TRUE(core::runUntil([&] { return calls.load() == 1; }, 5000));
    EXPECT_TRUE(onMainThread);
}

TEST_F(NotificationCenterTest, PostQueuedFromAnotherThreadIsDroppedWhenTheCentreIsGone) {
    auto other = std::make_unique<NotificationCenter>();
    int calls = 0;
    auto token = other->addObserver("kA", nullptr, [&](const Notification&) { ++calls; });
    std::thread worker([&] { other->post("kA"); });
    // Joining first makes sure the post has been made and waits in the queue, so the centre is
    // destroyed exactly between posting and delivery.
    worker.join();

    other.reset();  // the observer is still registered, but its centre is gone
    core::RunLoop::main().drain();

    EXPECT_EQ(calls, 0);
}

}  // namespace
