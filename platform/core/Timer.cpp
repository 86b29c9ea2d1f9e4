/*
 * Creates timers for the main run loop and runs their callbacks when they fall due. Both schedule
 * functions hand the loop an absolute due time, its current time plus the interval; the loop later
 * calls fireFromLoop, which runs the callback and queues a repeating timer again. Clearing valid_
 * ends a timer, and both firing paths check it before anything else.
 */
#include "core/Timer.h"

#include "core/RunLoop.h"

namespace core {

namespace {
// A repeating timer needs some interval, or it would fire for ever at one instant.
constexpr int64_t kMinimumRepeatMs = 1;
}  // namespace

Timer::Timer(int64_t intervalMs, bool repeats, std::optional<std::weak_ptr<const void>> owner,
             Callback callback)
    : intervalMs_(repeats ? std::max(intervalMs, kMinimumRepeatMs) : std::max<int64_t>(intervalMs, 0)),
      repeats_(repeats),
      owner_(std::move(owner)),
      callback_(std::move(callback)) {}

std::shared_ptr<Timer> Timer::schedule(int64_t intervalMs, bool repeats, Callback callback) {
    std::shared_ptr<Timer> timer(new Timer(intervalMs, repeats, std::nullopt, std::move(callback)));
    RunLoop& loop = RunLoop::main();
    loop.schedule(timer, loop.nowMs() + timer->intervalMs_);
    return timer;
}

std::shared_ptr<Timer> Timer::schedule(int64_t intervalMs, bool repeats,
                                       std::weak_ptr<const void> owner, Callback callback) {
    std::shared_ptr<Timer> timer(new Timer(intervalMs, repeats, std::move(owner), std::move(callback)));
    RunLoop& loop = RunLoop::main();
    loop.schedule(timer, loop.nowMs() + timer->intervalMs_);
    return timer;
}

void Timer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    RunLoop::main().unschedule(*this);
}

bool Timer::ownerGone() const { return owner_ && owner_->expired(); }

void Timer::fire() {
    if (!valid_) return;
    if (ownerGone()) {
        invalidate();
        return;
    }
    // The callback may drop the last other reference to this timer, and invalidate() below still
    // needs it.
    auto keepAlive = shared_from_this();
    callback_(*this);
    if (!repeats_) invalidate();
}

void Timer::fireFromLoop(int64_t dueMs) {
    auto keepAlive = shared_from_this();
    if (!valid_) return;
    if (ownerGone()) {
        valid_ = false;
        return;
    }
    // A one-shot is marked done before its callback, so isValid() is already false inside it;
    // fire() does this afterwards.
    if (!repeats_) valid_ = false;
    callback_(*this);
    if (repeats_ && valid_ && !scheduled_) {
        // The next fire keeps the timer's rhythm; fires missed while the loop was busy are skipped.
        RunLoop& loop = RunLoop::main();
        int64_t next = dueMs + intervalMs_;
        const int64_t now = loop.nowMs();
        // With dueMs 100, an interval of 50 and now at 230, next is 150 and moves on by (80 / 50 +
        // 1) * 50 = 100 to 250.
        if (next <= now) next += ((now - next) / intervalMs_ + 1) * intervalMs_;
        loop.schedule(shared_from_this(), next);
    }
}

}  // namespace core
