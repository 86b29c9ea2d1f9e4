#pragma once

#include "core/Clock.h"

#include <gtest/gtest.h>

#include <memory>

// A test whose main run loop runs on a manual clock: timers and animations fire
// only when the test calls advance(ms). Timers left over are dropped afterwards.
class ManualClockTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void advance(int64_t ms) { clock_->advance(ms); }
    core::ManualClock& clock() { return *clock_; }

private:
    std::shared_ptr<core::ManualClock> clock_;
};
