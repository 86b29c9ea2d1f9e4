/*
 * Classifies characters by their GLib Unicode category and trims text by walking inwards from both
 * ends over its UTF-16 units.
 */
#include "Util/CharacterSet.h"

#include "Util/Utf16.h"

#include <glib.h>

namespace CharacterSet {

bool isWhitespaceOrNewline(char32_t c) {
    // These are control characters by category, so the switch below would miss them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    switch (g_unichar_type(c)) {
        case G_UNICODE_SPACE_SEPARATOR:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            return true;
        default:
            return false;
    }
}

bool isDecimalDigit(char32_t c) { return g_unichar_type(c) == G_UNICODE_DECIMAL_NUMBER; }

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    // Every white-space character lies in the basic plane: one unit each.
    const std::u16string units = utf16::fromUtf8(text);
    std::size_t begin = 0;
    std::size_t end = units.size();
    while (begin < end && isWhitespaceOrNewline(units[begin])) ++begin;
    while (end > begin && isWhitespaceOrNewline(units[end - 1])) --end;
    // Text of nothing but white space ends with begin equal to end and gives an empty string.
    return utf16::toUtf8(std::u16string_view(units).substr(begin, end - begin));
}

}  // namespace CharacterSet
