/*
 * Tests the main run loop, its delayed work, timers and the worker pool. The RunLoopTest cases use
 * a manual clock that moves only when advanced, so firing times are exact and nothing is waited
 * for. The real-time tests and the pool test turn the loop with runUntil, whose time limit ends
 * the wait if work never arrives.
 */
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WorkerPool.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class RunLoopTest : public ManualClockTest {
protected:
    std::vector<std::string> events;
    // The closure owns its copy of the name but points back to the fixture, so it must run before
    // the fixture goes.
    auto record(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name); };
    }
};

TEST_F(RunLoopTest, DispatchedWorkRunsInOrderAndNotBeforeTheLoopTurns) {
    core::dispatchMain(record("a"));
    core::dispatchMain([this] {
        events.push_back("b");
        core::dispatchMain(record("d"));  // queued from inside: runs after what was queued before
    });
    core::dispatchMain(record("c"));
    EXPECT_TRUE(events.empty());
    core::RunLoop::main().drain();
    // d is queued while the first drain is running; a second drain covers a loop that leaves such
    // work for its next turn.
    core::RunLoop::main().drain();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// Work due at the same moment runs in the order it was scheduled, so 100 comes before timer100.
// The entry added at 200 is due at 250, inside the second advance, and runs before 300.
TEST_F(RunLoopTest, DelayedWorkAndTimersFireInTimeOrderOnAdvance) {
    core::dispatchAfter(300, record("300"));
    core::dispatchAfter(100, record("100"));
    auto timer = core::Timer::schedule(100, false, [this](core::Timer&) { events.push_back("timer100"); });
    core::dispatchAfter(200, [this] {
        events.push_back("200");
        core::dispatchAfter(50, record("250"));  // scheduled while advancing, falls inside the window
    });

    advance(99);
    EXPECT_TRUE(events.empty());
    advance(301);
    EXPECT_EQ(events, (std::vector<std::string>{"100", "timer100", "200", "250", "300"}));
    EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopTest, TimerSeesItsOwnDueTimeOnTheClock) {
    std::vector<int64_t> seen;
    // The clock has to stop at each due time; had it jumped to the end first, the timer would see
    // 1000 four times.
    auto timer = core::Timer::schedule(250, true, [&](core::Timer&) { seen.push_back(clock().monotonicMs()); });
    advance(1000);
    EXPECT_EQ(seen, (std::vector<int64_t>{250, 500, 750, 1000}));
    EXPECT_EQ(clock().monotonicMs(), 1000);
}

TEST_F(RunLoopTest, RepeatingTimerInvalidatedFromItsOwnCallbackStops) {
    int fires = 0;
    auto timer = core::Timer::schedule(10, true, [&](core::Timer& t) {
        if (++fires == 3) t.invalidate();
    });
    advance(1000);
    EXPECT_EQ(fires, 3);
    EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopTest, TimerOutlivesTheCallersHandleButNotItsOwner) {
    int unownedFires = 0;
    int ownedFires = 0;
    auto owner = std::make_shared<int>(0);
    core::Timer::schedule(10, true, [&](core::Timer&) { ++unownedFires; });  // handle dropped at once
    auto owned = core::Timer::schedule(10, true, owner, [&](core::Timer&) { ++ownedFires; });

    advance(30);
    // The timer does not keep its owner alive, so dropping this last reference ends it after three
    // fires, while the unowned timer goes on to six.
    owner.reset();
    advance(30);
    EXPECT_EQ(unownedFires, 6);
    EXPECT_EQ(ownedFires, 3);
    EXPECT_FALSE(owned->isValid());
}

TEST_F(RunLoopTest, InvalidatedTimerNeverFiresAndFireNowEndsAOneShot) {
    int fires = 0;
    auto cancelled = core::Timer::schedule(10, false, [&](core::Timer&) { fires += 100; });
    cancelled->invalidate();
    auto early = core::Timer::schedule(10, false, [&](core::Timer&) { ++fires; });
    early->fire();
    advance(50);
    EXPECT_EQ(fires, 1);
}

TEST_F(RunLoopTest, TimersKeepTheirRemainingTimeWhenTheClockChanges) {
    int fires = 0;
    advance(1000);
    auto timer = core::Timer::schedule(500, false, [&](core::Timer&) { ++fires; });
    auto other = std::make_shared<core::ManualClock>();
    // The timer still has its full 500 ms to go here, and they are counted on the new clock.
    core::RunLoop::main().useClock(other);
    other->advance(499);
    EXPECT_EQ(fires, 0);
    other->advance(1);
    EXPECT_EQ(fires, 1);
}

TEST(RunLoopRealTimeTest, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    bool ranOnMain = false;
    bool done = false;
    std::thread worker([&] {
        core::dispatchMain([&] {
            ranOnMain = core::RunLoop::main().isMainThread();
            done = true;
        });
    });
    // Joined before the loop turns, so the work is queued by then; both flags are written on the
    // main thread and need no lock.
    worker.join();
    EXPECT_TRUE(core::runUntil([&] { return done; }, 5000));
    EXPECT_TRUE(ranOnMain);
}

TEST(RunLoopRealTimeTest, RealTimersFireAndRunUntilGivesUpAtItsTimeOut) {
    bool fired = false;
    core::dispatchAfter(20, [&] { fired = true; });
    EXPECT_TRUE(core::runUntil([&] { return fired; }, 5000));
    EXPECT_FALSE(core::runUntil([] { return false; }, 30));
}

TEST(WorkerPoolTest, ResultsComeBackOnTheMainThreadInAnyOrderButAllArrive) {
    core::WorkerPool pool(3);
    std::vector<int> results;
    bool allOnMain = true;
    for (int i = 0; i < 20; ++i) {
        // i is copied, as the job may run after the loop has moved on; results needs no lock
        // because the completions run on the main thread.
        pool.run<int>([i] { return i * i; },
                      [&](int value) {
                          allOnMain = allOnMain && core::RunLoop::main().isMainThread();
                          results.push_back(value);
                      });
    }
    EXPECT_TRUE(core::runUntil([&] { return results.size() == 20; }, 5000));
    EXPECT_TRUE(allOnMain);
    // Arrival order depends on the workers; once sorted, the ends are 0 and 19 * 19 = 361.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results.front(), 0);
    EXPECT_EQ(results.back(), 361);
}

}  // namespace
