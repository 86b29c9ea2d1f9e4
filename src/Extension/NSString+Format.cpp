/*
 * Fills placeholders in one pass from left to right; each search resumes after the text just
 * inserted, which is why inserted placeholders are left alone.
 */
#include "Extension/NSString+Format.h"

namespace {
constexpr std::string_view kPlaceholder = "%@";
}

std::string stringWithFormat(std::string format, std::initializer_list<std::string> arguments) {
    std::size_t from = 0;
    for (const std::string& argument : arguments) {
        const std::size_t at = format.find(kPlaceholder, from);
        if (at == std::string::npos) break;
        format.replace(at, kPlaceholder.size(), argument);
        from = at + argument.size();
    }
    return format;
}
