// Money, decimal and percent texts of the broker's decimal figures: locales
// with plain rules are written without ICU, and must read exactly as ICU
// writes them.
#include "FuzzCheck.h"
#include "core/NumberFormatter.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

struct ReferenceCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};
using ReferenceFormat = std::unique_ptr<UNumberFormat, ReferenceCloser>;

// ICU's format configured as the formatter configures it; opening one costs
// far more than writing a figure with it, so each is opened once.
UNumberFormat* referenceFormat(UNumberFormatStyle style, const char* locale, const std::u16string& symbol,
                               int minDecimals, int maxDecimals) {
    using Key = std::tuple<int, std::string, std::u16string, int, int>;
    static std::map<Key, ReferenceFormat> formats;
    const Key key{style, locale, symbol, minDecimals, maxDecimals};
    auto found = formats.find(key);
    if (found != formats.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    ReferenceFormat format(unum_open(style, nullptr, 0, locale, nullptr, &status));
    if (U_FAILURE(status)) return nullptr;
    if (style == UNUM_CURRENCY) {
        unum_setSymbol(format.get(), UNUM_CURRENCY_SYMBOL, reinterpret_cast<const UChar*>(symbol.data()),
                       static_cast<int32_t>(symbol.size()), &status);
    }
    if (style == UNUM_PERCENT) unum_setAttribute(format.get(), UNUM_GROUPING_USED, 0);
    unum_setAttribute(format.get(), UNUM_MAX_FRACTION_DIGITS, maxDecimals);
    unum_setAttribute(format.get(), UNUM_MIN_FRACTION_DIGITS, minDecimals);
    unum_setAttribute(format.get(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
    if (U_FAILURE(status)) return nullptr;
    return formats.emplace(key, std::move(format)).first->second.get();
}

// ICU's own text for the figure.
std::optional<std::string> icuMoneyText(UNumberFormatStyle style, const char* locale, const std::u16string& symbol,
                                        int minDecimals, int maxDecimals, const std::string& figure) {
    UNumberFormat* format = referenceFormat(style, locale, symbol, minDecimals, maxDecimals);
    if (format == nullptr) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 256> units{};
    const int32_t length = unum_formatDecimal(format, figure.c_str(), static_cast<int32_t>(figure.size()),
                                              units.data(), units.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    std::array<char, 1024> bytes{};
    int32_t size = 0;
    u_strToUTF8(bytes.data(), bytes.size(), &size, units.data(), length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return std::string(bytes.data(), static_cast<std::size_t>(size));
}

// Whether the figure, in exponent form, has more digits before its point
// than a shown text can hold: ICU itself would take seconds to find that
// out, so such figures are only checked to give no text.
bool tooLongForAText(const std::string& figure) {
    const std::size_t mark = figure.find_first_of("eE");
    if (mark == std::string::npos) return false;
    const std::string mantissa = figure.substr(0, mark);
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const auto digits = std::count_if(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The exponent's digits follow the mark at once, after a sign at most.
    const char* start = figure.c_str() + mark + 1;
    const char* digitsStart = *start == '+' || *start == '-' ? start + 1 : start;
    if (*digitsStart < '0' || *digitsStart > '9') return false;
    errno = 0;
    const long long exponent = std::strtoll(start, nullptr, 10);
    const bool huge = errno == ERANGE && exponent > 0;
    return huge || (exponent > 0 && digits + exponent > 256);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string figure(reinterpret_cast<const char*>(data), size);
    // ICU stops reading at a NUL; the formatter takes no such text for a figure.
    if (tooLongForAText(figure) || figure.find('\0') != std::string::npos) {
        FUZZ_CHECK(!core::NumberFormatter::currencyString(figure, "en_US", "$", 2, 2));
        FUZZ_CHECK(!core::NumberFormatter::decimalString(figure, "de_DE", 3));
        return 0;
    }
    for (const char* locale : {"en_US", "de_DE", "en_IN", "fr_FR", "ar_EG"}) {
        FUZZ_CHECK(core::NumberFormatter::currencyString(figure, locale, "$", 2, 2) ==
                   icuMoneyText(UNUM_CURRENCY, locale, u"$", 2, 2, figure));
        FUZZ_CHECK(core::NumberFormatter::currencyString(figure, locale, "", 0, 5) ==
                   icuMoneyText(UNUM_CURRENCY, locale, u"", 0, 5, figure));
        FUZZ_CHECK(core::NumberFormatter::decimalString(figure, locale, 3) ==
                   icuMoneyText(UNUM_DECIMAL, locale, u"", 0, 3, figure));
        FUZZ_CHECK(core::NumberFormatter::percentString(figure, locale, 2) ==
                   icuMoneyText(UNUM_PERCENT, locale, u"", 2, 2, figure));
    }
    return 0;
}
