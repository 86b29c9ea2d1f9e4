/*
 * Checks the text search over the symbols on offer: a fixed table goes through filterWithString,
 * and the entries found are reduced to short codes that can be compared in order. An entry is
 * found when each word of the text occurs in one of its values.
 */
#include "Business/Quotation/VC/watch/PXMWatchSelectVC.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Entry = PXMWatchSelectVC::Entry;

// EURUSD is listed under both FOREX and HOT, so a search can find it twice.
const std::vector<Entry>& watchSelectEntries() {
    static const std::vector<Entry> all = {
        {"FOREX", "Forex", "EURUSD", "Euro vs US Dollar"},
        {"FOREX", "Forex", "GBPUSD", "Pound vs US Dollar"},
        {"METAL", "Metals", "XAUUSD", "Gold"},
        {"HOT", "Popular", "EURUSD", "Euro vs US Dollar"},
        {"SHARE", "Shares", "AAPL", "Apple Inc."},
        {"SHARE", "Shares", "SAP", "Société SAP"},
    };
    return all;
}

std::vector<std::string> watchSelectFound(const std::optional<std::string>& text) {
    std::vector<std::string> codes;
    for (const Entry& entry : PXMWatchSelectVC::filterWithString(text, watchSelectEntries())) {
        // The category code goes in front because the symbol code alone would not tell the two
        // EURUSD entries apart.
        codes.push_back(entry.categoryCode + ":" + entry.symbolCode);
    }
    return codes;
}

TEST(PXMWatchSelectFilterTest, SearchTextIsPlainTextSplitAtSingleSpaces) {
    using Codes = std::vector<std::string>;
    const Codes everything = {"FOREX:EURUSD", "FOREX:GBPUSD", "METAL:XAUUSD", "HOT:EURUSD", "SHARE:AAPL", "SHARE:SAP"};
    struct Case {
        const char* name;
        std::optional<std::string> text;
        Codes codes;
    };
    // Spaces around the text are trimmed before it is split, but a double space inside leaves an
    // empty word, which matches nothing. In "forex pound" the first word is found in the category
    // and the second in the description.
    const Case cases[] = {
        {"two words, each in some value, any case", "eur usd", {"FOREX:EURUSD", "HOT:EURUSD"}},
        {"words may sit in different values", "forex pound", {"FOREX:GBPUSD"}},
        {"spaces and tabs around a word", " \tgold  ", {"METAL:XAUUSD"}},
        {"a double space finds nothing", "eur  usd", {}},
        {"spaces only list everything", "   ", everything},
        {"empty text gives nothing", "", {}},
        {"no text gives nothing", std::nullopt, {}},
        {"the category name counts", "popular", {"HOT:EURUSD"}},
        {"diacritics count", "societe", {}},
        {"accented text matches itself in any case", "SOCIÉTÉ", {"SHARE:SAP"}},
        {"pattern characters are plain text", ".*", {}},
        {"a line break is not trimmed", "gold\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(watchSelectFound(c.text), c.codes);
    }
}

}  // namespace
