/*
 * Sends bursts of warnings through a throttle on a clock moved by hand and compares the exact
 * lines that reach the log. A sink set before each test gathers warnings as "tag: message", so the
 * order and wording of lines are both checked. Summary lines come only when the clock moves, so
 * each burst is followed by an advance.
 */
#include "core/WarningThrottle.h"

#include "core/Log.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::WarningThrottle;

class WarningThrottleTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        core::Log::setSink([this](core::LogLevel level, std::string_view tag, std::string_view message) {
            if (level == core::LogLevel::Warning) lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is replaced before the fixture and its lines are
        // gone.
        core::Log::setSink({});
        ManualClockTest::TearDown();
    }

    void warnTimes(int times, const std::string& kind) {
        for (int i = 0; i < times; ++i) throttle.warn(kind, kind + " #" + std::to_string(i));
    }

    WarningThrottle throttle{"feed"};
    std::vector<std::string> lines;
};

TEST_F(WarningThrottleTest, AFloodShowsItsFirstFewThenOneCountPerInterval) {
    warnTimes(5000, "quote dropped");
    EXPECT_EQ(lines, (std::vector<std::string>{"feed: quote dropped #0", "feed: quote dropped #1",
                                               "feed: quote dropped #2"}));
    advance(WarningThrottle::kIntervalMs - 1);
    EXPECT_EQ(lines.size(), 3u) << "the count waits for the interval's end";
    advance(1);
    // Of 5000 warnings 3 were shown in full, which leaves 4997 for the count.
    EXPECT_EQ(lines.back(), "feed: quote dropped: 4997 more in the last 10 s");

    // While it goes on, every interval gives one line with its own count.
    warnTimes(120, "quote dropped");
    advance(WarningThrottle::kIntervalMs);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "feed: quote dropped: 120 more in the last 10 s");

    // A quiet interval ends the count: the next flood starts in full again.
    advance(WarningThrottle::kIntervalMs);
    // No warning came in this interval, so no line with a count of 0 is added.
    EXPECT_EQ(lines.size(), 5u);
    warnTimes(4, "quote dropped");
    // Five lines and three shown in full make 8; the fourth warning, #3, is held back.
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), "feed: quote dropped #2");
}

TEST_F(WarningThrottleTest, EachKindIsCountedOnItsOwn) {
    warnTimes(3, "quote dropped");
    warnTimes(2, "rate dropped");
    warnTimes(7, "quote dropped");
    EXPECT_EQ(lines, (std::vector<std::string>{"feed: quote dropped #0", "feed: quote dropped #1",
                                               "feed: quote dropped #2", "feed: rate dropped #0",
                                               "feed: rate dropped #1"}));
    advance(WarningThrottle::kIntervalMs);
    EXPECT_EQ(lines.size(), 6u) << "only the kind with warnings held back is summarised";
    // The first burst used up this kind's three full lines, so all 7 of the second are held back,
    // whatever the other kind did between them.
    EXPECT_EQ(lines.back(), "feed: quote dropped: 7 more in the last 10 s");
}

}  // namespace
