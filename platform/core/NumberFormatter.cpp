#include "core/NumberFormatter.h"

#include "core/PlainNumberStyle.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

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

// What a configured format was made for.
struct FormatKey {
    UNumberFormatStyle style;
    std::string locale;
    std::string symbol;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool operator==(const FormatKey&) const = default;
};

// A configured format and, when the locale's rules are plain, the same rules
// written out for formatting without ICU.
struct ConfiguredFormat {
    Format format;
    std::optional<PlainNumberStyle> plain;
};

std::optional<PlainNumberStyle> plainStyleOf(UNumberFormat* format, UNumberFormatStyle style);

// Opening and configuring a format loads the locale's data and costs far
// more than writing a number with it, and every quote writes money texts: a
// thread keeps the few formats it uses, configured. A format is used by one
// thread at a time only, so each thread has its own.
class FormatCache {
public:
    // The format for key, opened and configured once; nothing when the
    // locale cannot be opened or configure fails (then nothing is kept).
    template <class Configure>
    const ConfiguredFormat* format(const FormatKey& key, Configure configure) {
        for (const Entry& entry : entries_) {
            if (entry.key == key) return &entry.configured;
        }
        Format format = openFormat(key.style, key.locale);
        if (!format || !configure(format.get())) return nullptr;
        if (entries_.size() == kMaxFormats) entries_.erase(entries_.begin());
        std::optional<PlainNumberStyle> plain = plainStyleOf(format.get(), key.style);
        entries_.push_back(Entry{key, ConfiguredFormat{std::move(format), std::move(plain)}});
        return &entries_.back().configured;
    }

private:
    // Evicting the oldest first, a thread that cycles through more formats
    // than are kept would reopen every one on every use: keep room for a few
    // locales in each of the four styles with their decimal counts.
    static constexpr std::size_t kMaxFormats = 32;
    struct Entry {
        FormatKey key;
        ConfiguredFormat configured;
    };
    std::vector<Entry> entries_;
};

FormatCache& formatCache() {
    thread_local FormatCache cache;
    return cache;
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
constexpr std::size_t kIcuTextUnits = 256;

// The digits before the point of a text in exponent form once the exponent
// is applied ("12.5e3" has five); texts without one count as fitting. A
// count past what a shown text can hold stops at that limit.
std::size_t wholeDigitsWithExponent(const std::string& decimalText) {
    const std::size_t mark = decimalText.find_first_of("eE");
    if (mark == std::string::npos) return 0;
    std::size_t digits = 0;
    for (std::size_t index = 0; index < mark && decimalText[index] != '.'; ++index) {
        if (decimalText[index] >= '0' && decimalText[index] <= '9') ++digits;
    }
    std::size_t index = mark + 1;
    if (index < decimalText.size() && (decimalText[index] == '+' || decimalText[index] == '-')) {
        if (decimalText[index] == '-') return 0;
        ++index;
    }
    std::size_t exponent = 0;
    for (; index < decimalText.size() && decimalText[index] >= '0' && decimalText[index] <= '9'; ++index) {
        exponent = std::min(exponent * 10 + static_cast<std::size_t>(decimalText[index] - '0'), kIcuTextUnits + 1);
    }
    return std::min(digits + exponent, kIcuTextUnits + 1);
}

std::optional<std::string> formatThroughIcu(UNumberFormat* format, const std::string& decimalText) {
    // ICU writes such a number out in full before it finds that the text does
    // not fit: a figure of "1e39825979" from the broker would hold the main
    // loop for seconds and still give no text.
    if (wholeDigitsWithExponent(decimalText) > kIcuTextUnits) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, kIcuTextUnits> units{};
    const int32_t length = unum_formatDecimal(format, decimalText.c_str(), static_cast<int32_t>(decimalText.size()),
                                              units.data(), units.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(units.data(), length);
}

// Longer texts go through ICU, which also decides when one is too long.
constexpr std::size_t kPlainTextLimit = 64;

std::optional<std::string> formatDecimal(const ConfiguredFormat& configured, const std::string& decimalText) {
    // ICU reads a decimal text only up to a NUL: "5\0 and garbage" would show as 5.
    if (decimalText.find('\0') != std::string::npos) return std::nullopt;
    if (configured.plain && decimalText.size() <= kPlainTextLimit) {
        if (auto text = configured.plain->write(decimalText)) return text;
    }
    return formatThroughIcu(configured.format.get(), decimalText);
}

std::optional<std::string> textAttribute(UNumberFormat* format, UNumberFormatTextAttribute attribute) {
    std::array<UChar, 64> units{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getTextAttribute(format, attribute, units.data(), units.size(), &status);
    if (U_FAILURE(status) || length < 0) return std::nullopt;
    if (length == 0) return std::string();
    return toUtf8(units.data(), length);
}

std::optional<std::string> symbol(UNumberFormat* format, UNumberFormatSymbol which) {
    std::array<UChar, 16> units{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, which, units.data(), units.size(), &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(units.data(), length);
}

// Numbers that try every rule a plain style holds: signs, zero and a negative
// that rounds to it, ties both ways, carries into a new digit and group, and
// whole parts of one to eleven digits against the grouping.
constexpr const char* kPlainProbes[] = {
    "0", "-0", "-0.0001", "0.5", "1.5", "2.5", "0.125", "0.135", "0.0049999", "1", "-7", "12.3456", "999.995",
    "-999999.995", "12.345", "0.045", "1234", "-1234.5", "12345.678", "123456", "1234567.891", "-98765432109.5", "100000.10", ".5", "7.",
};

// The style ICU's format follows, read from its settings, when writing the
// probes by it gives exactly ICU's texts; nothing for a locale whose rules
// are not plain (other digits, padding, rounding steps, significant digits).
std::optional<PlainNumberStyle> plainStyleOf(UNumberFormat* format, UNumberFormatStyle style) {
    if (symbol(format, UNUM_ZERO_DIGIT_SYMBOL) != "0" || unum_getAttribute(format, UNUM_FORMAT_WIDTH) > 0 ||
        unum_getAttribute(format, UNUM_SIGNIFICANT_DIGITS_USED) != 0 ||
        unum_getAttribute(format, UNUM_SCALE) != 0 || unum_getDoubleAttribute(format, UNUM_ROUNDING_INCREMENT) != 0 ||
        unum_getAttribute(format, UNUM_ROUNDING_MODE) != UNUM_ROUND_HALFEVEN) {
        return std::nullopt;
    }
    PlainNumberStyle plain;
    const int32_t multiplier = unum_getAttribute(format, UNUM_MULTIPLIER);
    if (multiplier != 1 && multiplier != 100) return std::nullopt;
    plain.shift = multiplier == 100 ? 2 : 0;
    const auto positivePrefix = textAttribute(format, UNUM_POSITIVE_PREFIX);
    const auto positiveSuffix = textAttribute(format, UNUM_POSITIVE_SUFFIX);
    const auto negativePrefix = textAttribute(format, UNUM_NEGATIVE_PREFIX);
    const auto negativeSuffix = textAttribute(format, UNUM_NEGATIVE_SUFFIX);
    const bool money = style == UNUM_CURRENCY;
    const auto decimal = symbol(format, money ? UNUM_MONETARY_SEPARATOR_SYMBOL : UNUM_DECIMAL_SEPARATOR_SYMBOL);
    const auto grouping =
        symbol(format, money ? UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL : UNUM_GROUPING_SEPARATOR_SYMBOL);
    if (!positivePrefix || !positiveSuffix || !negativePrefix || !negativeSuffix || !decimal || !grouping) {
        return std::nullopt;
    }
    plain.positivePrefix = *positivePrefix;
    plain.positiveSuffix = *positiveSuffix;
    plain.negativePrefix = *negativePrefix;
    plain.negativeSuffix = *negativeSuffix;
    plain.decimalSeparator = *decimal;
    plain.groupingSeparator = *grouping;
    if (unum_getAttribute(format, UNUM_GROUPING_USED) != 0) {
        plain.groupingSize = std::max(0, unum_getAttribute(format, UNUM_GROUPING_SIZE));
        plain.secondaryGroupingSize = std::max(0, unum_getAttribute(format, UNUM_SECONDARY_GROUPING_SIZE));
        plain.minimumGroupingDigits = std::max(1, unum_getAttribute(format, UNUM_MINIMUM_GROUPING_DIGITS));
    }
    plain.minDecimals = unum_getAttribute(format, UNUM_MIN_FRACTION_DIGITS);
    plain.maxDecimals = unum_getAttribute(format, UNUM_MAX_FRACTION_DIGITS);
    for (const char* probe : kPlainProbes) {
        const auto expected = formatThroughIcu(format, probe);
        if (!expected || plain.write(probe) != expected) return std::nullopt;
    }
    return plain;
}

void setHalfEvenRounding(UNumberFormat* format) {
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
}

// The grouped decimal style with at most maxDecimals places; whole numbers
// take it with none.
const ConfiguredFormat* decimalFormat(const std::string& localeIdentifier, int maxDecimals) {
    const FormatKey key{UNUM_DECIMAL, localeIdentifier, "", 0, maxDecimals};
    return formatCache().format(key, [maxDecimals](UNumberFormat* opened) {
        unum_setAttribute(opened, UNUM_MIN_FRACTION_DIGITS, 0);
        unum_setAttribute(opened, UNUM_MAX_FRACTION_DIGITS, maxDecimals);
        setHalfEvenRounding(opened);
        return true;
    });
}

}  // namespace

std::optional<std::string> NumberFormatter::decimalString(int64_t number, const std::string& localeIdentifier) {
    const ConfiguredFormat* format = decimalFormat(localeIdentifier, 0);
    if (!format) return std::nullopt;

    // 19 digits, a sign and up to 6 separators of up to two units each.
    std::array<UChar, 64> digits{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatInt64(format->format.get(), number, digits.data(), digits.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(digits.data(), length);
}

std::optional<std::string> NumberFormatter::decimalString(const std::string& decimalText,
                                                          const std::string& localeIdentifier, int maxDecimals) {
    const ConfiguredFormat* format = decimalFormat(localeIdentifier, maxDecimals);
    if (!format) return std::nullopt;
    return formatDecimal(*format, decimalText);
}

std::optional<std::string> NumberFormatter::currencyString(const std::string& decimalText,
                                                           const std::string& localeIdentifier,
                                                           const std::string& currencySymbol, int minDecimals,
                                                           int maxDecimals) {
    const FormatKey key{UNUM_CURRENCY, localeIdentifier, currencySymbol, minDecimals, maxDecimals};
    const ConfiguredFormat* format = formatCache().format(key, [&currencySymbol, minDecimals, maxDecimals](UNumberFormat* opened) {
        std::u16string symbol(currencySymbol.size(), u'\0');
        int32_t symbolLength = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8(reinterpret_cast<UChar*>(symbol.data()), static_cast<int32_t>(symbol.size()), &symbolLength,
                      currencySymbol.c_str(), static_cast<int32_t>(currencySymbol.size()), &status);
        if (U_FAILURE(status)) return false;
        unum_setSymbol(opened, UNUM_CURRENCY_SYMBOL, reinterpret_cast<const UChar*>(symbol.data()), symbolLength,
                       &status);
        if (U_FAILURE(status)) return false;
        unum_setAttribute(opened, UNUM_MAX_FRACTION_DIGITS, maxDecimals);
        unum_setAttribute(opened, UNUM_MIN_FRACTION_DIGITS, minDecimals);
        setHalfEvenRounding(opened);
        return true;
    });
    if (!format) return std::nullopt;
    return formatDecimal(*format, decimalText);
}

std::optional<std::string> NumberFormatter::percentString(const std::string& decimalText,
                                                          const std::string& localeIdentifier, int decimals) {
    const FormatKey key{UNUM_PERCENT, localeIdentifier, "", decimals, decimals};
    const ConfiguredFormat* format = formatCache().format(key, [decimals](UNumberFormat* opened) {
        unum_setAttribute(opened, UNUM_GROUPING_USED, 0);
        unum_setAttribute(opened, UNUM_MIN_FRACTION_DIGITS, decimals);
        unum_setAttribute(opened, UNUM_MAX_FRACTION_DIGITS, decimals);
        setHalfEvenRounding(opened);
        return true;
    });
    if (!format) return std::nullopt;
    return formatDecimal(*format, decimalText);
}

}  // namespace core
