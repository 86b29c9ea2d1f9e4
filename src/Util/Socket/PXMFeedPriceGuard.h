#pragma once

#include "Util/QuotePrices.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Holds the feed's prices to the market they come from. Each symbol's quotes
// (and each currency's rates) are checked against the last good pair of that
// key: a pair whose ask or bid lies more than kLargestMovePercent away from
// the last good one's is no move a market makes between two ticks (a price
// with twenty digits too many, a millionth for a price of one), and is
// dropped, the last good pair kept.
//
// A market that truly moved while nothing reached the client is taken all
// the same: a new connection forgets every last good pair (forgetAll), as
// does a key quiet for kQuietMs, so that the first pair after a gap is taken
// as it comes; and while the feed flows, pairs that keep agreeing with each
// other (each within the bound of the one before) away from the last good
// one for kSettleMs become the market. So a lone wrong pair, or a burst of
// them, never shows, and no screen stays on a stale price for good.
//
// Pure state; the caller gives the time (the run loop's monotonic clock).
class PXMFeedPriceGuard {
public:
    static constexpr int kLargestMovePercent = 10;
    static constexpr int64_t kQuietMs = 60'000;
    static constexpr int64_t kSettleMs = 30'000;

    // Whether the pair of key is taken as the market at nowMs. A taken pair
    // becomes the key's last good one. Both prices must be plain decimals
    // above zero (QuotePrices::isMarketQuote); others are not taken.
    bool admit(const std::string& key, const QuotePrices& prices, int64_t nowMs);
    // The feed was away: every key's next pair is taken as it comes.
    void forgetAll();

private:
    struct Pair {
        Decimal ask;
        Decimal bid;
    };
    struct Track {
        std::optional<Pair> good;
        int64_t lastSeenMs = 0;
        // The pairs that departed from good, while they agree with each other:
        // the first one's time and the latest pair.
        std::optional<Pair> departed;
        int64_t departedSinceMs = 0;
    };

    static bool within(const Pair& reference, const Pair& pair);
    static bool within(const Decimal& reference, const Decimal& value);

    std::map<std::string, Track, std::less<>> tracks_;
};
