/*
 * Checks the two halves of paging a symbol list. filePage puts an answered page into the list,
 * replacing it for page 1 and appending otherwise, and carries marks and fold state over to
 * reloaded records. begin and isLatest tell whether an answer still belongs to the newest request.
 */
#include "Business/Quotation/VC/PXMSymbolListPaging.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Symbol = PXMSymbolListPaging::Symbol;

Symbol symbol(const std::string& code) {
    auto record = std::make_shared<PXMSymbolDTO>();
    record->symbolCode = code;
    return record;
}

// Makes new records on each call, so equal codes in two lists are still different objects.
std::vector<Symbol> symbols(const std::vector<std::string>& codes) {
    std::vector<Symbol> list;
    for (const std::string& code : codes) list.push_back(symbol(code));
    return list;
}

std::vector<std::string> codesOf(const std::vector<Symbol>& list) {
    std::vector<std::string> codes;
    for (const Symbol& each : list) codes.push_back(each->symbolCode.value_or("?"));
    return codes;
}

TEST(PXMSymbolListPagingTest, PageOneReplacesAndLaterPagesAppend) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        int64_t pageNo;
        std::vector<std::string> page;
        std::vector<std::string> after;
    };
    // Page 1 with no rows must clear the list, while an empty later page must not. Appending does
    // not look for duplicates: B sent again on page 3 appears twice.
    const Case cases[] = {
        {"page 1 over cached rows", {"A", "B", "C"}, 1, {"D", "E"}, {"D", "E"}},
        {"page 2 appends", {"A", "B"}, 2, {"C", "D"}, {"A", "B", "C", "D"}},
        {"page 3 appends duplicates as they come", {"A", "B"}, 3, {"B", "C"}, {"A", "B", "B", "C"}},
        {"empty first page empties the list", {"A"}, 1, {}, {}},
        {"empty later page keeps the list", {"A"}, 2, {}, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Symbol> list = symbols(c.before);
        PXMSymbolListPaging::filePage(list, c.pageNo, symbols(c.page));
        EXPECT_EQ(codesOf(list), c.after);
    }
}

TEST(PXMSymbolListPagingTest, ReloadedRecordsKeepMarksAndFoldOfTheirSymbol) {
    std::vector<Symbol> list = symbols({"EURUSD", "XAUUSD"});
    list[0]->bidRiseType = 1;
    list[0]->askRiseType = 2;
    list[0]->u_unFold = true;
    list[1]->bidRiseType = 2;

    // The page holds new records in another order, so state can only be matched by symbolCode:
    // EURUSD goes from index 0 to 2 and must take its marks and fold along. GBPUSD was not listed
    // before and keeps the defaults.
    std::vector<Symbol> page = symbols({"XAUUSD", "GBPUSD", "EURUSD"});
    PXMSymbolListPaging::filePage(list, 1, page);

    // Stops the test if the rows are wrong, as the checks below go by index.
    ASSERT_EQ(codesOf(list), (std::vector<std::string>{"XAUUSD", "GBPUSD", "EURUSD"}));
    EXPECT_EQ(list[0]->bidRiseType, 2);
    EXPECT_FALSE(list[0]->u_unFold);
    EXPECT_EQ(list[1]->bidRiseType, 0);
    EXPECT_EQ(list[1]->askRiseType, 0);
    EXPECT_EQ(list[2]->bidRiseType, 1);
    EXPECT_EQ(list[2]->askRiseType, 2);
    EXPECT_TRUE(list[2]->u_unFold);
}

TEST(PXMSymbolListPagingTest, OnlyTheLatestRequestCounts) {
    PXMSymbolListPaging paging;
    const auto loadMore = paging.begin(2);
    EXPECT_TRUE(paging.isLatest(loadMore));
    EXPECT_EQ(loadMore.pageNo, 2);

    // A pull-down while the load-more is still out: the load-more's answer
    // no longer counts, whatever page number the screen holds by then.
    const auto pullDown = paging.begin(1);
    EXPECT_FALSE(paging.isLatest(loadMore));
    EXPECT_TRUE(paging.isLatest(pullDown));
    EXPECT_EQ(pullDown.pageNo, 1);

    // A retry of the same page is a new request too.
    const auto retry = paging.begin(1);
    EXPECT_FALSE(paging.isLatest(pullDown));
    EXPECT_TRUE(paging.isLatest(retry));
}

}  // namespace
