#pragma once

#include "ui/text/TextRange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bank pickers' search rules, apart from any screen. A typed text is
// trimmed of blanks and tabs at both ends and split at each single space
// into terms; a name matches when it contains every term, in any order,
// ignoring letter case only (accents count, "ß" is not "ss"). Empty terms,
// which a run of spaces gives, ask for nothing, so a text of blanks alone
// matches every name. The highlight is the first place where the whole typed
// text stands in the name as one piece, found on the name itself, so it is
// always a range of the name's own UTF-16 units.
class PXMBankPickerSearch {
public:
    // A name prepared once for searching: its characters in lower case, one
    // for one, with the UTF-16 position where each starts.
    struct FoldedName {
        std::u32string characters;
        std::vector<uint32_t> utf16Starts;
        uint32_t utf16Length = 0;
    };
    using Terms = std::vector<std::u32string>;

    PXMBankPickerSearch() = delete;

    static FoldedName fold(const std::string& name);
    // The non-empty terms of a typed text, lower-cased.
    static Terms terms(const std::string& text);
    static bool matches(const FoldedName& name, const Terms& terms);
    // Where text stands in the name, ignoring case; none when it is empty or
    // does not stand there as one piece.
    static std::optional<ui::TextRange> highlightRange(const FoldedName& name, const std::string& text);

private:
    static std::u32string lowerCharacters(const std::string& text, std::vector<uint32_t>* utf16Starts,
                                          uint32_t* utf16Length);
};
