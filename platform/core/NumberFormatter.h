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
};

}  // namespace core
