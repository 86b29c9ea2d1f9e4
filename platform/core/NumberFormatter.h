#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// Numbers written the way a locale writes them, with the locale data of the
// system's ICU.
class NumberFormatter {
public:
    // The integer in decimal style with the grouping separators of the locale
    // ("de_DE" writes 1234567 as "1.234.567", "en_IN" as "12,34,567");
    // nothing when the locale cannot format it.
    static std::optional<std::string> decimalString(int64_t number, const std::string& localeIdentifier);
    // A plain decimal text in the decimal style of the locale, grouped, with
    // at most maxDecimals places (a tie rounded to the even digit) and no
    // trailing zeros: en_US writes 1234.5 as "1,234.5" and 1000 as "1,000".
    // Exact, never through binary floating point. Nothing when the text is no
    // number or the locale cannot format it.
    static std::optional<std::string> decimalString(const std::string& decimalText,
                                                    const std::string& localeIdentifier, int maxDecimals);

    // A plain decimal text ("-1234.5") in the currency style of the locale
    // with the given currency symbol ("" for none) and between minDecimals
    // and maxDecimals places, a tie rounded to the even digit: en_US with "$"
    // writes -1234.505 as "-$1,234.50". Exact: the digits never pass through
    // binary floating point. Nothing when the text is no number or the locale
    // cannot format it.
    static std::optional<std::string> currencyString(const std::string& decimalText,
                                                     const std::string& localeIdentifier,
                                                     const std::string& currencySymbol, int minDecimals,
                                                     int maxDecimals);
    // A plain decimal text in the percent style of the locale (times 100 and
    // the percent sign), without grouping, with exactly `decimals` places, a
    // tie rounded to the even digit: 0.1234 gives "12.34%" in en_US.
    static std::optional<std::string> percentString(const std::string& decimalText,
                                                    const std::string& localeIdentifier, int decimals);
};

}  // namespace core
