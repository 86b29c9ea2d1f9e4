#pragma once

#include "core/Clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

typedef struct _GSource GSource;

namespace core {

class Timer;

// The main thread's loop: a GLib main context underneath. Work dispatched to
// it runs in the order it was dispatched; timers fire in the order they fall
// due, by the loop's clock.
class RunLoop {
public:
    static RunLoop& main();

    bool isMainThread() const;

    // Queues fn to run on the main thread; safe from any thread.
    void dispatch(std::function<void()> fn);
    // Queues fn to run on the main thread after ms milliseconds of the loop's clock.
    void dispatchAfter(int64_t ms, std::function<void()> fn);
    // Runs the work queued so far (main thread only).
    void drain();
    // Turns the loop, real I/O included, until predicate holds or timeoutMs of real
    // time pass. Returns whether the predicate holds.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs);

    Clock& clock() const { return *clock_; }
    int64_t nowMs() const { return clock_->monotonicMs(); }
    // Swaps the clock; scheduled timers keep the time they had left.
    void useClock(std::shared_ptr<Clock> clock);
    void useRealClock();
    // Drops every scheduled timer, so that one test's timers never fire in the next.
    void invalidateAllTimers();

private:
    friend class Timer;
    friend class ManualClock;
    using TimerKey = std::pair<int64_t, uint64_t>;  // due time, order of scheduling

    RunLoop();
    void schedule(const std::shared_ptr<Timer>& timer, int64_t dueMs);
    void unschedule(Timer& timer);
    void fireDueTimers(int64_t untilMs);
    std::shared_ptr<Timer> takeFirstTimerDueBy(int64_t untilMs);
    void advanceManualClock(ManualClock& clock, int64_t targetMs);
    void rearmTimerSource();
    void wakeForQueuedWork();

    std::shared_ptr<Clock> clock_;
    bool manualClock_ = false;
    std::map<TimerKey, std::shared_ptr<Timer>> timers_;
    uint64_t nextTimerOrder_ = 0;
    GSource* timerSource_ = nullptr;

    std::mutex queueMutex_;
    std::deque<std::function<void()>> queue_;
    bool wakePending_ = false;
};

// Shorthands for the main loop.
void dispatchMain(std::function<void()> fn);
void dispatchAfter(int64_t ms, std::function<void()> fn);
bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs);

}  // namespace core
