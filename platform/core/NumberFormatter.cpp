#include "core/NumberFormatter.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace core {

namespace {

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};

using Format = std::unique_ptr<UNumberFormat, FormatCloser>;

Format openFormat(UNumberFormatStyle style, const std::string& localeIdentifier) {
    UErrorCode status = U_ZERO_ERROR;
    Format format(unum_open(style, nullptr, 0, localeIdentifier.c_str(), nullptr, &status));
    if (U_FAILURE(status)) return nullptr;
    return format;
}

std::optional<std::string> toUtf8(const UChar* units, int32_t length) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t textLength = 0;
    u_strToUTF8(nullptr, 0, &textLength, units, length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::string text(static_cast<size_t>(textLength), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(text.data(), textLength, nullptr, units, length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return text;
}

// The decimal text through the format; ICU reads the digits as decimal.
std::optional<std::string> formatDecimal(UNumberFormat* format, const std::string& decimalText) {
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 256> units{};
    const int32_t length = unum_formatDecimal(format, decimalText.c_str(), static_cast<int32_t>(decimalText.size()),
                                              units.data(), units.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(units.data(), length);
}

void setHalfEvenRounding(UNumberFormat* format) {
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
}

}  // namespace

std::optional<std::string> NumberFormatter::decimalString(int64_t number, const std::string& localeIdentifier) {
    const Format format = openFormat(UNUM_DECIMAL, localeIdentifier);
    if (!format) return std::nullopt;

    // 19 digits, a sign and up to 6 separators of up to two units each.
    std::array<UChar, 64> digits{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatInt64(format.get(), number, digits.data(), digits.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(digits.data(), length);
}

std::optional<std::string> NumberFormatter::currencyString(const std::string& decimalText,
                                                           const std::string& localeIdentifier,
                                                           const std::string& currencySymbol, int minDecimals,
                                                           int maxDecimals) {
    const Format format = openFormat(UNUM_CURRENCY, localeIdentifier);
    if (!format) return std::nullopt;
    std::u16string symbol(currencySymbol.size(), u'\0');
    int32_t symbolLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(symbol.data()), static_cast<int32_t>(symbol.size()), &symbolLength,
                  currencySymbol.c_str(), static_cast<int32_t>(currencySymbol.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    unum_setSymbol(format.get(), UNUM_CURRENCY_SYMBOL, reinterpret_cast<const UChar*>(symbol.data()), symbolLength,
                   &status);
    if (U_FAILURE(status)) return std::nullopt;
    unum_setAttribute(format.get(), UNUM_MAX_FRACTION_DIGITS, maxDecimals);
    unum_setAttribute(format.get(), UNUM_MIN_FRACTION_DIGITS, minDecimals);
    setHalfEvenRounding(format.get());
    return formatDecimal(format.get(), decimalText);
}

std::optional<std::string> NumberFormatter::percentString(const std::string& decimalText,
                                                          const std::string& localeIdentifier, int decimals) {
    const Format format = openFormat(UNUM_PERCENT, localeIdentifier);
    if (!format) return std::nullopt;
    unum_setAttribute(format.get(), UNUM_GROUPING_USED, 0);
    unum_setAttribute(format.get(), UNUM_MIN_FRACTION_DIGITS, decimals);
    unum_setAttribute(format.get(), UNUM_MAX_FRACTION_DIGITS, decimals);
    setHalfEvenRounding(format.get());
    return formatDecimal(format.get(), decimalText);
}

}  // namespace core
