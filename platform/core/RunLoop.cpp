#include "core/RunLoop.h"

#include "core/Timer.h"

#include <glib.h>

#include <thread>

namespace core {

namespace {

// Static initialisation runs on the thread that starts the process.
const std::thread::id kMainThread = std::this_thread::get_id();

gboolean drainQueue(gpointer) {
    RunLoop::main().drain();
    return G_SOURCE_REMOVE;
}

}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

RunLoop::RunLoop() : clock_(std::make_shared<RealClock>()) {}

bool RunLoop::isMainThread() const { return std::this_thread::get_id() == kMainThread; }

void RunLoop::dispatch(std::function<void()> fn) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(fn));
        if (wakePending_) return;
        wakePending_ = true;
    }
    wakeForQueuedWork();
}

void RunLoop::wakeForQueuedWork() {
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, drainQueue, nullptr, nullptr);
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
}

void RunLoop::drain() {
    std::deque<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex_);
        work.swap(queue_);
        wakePending_ = false;
    }
    for (auto& fn : work) fn();
}

void RunLoop::dispatchAfter(int64_t ms, std::function<void()> fn) {
    if (!isMainThread()) {
        dispatch([this, ms, fn = std::move(fn)]() mutable { dispatchAfter(ms, std::move(fn)); });
        return;
    }
    Timer::schedule(ms, false, [fn = std::move(fn)](Timer&) { fn(); });
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, int64_t timeoutMs) {
    bool timedOut = false;
    GSource* deadline = g_timeout_source_new(static_cast<guint>(std::max<int64_t>(timeoutMs, 0)));
    g_source_set_callback(
        deadline,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut, nullptr);
    g_source_attach(deadline, g_main_context_default());
    drain();
    while (!predicate() && !timedOut) {
        g_main_context_iteration(g_main_context_default(), TRUE);
        drain();
    }
    g_source_destroy(deadline);
    g_source_unref(deadline);
    return predicate();
}

void RunLoop::useClock(std::shared_ptr<Clock> clock) {
    const int64_t oldNow = nowMs();
    const int64_t newNow = clock->monotonicMs();
    std::map<TimerKey, std::shared_ptr<Timer>> rebased;
    for (auto& [key, timer] : timers_) {
        TimerKey newKey{newNow + (key.first - oldNow), key.second};
        timer->key_ = newKey;
        rebased.emplace(newKey, timer);
    }
    timers_.swap(rebased);
    clock_ = std::move(clock);
    manualClock_ = dynamic_cast<ManualClock*>(clock_.get()) != nullptr;
    rearmTimerSource();
}

void RunLoop::useRealClock() { useClock(std::make_shared<RealClock>()); }

void RunLoop::invalidateAllTimers() {
    auto timers = std::move(timers_);
    timers_.clear();
    for (auto& [key, timer] : timers) {
        timer->scheduled_ = false;
        timer->valid_ = false;
    }
    rearmTimerSource();
}

void RunLoop::schedule(const std::shared_ptr<Timer>& timer, int64_t dueMs) {
    TimerKey key{dueMs, nextTimerOrder_++};
    timer->key_ = key;
    timer->scheduled_ = true;
    timers_.emplace(key, timer);
    rearmTimerSource();
}

void RunLoop::unschedule(Timer& timer) {
    if (!timer.scheduled_) return;
    timer.scheduled_ = false;
    timers_.erase(timer.key_);
    rearmTimerSource();
}

std::shared_ptr<Timer> RunLoop::takeFirstTimerDueBy(int64_t untilMs) {
    if (timers_.empty() || timers_.begin()->first.first > untilMs) return nullptr;
    auto timer = timers_.begin()->second;
    timers_.erase(timers_.begin());
    timer->scheduled_ = false;
    return timer;
}

void RunLoop::fireDueTimers(int64_t untilMs) {
    // Only timers due when the pass began fire in it, so that a repeating
    // timer that is already late cannot keep the loop here for ever.
    while (auto timer = takeFirstTimerDueBy(untilMs)) {
        timer->fireFromLoop(timer->key_.first);
    }
    rearmTimerSource();
}

void RunLoop::advanceManualClock(ManualClock& clock, int64_t targetMs) {
    drain();
    if (clock_.get() != &clock) {
        clock.setMonotonicMs(targetMs);
        return;
    }
    while (auto timer = takeFirstTimerDueBy(targetMs)) {
        clock.setMonotonicMs(std::max(clock.monotonicMs(), timer->key_.first));
        timer->fireFromLoop(timer->key_.first);
        drain();
    }
    clock.setMonotonicMs(targetMs);
    drain();
}

void RunLoop::rearmTimerSource() {
    if (timerSource_) {
        g_source_destroy(timerSource_);
        g_source_unref(timerSource_);
        timerSource_ = nullptr;
    }
    if (manualClock_ || timers_.empty()) return;
    const int64_t wait = std::max<int64_t>(0, timers_.begin()->first.first - nowMs());
    timerSource_ = g_timeout_source_new(static_cast<guint>(wait));
    g_source_set_callback(
        timerSource_,
        [](gpointer loop) -> gboolean {
            auto* self = static_cast<RunLoop*>(loop);
            // The source is finished once it returns; forget it before firing,
            // since firing re-arms a fresh one.
            g_source_unref(self->timerSource_);
            self->timerSource_ = nullptr;
            self->fireDueTimers(self->nowMs());
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(timerSource_, g_main_context_default());
}

void dispatchMain(std::function<void()> fn) { RunLoop::main().dispatch(std::move(fn)); }

void dispatchAfter(int64_t ms, std::function<void()> fn) {
    RunLoop::main().dispatchAfter(ms, std::move(fn));
}

bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs) {
    return RunLoop::main().runUntil(predicate, timeoutMs);
}

}  // namespace core
