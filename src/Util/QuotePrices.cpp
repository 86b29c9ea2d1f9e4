/*
 * Turns the ask and bid texts into optional decimals once, in the constructor, so that later
 * checks need no parsing. Both public checks test isPriced() first, because they dereference the
 * two values right after it.
 */
#include "Util/QuotePrices.h"

#include "Extension/NSString+Decimal.h"

#include <algorithm>

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1.0846" or "37000": a market's own way of writing a price.
bool isQuotedPriceText(std::string_view text) {
    const std::size_t point = text.find('.');
    // A second point stays in the tail and fails as a non-digit: "1.2.3" splits into "1" and
    // "2.3". "1." and ".5" fail on their empty half.
    if (point == std::string_view::npos) return isDigits(text);
    return isDigits(text.substr(0, point)) && isDigits(text.substr(point + 1));
}

bool isAboveZero(const Decimal& value) { return !value.isZero() && !value.isNegative(); }

bool isAboveZeroAt(const Decimal& value, const std::optional<int64_t>& digits) {
    // Digits outside 0 to kMaxDigits count as not known, which also keeps the cast to int in
    // range.
    if (!digits || *digits < 0 || *digits > Decimal::kMaxDigits) return isAboveZero(value);
    return isAboveZero(value.rounded(static_cast<int>(*digits), Decimal::RoundingMode::Plain));
}

}  // namespace

QuotePrices::QuotePrices(std::string_view ask, std::string_view bid)
    : ask_(ask), bid_(bid), askValue_(plainDecimalValue(ask)), bidValue_(plainDecimalValue(bid)) {}

bool QuotePrices::isMarketQuote() const {
    if (!isPriced() || !isQuotedPriceText(ask_) || !isQuotedPriceText(bid_)) return false;
    if (!isAboveZero(*askValue_) || !isAboveZero(*bidValue_)) return false;
    // An equal ask and bid pass, as their difference is zero.
    return !askValue_->subtract(*bidValue_).isNegative();
}

bool QuotePrices::isAboveZeroAtDigits(const std::optional<int64_t>& digits) const {
    return isPriced() && isAboveZeroAt(*askValue_, digits) && isAboveZeroAt(*bidValue_, digits);
}
