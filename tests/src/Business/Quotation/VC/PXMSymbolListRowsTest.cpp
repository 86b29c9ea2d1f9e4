#include "Business/Quotation/VC/PXMSymbolListRows.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Symbol = PXMSymbolListRows::Symbol;

std::vector<Symbol> symbolListRowsListOf(const std::vector<std::optional<std::string>>& codes) {
    std::vector<Symbol> list;
    for (const auto& code : codes) {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = code;
        list.push_back(symbol);
    }
    return list;
}

std::string symbolListRowsCodesOf(const std::vector<Symbol>& records) {
    std::string codes;
    for (const Symbol& record : records) codes += record->symbolCode.value_or("?") + " ";
    return codes;
}

}  // namespace

// A grid row holds the records at 3·row, +1 and +2 that exist: the last row
// of a list that is no multiple of three is short, a row past the end empty.
TEST(PXMSymbolListRowsTest, AGridRowTakesItsThreeRecordsOrThoseLeft) {
    const auto list = symbolListRowsListOf({"A", "B", "C", "D", "E"});
    const struct {
        int row;
        std::string codes;
    } cases[] = {
        {0, "A B C "},
        {1, "D E "},
        {2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(symbolListRowsCodesOf(PXMSymbolListRows::gridRecords(list, c.row)), c.codes);
    }
}

TEST(PXMSymbolListRowsTest, ARecordPastTheEndIsNone) {
    const auto list = symbolListRowsListOf({"A", "B"});
    EXPECT_EQ(PXMSymbolListRows::recordAt(list, 1), list[1]);
    EXPECT_EQ(PXMSymbolListRows::recordAt(list, 2), nullptr);
    EXPECT_EQ(PXMSymbolListRows::recordAt({}, 0), nullptr);
}

// The price request takes the codes in list order, comma-separated; a record
// without a code keeps its place empty so the others stay where they are.
TEST(PXMSymbolListRowsTest, ThePriceRequestTakesTheCodesInListOrder) {
    const struct {
        std::vector<std::optional<std::string>> codes;
        std::string joined;
    } cases[] = {
        {{}, ""},
        {{"EURUSD"}, "EURUSD"},
        {{"EURUSD", "XAUUSD", "AAPL"}, "EURUSD,XAUUSD,AAPL"},
        {{"EURUSD", std::nullopt, "AAPL"}, "EURUSD,,AAPL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(PXMSymbolListRows::symbolCodes(symbolListRowsListOf(c.codes)), c.joined);
    }
}
