/*
 * Swaps a fresh manual clock into the main run loop, and drops timers before each change of clock.
 */
#include "support/ManualClockTest.h"

#include "core/RunLoop.h"

void ManualClockTest::SetUp() {
    clock_ = std::make_shared<core::ManualClock>();
    core::RunLoop::main().invalidateAllTimers();
    core::RunLoop::main().useClock(clock_);
}

void ManualClockTest::TearDown() {
    core::RunLoop::main().invalidateAllTimers();
    core::RunLoop::main().drain();
    core::RunLoop::main().useRealClock();
}
