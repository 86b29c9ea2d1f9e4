/*
 * Computes with prices held as text. A price operation reads both operands as decimals, combines
 * them, and writes the result either in plain form or rounded to a fixed number of places with
 * optional text around it. A second group of helpers first demands a plain decimal text and
 * otherwise falls back to nothing or zero. Doubles appear only in doubleValueOf, which the prefix
 * helper uses for its sign test, and in the conversions that take a number.
 */
#include "Extension/NSString+Decimal.h"

#include "Extension/NSDecimalNumber+Exchange.h"

#include <charconv>

namespace {

std::optional<Decimal> combine(PXMPriceOperationType type, const Decimal& first, const Decimal& second,
                               Decimal::RoundingMode mode) {
    switch (type) {
        case PXMPriceOperationType::Add:
            return first.add(second, mode);
        case PXMPriceOperationType::Subtract:
            return first.subtract(second, mode);
        case PXMPriceOperationType::Multiply:
            return first.multiply(second, mode);
        case PXMPriceOperationType::Divide:
            return first.divide(second, mode);
    }
    // Reached when an integer outside the four enumerators was cast to the type; callers pass the
    // missing result on.
    return std::nullopt;
}

// The pattern's own text around its digit placeholders goes around the number.
std::string applyPositiveFormat(const std::string& number, const std::string& pattern) {
    constexpr std::string_view kPlaceholders = "#0,.";
    const std::size_t first = pattern.find_first_of(kPlaceholders);
    // Without a placeholder the whole pattern becomes a prefix. Otherwise everything from the
    // first to the last placeholder is replaced by the number: "#0.00%" with 12.50 gives "12.50%".
    if (first == std::string::npos) return pattern + number;
    const std::size_t last = pattern.find_last_of(kPlaceholders);
    return pattern.substr(0, first) + number + pattern.substr(last + 1);
}

}  // namespace

Decimal priceOperandValue(const std::optional<std::string>& text) {
    // Server placeholders such as "null" or "(null)" count as zero too.
    if (!text || text->empty() || text->find("null") != std::string::npos) return Decimal();
    return decimalNumberWithString(text);
}

double doubleValueOf(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t\n\r\f\v");
    if (pos == std::string_view::npos) return 0;
    if (text[pos] == '+') ++pos;
    // from_chars neither skips blanks nor accepts a leading "+", hence the steps above, and it
    // leaves value at 0 when no number can be read.
    double value = 0;
    std::from_chars(text.data() + pos, text.data() + text.size(), value);
    return value;
}

bool isPlainDecimalText(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    std::size_t digits = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] >= '0' && text[pos] <= '9') {
            ++digits;
        } else if (text[pos] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Counting digits turns away "", "-" and ".", while "5." and ".5" pass.
    return digits > 0;
}

int decimalsOfText(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::optional<Decimal> plainDecimalValue(std::string_view text) {
    if (!isPlainDecimalText(text)) return std::nullopt;
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN()) return std::nullopt;
    return value;
}

Decimal decimalOrZero(std::string_view text) { return plainDecimalValue(text).value_or(Decimal()); }

bool isAboveZeroDecimalText(std::string_view text) {
    const Decimal value = decimalOrZero(text);
    return !value.isZero() && !value.isNegative();
}

int compareDecimalOrZero(std::string_view one, std::string_view two) {
    // Comparing by value makes "1.10" and "1.1" equal; a text that is no plain decimal takes part
    // as zero.
    const Decimal difference = decimalOrZero(one).subtract(decimalOrZero(two));
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

std::optional<std::string> trimmedDecimalText(std::string_view text) {
    if (!isPlainDecimalText(text)) return std::nullopt;
    std::string trimmed(text.front() == '+' ? text.substr(1) : text);
    // Only zeros after a point may go, or "100" would shrink to "1". The point itself stops the
    // search, so "-2.00" passes through "-2." to "-2".
    if (trimmed.find('.') != std::string::npos) {
        trimmed.erase(trimmed.find_last_not_of('0') + 1);
        if (trimmed.back() == '.') trimmed.pop_back();
        // ".00" has no digit left once its zeros go: it is still a zero.
        if (trimmed.empty() || trimmed == "-") trimmed += '0';
    }
    return trimmed;
}

std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const std::optional<std::string>& twoPrice) {
    const auto result =
        combine(type, priceOperandValue(onePrice), priceOperandValue(twoPrice), Decimal::RoundingMode::Plain);
    if (!result) return std::nullopt;
    return result->toPlainString();
}

std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const ValueText& twoPrice, int16_t scale) {
    return calculateTwoPriceOperationWithType(type, onePrice, twoPrice, scale, Decimal::RoundingMode::Plain,
                                              std::nullopt);
}

std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const ValueText& twoPrice, int16_t scale,
                                                              Decimal::RoundingMode mode,
                                                              const std::optional<std::string>& positiveFormat) {
    // The mode is passed to the operation and again to the rounding below: 1.005 times 1 at scale
    // 2 in Plain mode gives 1.01.
    const auto result = combine(type, priceOperandValue(onePrice), priceOperandValue(twoPrice.text()), mode);
    if (!result) return std::nullopt;
    const Decimal value = result->rounded(scale, mode);
    const std::string text = value.toFixedString(scale);
    // The sign is read from the rounded value, and NaN or negative results keep their bare text:
    // with "+#0.00" at scale 2, 1.5 gives "+1.50" and -1.5 gives "-1.50".
    if (!positiveFormat || positiveFormat->empty() || value.isNaN() || value.isNegative()) return text;
    return applyPositiveFormat(text, *positiveFormat);
}

std::string zt_decimalNumberString(std::optional<double> number) { return zt_decimalNumberWithDouble(number.value_or(0)); }

std::string zt_decimalNumberWithDouble(double value) {
    // Six places, as "%lf" writes them, but never with the region's decimal comma.
    char buffer[400];
    // The largest finite double has 309 digits before the point, so with a sign, the point and six
    // places the text takes at most 317 characters and fits the buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer))).toPlainString();
}

std::string zt_decimalNumberWithNSNumber(std::optional<double> number) { return zt_decimalNumberString(number); }

std::string zt_decimalNumberStringWithText(std::string_view text) {
    constexpr int kPlaces = 6;
    return decimalOrZero(text).rounded(kPlaces, Decimal::RoundingMode::Plain).toPlainString();
}

std::optional<std::string> zt_positiveNumberFormat(std::string_view receiver, const std::optional<std::string>& prefix) {
    // The missing prefix is tested first, so even a negative receiver gives no result then. The
    // number is read only for its sign; the receiver's own text is what gets returned.
    if (!prefix) return std::nullopt;
    if (doubleValueOf(receiver) < 0) return std::string(receiver);
    return *prefix + std::string(receiver);
}
