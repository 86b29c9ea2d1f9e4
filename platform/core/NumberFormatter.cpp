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

}  // namespace

std::optional<std::string> NumberFormatter::decimalString(int64_t number, const std::string& localeIdentifier) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UNumberFormat, FormatCloser> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, localeIdentifier.c_str(), nullptr, &status));
    if (U_FAILURE(status)) return std::nullopt;

    // 19 digits, a sign and up to 6 separators of up to two units each.
    std::array<UChar, 64> digits{};
    const int32_t length = unum_formatInt64(format.get(), number, digits.data(), digits.size(), nullptr, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;

    std::array<char, 256> text{};
    int32_t textLength = 0;
    u_strToUTF8(text.data(), text.size(), &textLength, digits.data(), length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return std::string(text.data(), static_cast<size_t>(textLength));
}

}  // namespace core
