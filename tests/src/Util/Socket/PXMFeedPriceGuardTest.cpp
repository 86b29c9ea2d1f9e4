/*
 * Replays timed pairs of ask and bid into PXMFeedPriceGuard and checks for each whether it is
 * admitted. The guard remembers what earlier calls brought for a key, so the order of the ticks in
 * a run is part of the test. Time is handed in with each call, which lets a run jump over long
 * waits.
 */
#include "Util/Socket/PXMFeedPriceGuard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The ask stands before the bid, as in QuotePrices, and taken is the answer expected from admit.
struct Tick {
    int64_t atMs;
    const char* ask;
    const char* bid;
    bool taken;
};

struct GuardRun {
    const char* name;
    std::vector<Tick> ticks;
};

// In the settling run the new level first shows at 100. At kSettle + 99 it has held one
// millisecond too short and is refused; at kSettle + 100 it is taken, and 130.4 is then measured
// against it. The tick at kSettle / 2 keeps its place in time only while kSettle is above 200.
constexpr int64_t kSettle = PXMFeedPriceGuard::kSettleMs;
// A pair at kQuiet - 1 is still compared with the one at 0 and refused. The next comes kQuiet + 1
// later, so the silence is long enough counted from either.
constexpr int64_t kQuiet = PXMFeedPriceGuard::kQuietMs;
// A well-formed number, unlike the broken texts of the last test, so what rules it out is its
// distance from the last good pair.
const char* const kForty = "1234567890123456789012345678901234567890";

// Each run starts from a guard that has seen nothing of the symbol.
const GuardRun kRuns[] = {
    {"the first pair is taken, then moves a market makes",
     {{0, "1.08212", "1.08210", true},
      {100, "1.08450", "1.08440", true},        // the test broker's swing: a fraction of a percent a tick
      {200, "1.18600", "1.18590", true},        // 9.6 % in one tick: rare, but a market's
      {300, "1.08450", "1.08440", true}}},
    {"a wrong pair is dropped and the next good one taken",
     {{0, "1.08212", "1.08210", true},
      {100, kForty, kForty, false},
      {200, "1.08214", "1.08212", true},
      {300, "0.000002", "0.000001", false},
      {400, "1.0000001", "0.0000001", false},
      {500, "1.20000", "1.19990", false},       // 10.9 %: more than a tick moves
      {600, "1.08216", "1.08214", true}}},
    {"the ask alone departing is dropped too",
     {{0, "1.08212", "1.08210", true}, {100, "5.00000", "1.08212", false}, {200, "1.08213", "1.08211", true}}},
    {"a market that moved and stays there is taken once it has held for a while",
     {{0, "100.0", "99.9", true},
      {100, "130.0", "129.9", false},
      {kSettle / 2, "130.5", "130.4", false},
      {kSettle + 99, "130.2", "130.1", false},
      {kSettle + 100, "130.3", "130.2", true},
      {kSettle + 200, "130.4", "130.3", true}}},
    {"departures that do not agree with each other never settle",
     {{0, "100.0", "99.9", true},
      {100, kForty, kForty, false},
      {kSettle, "0.0002", "0.0001", false},
      {2 * kSettle, kForty, kForty, false},
      {2 * kSettle + 100, "100.1", "100.0", true}}},
    {"a symbol quiet for long takes its next pair as it comes",
     {{0, "100.0", "99.9", true}, {kQuiet - 1, "130.0", "129.9", false}, {2 * kQuiet, "130.0", "129.9", true}}},
};

TEST(PXMFeedPriceGuardTest, TakesWhatAMarketMovesAndDropsTheRest) {
    for (const GuardRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        PXMFeedPriceGuard guard;
        for (const Tick& tick : run.ticks) {
            EXPECT_EQ(guard.admit("EURUSD", QuotePrices(tick.ask, tick.bid), tick.atMs), tick.taken)
                << tick.bid << " at " << tick.atMs;
        }
    }
}

// The feed was away: whatever the market did meanwhile, the first pair of
// the new connection is the market.
TEST(PXMFeedPriceGuardTest, ANewConnectionTakesTheMarketWhereverItMoved) {
    PXMFeedPriceGuard guard;
    EXPECT_TRUE(guard.admit("XRPUSD", QuotePrices("0.6101", "0.6100"), 0));
    // From 0.6101 to 0.7501 is about 23 % in one tick. The same pair passes after forgetAll, only
    // 100 ms later, because there is nothing left to compare it with.
    EXPECT_FALSE(guard.admit("XRPUSD", QuotePrices("0.7501", "0.7500"), 100));
    guard.forgetAll();
    EXPECT_TRUE(guard.admit("XRPUSD", QuotePrices("0.7501", "0.7500"), 200));
    EXPECT_TRUE(guard.admit("XRPUSD", QuotePrices("0.7502", "0.7501"), 300));
}

// Each key keeps its own last good pair; broken texts are never taken.
TEST(PXMFeedPriceGuardTest, KeysAreHeldApartAndBrokenPairsNeverTaken) {
    PXMFeedPriceGuard guard;
    EXPECT_TRUE(guard.admit("USDJPY", QuotePrices("150.12", "150.10"), 0));
    // The yen rate and the yen quote lie far apart in size, so under one shared key each would
    // look like a departure from the other.
    EXPECT_TRUE(guard.admit("rate JPY", QuotePrices("0.00667", "0.00666"), 0));
    EXPECT_FALSE(guard.admit("rate JPY", QuotePrices("0.0000001", "0.0000001"), 100));
    EXPECT_TRUE(guard.admit("USDJPY", QuotePrices("150.13", "150.11"), 100));
    for (const char* broken : {"", "-1", "0", "abc", "1e3"}) {
        // These are the first pairs of their key, and being first does not excuse a text that is
        // no positive plain decimal.
        EXPECT_FALSE(guard.admit("GBPUSD", QuotePrices(broken, broken), 0)) << broken;
    }
    EXPECT_TRUE(guard.admit("GBPUSD", QuotePrices("1.27", "1.26"), 0)) << "nothing broken became the last good pair";
}

}  // namespace
