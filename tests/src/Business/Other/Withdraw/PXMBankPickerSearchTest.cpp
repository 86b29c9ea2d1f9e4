/*
 * Checks the bank picker's search in its two halves, filtering names and finding the stretch to
 * highlight. Both work on the folded name, but the filter splits the typed text into terms while
 * the highlight looks for it whole. A name can therefore match and still have nothing to
 * highlight, as "savings harbour" does on "Harbour Savings Bank".
 */
#include "Business/Other/Withdraw/VC/Auth/PXMBankPickerSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Search = PXMBankPickerSearch;

// Splits the text once, folds each name only for the comparison and returns the names unfolded, in
// their given order.
std::vector<std::string> bankSearchMatching(const std::vector<std::string>& names, const std::string& text) {
    const auto terms = Search::terms(text);
    std::vector<std::string> found;
    for (const auto& name : names) {
        if (Search::matches(Search::fold(name), terms)) found.push_back(name);
    }
    return found;
}

// Every term must stand somewhere in the name, in any order and letter case;
// accents and "ß" are letters of their own.
TEST(PXMBankPickerSearchTest, ANameMatchesWhenItHoldsEveryTerm) {
    const std::vector<std::string> names = {"Harbour Savings Bank", "Savings & Loans of the North",
                                            "Banco Crédito", "Straßen Kreditbank", "PACIFIC TRUST BANK"};
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Blank text leaves no terms, so every name matches. A tab is dropped at the ends but does not
    // separate terms: "pacific\ttrust" stays one term that no name holds.
    const Case cases[] = {
        {"savings", {"Harbour Savings Bank", "Savings & Loans of the North"}},
        {"bank harbour", {"Harbour Savings Bank"}},
        {"harbour  savings", {"Harbour Savings Bank"}},
        {"  \t", names},
        {"\tpacific trust ", {"PACIFIC TRUST BANK"}},
        {"pacific\ttrust", {}},
        {"crédito", {"Banco Crédito"}},
        {"CRÉDITO", {"Banco Crédito"}},
        {"credito", {}},
        {"STRASSE", {}},
        {"straß", {"Straßen Kreditbank"}},
        {"ẞEN", {"Straßen Kreditbank"}},
        {"nowhere", {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(bankSearchMatching(names, test.text), test.expected) << "\"" << test.text << "\"";
    }
}

// The highlight is the typed text as one piece, found on the name itself: a
// range of the name's own UTF-16 units, never past its end.
TEST(PXMBankPickerSearchTest, TheHighlightIsTheWholeTextInTheNamesOwnUnits) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<ui::TextRange> expected;
    };
    // Offsets count UTF-16 units, not bytes or characters: the emoji takes two, so "Bank" starts
    // at 2 + 1 + 5 + 1 = 9. With several hits the first one wins.
    const Case cases[] = {
        {"Harbour Savings Bank", "savings", ui::TextRange{8, 7}},
        {"harbour savings bank", "SAVINGS", ui::TextRange{8, 7}},
        {"Bank of Banks", "bank", ui::TextRange{0, 4}},
        {"Harbour Savings Bank", "savings harbour", std::nullopt},
        {"Harbour Savings Bank", "harbour  savings", std::nullopt},
        {"Straßen Kreditbank", "KREDIT", ui::TextRange{8, 6}},
        {"Straßen Kreditbank", "STRASSEN", std::nullopt},
        {"Straßen Kreditbank", "ẞen", ui::TextRange{4, 3}},
        {"Banco Crédito", "édito", ui::TextRange{8, 5}},
        {"🏦 Emoji Bank", "bank", ui::TextRange{9, 4}},
        {"Short", "", std::nullopt},
    };
    for (const Case& test : cases) {
        const auto folded = Search::fold(test.name);
        // The name goes in folded but the text as typed, so highlightRange must level the letter
        // case of the text itself for "SAVINGS" to be found.
        const auto range = Search::highlightRange(folded, test.text);
        EXPECT_EQ(range, test.expected) << test.name << " / " << test.text;
        // A range may end exactly at the length: the emoji case ends at 9 + 4 = 13, which is the
        // whole name.
        if (range) EXPECT_LE(range->end(), folded.utf16Length) << test.name;
    }
}

}  // namespace
