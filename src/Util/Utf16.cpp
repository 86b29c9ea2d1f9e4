/*
 * Converts text between UTF-8 and UTF-16 and finds where the characters a person sees begin and
 * end. Decoding runs through decodeUtf8 and splits large code points into surrogate pairs; the way
 * back joins pairs in codePointAt and writes bytes with appendUtf8. The cutting functions convert
 * the whole text first, then step through it by using each end from composedCharacterSequenceEnd
 * as the next start. Nothing is kept between calls.
 */
#include "Util/Utf16.h"

#include <glib.h>

namespace utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Reads one code point from UTF-8 at pos and moves pos past it; a byte that
// does not start a valid sequence is read as U+FFFD on its own.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    // The caller must pass a pos below text.size(); no check is made here.
    const auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) return lead;

    // The lead byte tells how many continuation bytes follow, its own bits
    // and the smallest code point that may use this many bytes.
    int continuation = 0;
    char32_t smallest = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        smallest = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        smallest = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        smallest = 0x10000;
        codePoint = lead & 0x07;
    } else {
        // A stray continuation byte or a byte from 0xF8 up lands here. Only that byte has been
        // passed, so reading resumes at the very next one.
        return kReplacement;
    }
    // A sequence cut off by the end of the text also gives up just its lead byte: E2 82 at the end
    // becomes two U+FFFD, one for each byte.
    if (pos + static_cast<std::size_t>(continuation) > text.size()) return kReplacement;
    for (int i = 0; i < continuation; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        // pos still points right after the lead, so the byte that broke the sequence is read again
        // on its own: C3 41 gives U+FFFD and then "A".
        if ((byte & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    pos += static_cast<std::size_t>(continuation);
    // A whole sequence with a value that has no place here (too long a form,
    // a surrogate) is one replacement, as the platform's counting has it.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return kReplacement;
    return codePoint;
}

// Writes surrogate values as three bytes without checking, so toUtf8 has to replace them
// beforehand.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Code points that stay with the character before them.
bool extendsPrevious(char32_t c) {
    if (c == kZeroWidthJoiner) return true;
    if (c >= 0x1F3FB && c <= 0x1F3FF) return true;  // skin-tone modifiers
    if (c >= 0xE0020 && c <= 0xE007F) return true;  // tag characters of flag sequences
    switch (g_unichar_type(c)) {
        case G_UNICODE_NON_SPACING_MARK:  // also the variation selectors
        case G_UNICODE_ENCLOSING_MARK:    // also the keycap U+20E3
        case G_UNICODE_SPACING_MARK:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::u16string fromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for any input: one to three bytes make one unit and four bytes make two, so there are
    // never more units than bytes.
    units.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeUtf8(text, pos);
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            // The 20 bits above 0x10000 are split in half: U+1F600 leaves 0xF600, whose upper ten
            // bits 0x3D give D83D and lower ten bits 0x200 give DE00.
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view units) {
    std::string text;
    // Only a lower bound, since a unit outside ASCII needs more than one byte; the string grows
    // when it must.
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        std::size_t count = 0;
        const char32_t c = codePointAt(units, i, &count);
        // A value in the surrogate range can only be an unpaired half here, because codePointAt
        // has already joined the real pairs.
        appendUtf8(text, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
        i += count;
    }
    return text;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// index must lie inside units. An index on the second half of a pair returns that half alone, as
// it never looks backwards.
char32_t codePointAt(std::u16string_view units, std::size_t index, std::size_t* unitCount) {
    const char16_t first = units[index];
    const bool pair = isHighSurrogate(first) && index + 1 < units.size() && isLowSurrogate(units[index + 1]);
    if (unitCount != nullptr) *unitCount = pair ? 2 : 1;
    if (!pair) return first;
    // Undoes the split in fromUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (units[index + 1] - 0xDC00);
}

// Needs an index inside units that is itself the start of a character. The result is always
// greater than index, which is what lets the loops of the callers finish.
std::size_t composedCharacterSequenceEnd(std::u16string_view units, std::size_t index) {
    std::size_t count = 0;
    const char32_t base = codePointAt(units, index, &count);
    std::size_t end = index + count;
    if (base == '\r' && end < units.size() && units[end] == '\n') return end + 1;
    if (base < 0x20 || base == 0x7F) return end;  // controls stand alone

    // Indicators are taken two at a time from index, so four in a row are two flags. An indicator
    // without a partner goes on to the loop below like any other base.
    if (isRegionalIndicator(base) && end < units.size()) {
        const char32_t next = codePointAt(units, end, &count);
        if (isRegionalIndicator(next)) return end + count;
    }
    char32_t previous = base;
    while (end < units.size()) {
        const char32_t next = codePointAt(units, end, &count);
        // The joiner attaches to what precedes it, but it pulls in the next code point only when
        // that is a symbol. Man, joiner, woman is one character of 2 + 1 + 2 = 5 units, while a
        // letter after a joiner starts a new character.
        const bool joined = previous == kZeroWidthJoiner && g_unichar_type(next) == G_UNICODE_OTHER_SYMBOL;
        if (!extendsPrevious(next) && !joined) break;
        previous = next;
        end += count;
    }
    return end;
}

std::string prefixOfWholeCharacters(std::string_view text, std::size_t limit) {
    const std::u16string units = fromUtf8(text);
    // A text that fits comes back byte for byte, even with invalid UTF-8 in it; only a text that
    // is cut passes through the conversion and its replacements.
    if (units.size() <= limit) return std::string(text);
    std::size_t end = 0;
    while (end < units.size()) {
        const std::size_t next = composedCharacterSequenceEnd(units, end);
        // With limit 3, "ab" and an emoji of two units have ends 1, 2 and 4, so "ab" is kept. If
        // the first character is already too long, the result is empty.
        if (next > limit) break;
        end = next;
    }
    return toUtf8(std::u16string_view(units).substr(0, end));
}

std::vector<std::string> composedCharacters(std::string_view text) {
    const std::u16string units = fromUtf8(text);
    std::vector<std::string> characters;
    for (std::size_t index = 0; index < units.size();) {
        const std::size_t end = composedCharacterSequenceEnd(units, index);
        characters.push_back(toUtf8(std::u16string_view(units).substr(index, end - index)));
        index = end;
    }
    return characters;
}

bool fitsLimitAfterChange(std::string_view text, std::size_t replacedLength, std::string_view replacement,
                          int64_t limit) {
    if (limit <= 0) return true;
    // replacedLength must be the length in units of a range inside text. Replacing 2 units of a
    // 10-unit text with 3 makes 11, which a limit of 10 refuses.
    const std::size_t length = fromUtf8(text).size() - replacedLength + fromUtf8(replacement).size();
    return length <= static_cast<std::size_t>(limit);
}

std::string lastUnits(std::string_view text, std::size_t count) {
    const std::u16string units = fromUtf8(text);
    // count is in units, not in composed characters. As above, a short enough text is returned
    // with its bytes unchanged.
    if (units.size() <= count) return std::string(text);
    return toUtf8(std::u16string_view(units).substr(units.size() - count));
}

}  // namespace utf16
