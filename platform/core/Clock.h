#pragma once

#include <cstdint>

namespace core {

// Where the run loop reads time. Timers, animations and countdowns all ask the
// clock, so that tests can swap in a ManualClock and step time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale; only differences mean something.
    virtual int64_t monotonicMs() const = 0;
    // Milliseconds since the Unix epoch, for dates shown to people.
    virtual int64_t wallMs() const = 0;
};

class RealClock final : public Clock {
public:
    int64_t monotonicMs() const override;
    int64_t wallMs() const override;
};

// A clock that stands still until a test advances it. While it is the run
// loop's clock, advance() fires the timers that fall due, in time order.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t wallStartMs = 1'767'225'600'000);  // 2026-01-01 00:00 UTC

    int64_t monotonicMs() const override { return monotonicMs_; }
    int64_t wallMs() const override { return wallStartMs_ + monotonicMs_; }

    // Moves time forward by ms, firing due timers and pending main-thread work.
    void advance(int64_t ms);
    // Moves the wall time without firing timers, as a change of the system date would.
    void setWallMs(int64_t wallMs);

private:
    friend class RunLoop;
    void setMonotonicMs(int64_t ms) { monotonicMs_ = ms; }

    int64_t monotonicMs_ = 0;
    int64_t wallStartMs_;
};

}  // namespace core
