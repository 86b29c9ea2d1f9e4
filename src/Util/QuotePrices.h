#pragma once

#include "Util/Decimal.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The ask and bid of one quote frame with their decimal values, read once for
// every record that the frame re-prices (all the open positions on a symbol)
// instead of once per record. A side that is no plain decimal (or one too
// large for the decimal type) has no value; a frame without both values
// re-prices nothing. It views the frame's texts: it lives no longer than the
// frame it was made from.
class QuotePrices {
public:
    QuotePrices(std::string_view ask, std::string_view bid);

    std::string_view ask() const { return ask_; }
    std::string_view bid() const { return bid_; }
    const std::optional<Decimal>& askValue() const { return askValue_; }
    const std::optional<Decimal>& bidValue() const { return bidValue_; }
    // Both sides are prices.
    bool isPriced() const { return askValue_ && bidValue_; }
    // Both sides are prices a market can quote: digits with at most one "."
    // between digits (no sign, no bare ".5"), above zero, and the ask not
    // below the bid. The feed passes on no other quote or rate, so that a
    // price of zero, a negative one or a crossed pair never values a position.
    bool isMarketQuote() const;
    // Both sides are still above zero when written at the symbol's digits
    // (0.000001 at 5 reads 0.00000: no price). Digits not known: above zero.
    bool isAboveZeroAtDigits(const std::optional<int64_t>& digits) const;

private:
    std::string_view ask_;
    std::string_view bid_;
    std::optional<Decimal> askValue_;
    std::optional<Decimal> bidValue_;
};
