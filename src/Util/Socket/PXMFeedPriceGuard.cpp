/*
 * Judges each key's quotes against its last admitted pair: a near quote passes and becomes the
 * reference, a far one waits until quotes have held the new level for kSettleMs. Ask and bid must
 * both be near.
 */
#include "Util/Socket/PXMFeedPriceGuard.h"

#include <string>

bool PXMFeedPriceGuard::within(const Decimal& reference, const Decimal& value) {
    // |value - reference| * 100 <= reference * bound, in decimal: no rounding of a
    // double decides it. A figure beyond what a decimal holds is no move at all.
    const Decimal difference = value.subtract(reference);
    // From 200 to 190 the move is 10 * 100 = 1000, held against 200 times the percentage.
    const Decimal move = (difference.isNegative() ? reference.subtract(value) : difference).multiply(Decimal::hundred());
    const Decimal bound = reference.multiply(Decimal::fromString(std::to_string(kLargestMovePercent)));
    const Decimal room = bound.subtract(move);
    return !room.isNaN() && !room.isNegative();
}

bool PXMFeedPriceGuard::within(const Pair& reference, const Pair& pair) {
    return within(reference.ask, pair.ask) && within(reference.bid, pair.bid);
}

bool PXMFeedPriceGuard::admit(const std::string& key, const QuotePrices& prices, int64_t nowMs) {
    if (!prices.isMarketQuote()) return false;
    const Pair pair{*prices.askValue(), *prices.bidValue()};
    Track& track = tracks_[key];
    // Measured from the last market quote, admitted or not, so refused quotes also end the quiet.
    const bool quiet = nowMs - track.lastSeenMs >= kQuietMs;
    track.lastSeenMs = nowMs;
    if (!track.good || quiet || within(*track.good, pair)) {
        track.good = pair;
        track.departed.reset();
        return true;
    }
    if (!track.departed || !within(*track.departed, pair)) {
        track.departed = pair;
        track.departedSinceMs = nowMs;
        return false;
    }
    // Follows the latest quote while the clock runs on, so a level that drifts in small steps
    // still settles.
    track.departed = pair;
    if (nowMs - track.departedSinceMs < kSettleMs) return false;
    track.good = pair;
    track.departed.reset();
    return true;
}

void PXMFeedPriceGuard::forgetAll() { tracks_.clear(); }
