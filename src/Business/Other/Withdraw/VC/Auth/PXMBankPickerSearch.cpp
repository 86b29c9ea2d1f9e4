/*
 * Turns names and typed text into lower-case code points, so that matching and highlighting
 * compare the same form. fold prepares a name once, terms splits the typed text, and matches and
 * highlightRange then search the prepared name. Searching runs on code point indexes; utf16Starts
 * turns an index back into a UTF-16 position for the text range.
 */
#include "Business/Other/Withdraw/VC/Auth/PXMBankPickerSearch.h"

#include <glib.h>

#include <algorithm>

namespace {

constexpr gunichar kBankSearchReplacement = 0xFFFD;
constexpr gunichar kBankSearchFirstOutsideBasicPlane = 0x10000;

// Blanks and tabs, the white space a search trims; line breaks are not.
bool bankSearchBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::u32string PXMBankPickerSearch::lowerCharacters(const std::string& text, std::vector<uint32_t>* utf16Starts,
                                                    uint32_t* utf16Length) {
    std::u32string characters;
    characters.reserve(text.size());
    uint32_t position = 0;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        // GLib answers -1 for a malformed sequence and -2 for one cut off at the end. Both advance
        // the cursor by a single byte, so the loop still reaches the end.
        gunichar character = g_utf8_get_char_validated(cursor, end - cursor);
        const char* next = cursor + 1;
        if (character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2)) {
            // A malformed byte counts as one unit of its own and matches nothing typed.
            character = kBankSearchReplacement;
        } else {
            next = g_utf8_next_char(cursor);
        }
        if (utf16Starts) utf16Starts->push_back(position);
        // Characters beyond the basic plane take two UTF-16 units: "a😀b" gives the starts 0, 1, 3
        // and the length 4.
        position += character >= kBankSearchFirstOutsideBasicPlane ? 2 : 1;
        characters.push_back(static_cast<char32_t>(g_unichar_tolower(character)));
        cursor = next;
    }
    if (utf16Length) *utf16Length = position;
    return characters;
}

PXMBankPickerSearch::FoldedName PXMBankPickerSearch::fold(const std::string& name) {
    FoldedName folded;
    folded.characters = lowerCharacters(name, &folded.utf16Starts, &folded.utf16Length);
    return folded;
}

PXMBankPickerSearch::Terms PXMBankPickerSearch::terms(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && bankSearchBlank(text[first])) ++first;
    while (last > first && bankSearchBlank(text[last - 1])) --last;
    Terms found;
    std::size_t start = first;
    // For "ab  cd", last is 6: "ab" is taken, the empty piece at 3 is skipped, "cd" is taken, and
    // start becomes 7, which ends the loop.
    while (start <= last && first < last) {
        std::size_t space = text.find(' ', start);
        if (space == std::string::npos || space > last) space = last;
        if (space > start) found.push_back(lowerCharacters(text.substr(start, space - start), nullptr, nullptr));
        start = space + 1;
    }
    return found;
}

bool PXMBankPickerSearch::matches(const FoldedName& name, const Terms& terms) {
    return std::all_of(terms.begin(), terms.end(), [&name](const std::u32string& term) {
        return name.characters.find(term) != std::u32string::npos;
    });
}

std::optional<ui::TextRange> PXMBankPickerSearch::highlightRange(const FoldedName& name, const std::string& text) {
    const std::u32string wanted = lowerCharacters(text, nullptr, nullptr);
    if (wanted.empty()) return std::nullopt;
    const std::size_t at = name.characters.find(wanted);
    if (at == std::u32string::npos) return std::nullopt;
    const std::size_t after = at + wanted.size();
    const uint32_t start = name.utf16Starts[at];
    // A match at the very end has no following start, so the full length closes it: "one" in "Bank
    // One" is found at 5, after is 8, and the range is 5 with length 3.
    const uint32_t end = after < name.utf16Starts.size() ? name.utf16Starts[after] : name.utf16Length;
    return ui::TextRange{start, end - start};
}
