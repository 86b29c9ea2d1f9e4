/*
 * Asks a frame pacer, at made-up times, on which clock ticks to draw. A tick asks shouldDraw first
 * and reports drew only after a yes, so the wait for the next ornament frame runs from the last
 * frame drawn.
 */
#include "host/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A 60 Hz frame clock's ticks, microseconds apart.
constexpr std::int64_t kTickUs = 16'667;

struct Tick {
    bool changed;
    bool animatingContent;
    bool drawn;
};

struct PacingCase {
    const char* name;
    std::vector<Tick> ticks;
};

TEST(FramePacerTest, OrnamentsAloneDrawEveryOtherTickAndChangesDrawAtOnce) {
    const std::vector<PacingCase> cases = {
        {"the first tick draws", {{false, false, true}}},
        {"ornaments alone: every other tick",
         {{false, false, true}, {false, false, false}, {false, false, true}, {false, false, false}, {false, false, true}}},
        {"a change draws on the tick it was posted",
         {{false, false, true}, {true, false, true}, {false, false, false}, {false, false, true}}},
        {"content animating draws every tick",
         {{false, true, true}, {false, true, true}, {false, true, true}, {false, false, false}, {false, false, true}}},
    };
    for (const PacingCase& pacing : cases) {
        SCOPED_TRACE(pacing.name);
        host::FramePacer pacer;
        std::int64_t now = 1'000'000;
        for (std::size_t i = 0; i < pacing.ticks.size(); ++i) {
            SCOPED_TRACE("tick " + std::to_string(i));
            const Tick& tick = pacing.ticks[i];
            const bool draws = pacer.shouldDraw(now, tick.changed, tick.animatingContent);
            EXPECT_EQ(draws, tick.drawn);
            // Skipped ticks must not be reported. In the third case the change drawn at tick 1
            // restarts the wait, so tick 2 is skipped and tick 3 draws.
            if (draws) pacer.drew(now);
            now += kTickUs;
        }
    }
}

TEST(FramePacerTest, OrnamentsKeepTheirRateOnSlowerAndFasterClocks) {
    // Ornament frames a second on clocks of 30, 60 and 120 Hz.
    const std::vector<std::pair<int, int>> clocks = {{30, 30}, {60, 30}, {120, 40}};
    for (const auto& [hertz, drawnPerSecond] : clocks) {
        SCOPED_TRACE(std::to_string(hertz) + " Hz");
        host::FramePacer pacer;
        int drawn = 0;
        for (int tick = 0; tick < hertz; ++tick) {
            // Multiplying before dividing keeps rounding from adding up: at 120 Hz, ticks 0, 3 and
            // 6 fall exactly 25,000 microseconds apart, and drawing each third tick gives 40.
            const std::int64_t now = 1'000'000 + std::int64_t{tick} * 1'000'000 / hertz;
            if (!pacer.shouldDraw(now, false, false)) continue;
            pacer.drew(now);
            ++drawn;
        }
        EXPECT_EQ(drawn, drawnPerSecond);
    }
}

TEST(FramePacerTest, AClockThatWentBackDrawsAtOnce) {
    host::FramePacer pacer;
    // The time since this frame comes out as minus four seconds, which a plain minimum-gap check
    // would take as too soon.
    pacer.drew(5'000'000);
    EXPECT_TRUE(pacer.shouldDraw(1'000'000, false, false));
}

}  // namespace
