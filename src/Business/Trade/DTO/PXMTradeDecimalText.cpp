/*
 * Turns server number texts into plain decimals and fits them to a symbol's digits. Decoding
 * cleans a text first and pads it afterwards, since padding leaves anything but a plain decimal
 * alone. Padding keeps each digit, while quotedAtDigits may round.
 */
#include "Business/Trade/DTO/PXMTradeDecimalText.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <string_view>

namespace {

// digits with an optional sign, as an exponent has them
bool isExponent(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// "1e-05" splits into "1" and "-05", both valid, and comes out as 0.00001. An exponent beyond the
// decimal's range gives an empty text.
std::string tradeDecimalText(const std::string& text) {
    if (isPlainDecimalText(text)) return text;
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || !isPlainDecimalText(std::string_view(text).substr(0, e)) ||
        !isExponent(std::string_view(text).substr(e + 1))) {
        return "";
    }
    const Decimal value = Decimal::fromString(text);
    return value.isNaN() ? "" : value.toPlainString();
}

// A negative scale also returns the text unchanged, so the count of zeros below is above zero.
std::string decimalPaddedToScale(const std::string& text, int64_t scale) {
    // A scale no symbol is quoted at is the server's slip, not digits to add.
    if (scale > Decimal::kMaxDigits || !isPlainDecimalText(text) || decimalsOfText(text) >= scale) return text;
    // A whole number needs its point first: "12" at 2 becomes "12." and then "12.00".
    const std::string padded = text.find('.') == std::string::npos ? text + "." : text;
    return padded + std::string(static_cast<std::size_t>(scale - decimalsOfText(text)), '0');
}

std::string pricePaddedToScale(const std::string& text, int64_t scale) {
    return isAboveZeroDecimalText(text) ? decimalPaddedToScale(text, scale) : text;
}

std::string normalisedTradePrice(const std::string& text) {
    // Tested before cleaning, which would otherwise make a missing price look like an unreadable
    // one.
    if (text.empty()) return "0";
    return trimmedDecimalText(tradeDecimalText(text)).value_or("");
}

std::string quotedAtDigits(std::string_view text, const std::optional<int64_t>& digits) {
    // The range check also makes the narrowing to int below lossless.
    if (!digits || *digits < 0 || *digits > Decimal::kMaxDigits) return std::string(text);
    const std::optional<Decimal> value = plainDecimalValue(text);
    if (!value) return std::string(text);
    const int places = static_cast<int>(*digits);
    return value->rounded(places, Decimal::RoundingMode::Plain).toFixedString(places);
}

std::optional<int64_t> digitsOfTickSize(std::string_view tickSize) {
    if (!isAboveZeroDecimalText(tickSize)) return std::nullopt;
    return decimalsOfText(tickSize);
}
