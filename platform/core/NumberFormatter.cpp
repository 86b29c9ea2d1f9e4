#include "core/NumberFormatter.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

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

// Opening and configuring a format loads the locale's data and costs far
// more than writing a number with it, and every quote writes money texts: a
// thread keeps the few formats it uses, configured. A format is used by one
// thread at a time only, so each thread has its own.
class FormatCache {
public:
    // The format for key, opened and configured once; nothing when the
    // locale cannot be opened or configure fails (then nothing is kept).
    template <class Configure>
    UNumberFormat* format(const FormatKey& key, Configure configure) {
        for (const Entry& entry : entries_) {
            if (entry.key == key) return entry.format.get();
        }
        Format format = openFormat(key.style, key.locale);
        if (!format || !configure(format.get())) return nullptr;
        if (entries_.size() == kMaxFormats) entries_.erase(entries_.begin());
        entries_.push_back(Entry{key, std::move(format)});
        return entries_.back().format.get();
    }

private:
    static constexpr std::size_t kMaxFormats = 16;
    struct Entry {
        FormatKey key;
        Format format;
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

// The grouped decimal style with at most maxDecimals places; whole numbers
// take it with none.
UNumberFormat* decimalFormat(const std::string& localeIdentifier, int maxDecimals) {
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
    UNumberFormat* format = decimalFormat(localeIdentifier, 0);
    if (!format) return std::nullopt;

    // 19 digits, a sign and up to 6 separators of up to two units each.
    std::array<UChar, 64> digits{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatInt64(format, number, digits.data(), digits.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    return toUtf8(digits.data(), length);
}

std::optional<std::string> NumberFormatter::decimalString(const std::string& decimalText,
                                                          const std::string& localeIdentifier, int maxDecimals) {
    UNumberFormat* format = decimalFormat(localeIdentifier, maxDecimals);
    if (!format) return std::nullopt;
    return formatDecimal(format, decimalText);
}

std::optional<std::string> NumberFormatter::currencyString(const std::string& decimalText,
                                                           const std::string& localeIdentifier,
                                                           const std::string& currencySymbol, int minDecimals,
                                                           int maxDecimals) {
    const FormatKey key{UNUM_CURRENCY, localeIdentifier, currencySymbol, minDecimals, maxDecimals};
    UNumberFormat* format = formatCache().format(key, [&currencySymbol, minDecimals, maxDecimals](UNumberFormat* opened) {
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
    return formatDecimal(format, decimalText);
}

std::optional<std::string> NumberFormatter::percentString(const std::string& decimalText,
                                                          const std::string& localeIdentifier, int decimals) {
    const FormatKey key{UNUM_PERCENT, localeIdentifier, "", decimals, decimals};
    UNumberFormat* format = formatCache().format(key, [decimals](UNumberFormat* opened) {
        unum_setAttribute(opened, UNUM_GROUPING_USED, 0);
        unum_setAttribute(opened, UNUM_MIN_FRACTION_DIGITS, decimals);
        unum_setAttribute(opened, UNUM_MAX_FRACTION_DIGITS, decimals);
        setHalfEvenRounding(opened);
        return true;
    });
    if (!format) return std::nullopt;
    return formatDecimal(format, decimalText);
}

}  // namespace core
