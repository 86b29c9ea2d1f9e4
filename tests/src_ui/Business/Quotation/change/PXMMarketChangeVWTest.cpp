/*
 * Tests the sheet for changing the symbol and the list inside it: search, category tabs, scrolling
 * to a symbol, live prices, choosing and closing. Tests of the list alone put it directly in the
 * window, and those that need the panel or the dimmed part open the whole sheet. In both cases the
 * chosen code is collected through the callback given at creation. Closing takes time, so its
 * result is read after the clock has been moved on.
 */
#include "ChangeSymbolFixture.h"

#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeVW.h"
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeCell.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using List = PXMMarketChangeSearchListView;

constexpr int64_t kHudGoneMs = 3000;

// Keeps order and duplicates, which the search cases depend on. A symbol without a code becomes an
// empty string, so the number of entries still matches.
std::vector<std::string> codesOf(const std::vector<List::Symbol>& symbols) {
    std::vector<std::string> codes;
    for (const auto& symbol : symbols) codes.push_back(symbol->symbolCode.value_or(""));
    return codes;
}

class PXMMarketChangeVWTest : public ChangeSymbolFixture {
protected:
    // An open sheet over the whole window, as the detail page keeps it.
    std::shared_ptr<PXMMarketChangeVW> openSheet(const std::string& code) {
        auto sheet = PXMMarketChangeVW::viewWithSymbolCode(
            code, false, false, 0, [this](const std::shared_ptr<PXMSymbolDTO>& symbol) {
                // A call without a symbol is recorded as "none", so it cannot be mistaken for a
                // symbol with an empty code or for no call at all.
                chosen.push_back(symbol ? symbol->symbolCode.value_or("") : "none");
            });
        // The sheet is sized and attached before show(), and layout is forced only after the wait,
        // so the tests tap and measure it in its final place.
        sheet->setFrame(window->bounds());
        window->view()->addSubview(sheet);
        sheet->show(code);
        // The list's price request fails here (no broker): its message goes
        // away before the test touches the sheet.
        advance(kHudGoneMs);
        window->layoutIfNeeded();
        return sheet;
    }
    // The list without its sheet. show() is not called, so the tab and row it starts with come
    // from the code given here. The tab tests check exactly that.
    std::shared_ptr<List> makeList(bool showWatchList, const std::string& code = "EURUSD") {
        auto list = List::initWithSymbolCode(code, false, 0, showWatchList, false, [this](const List::Symbol& symbol) {
            chosen.push_back(symbol->symbolCode.value_or(""));
        });
        list->setFrame(ui::Rect(0, 0, 320, 600));
        window->view()->addSubview(list);
        window->layoutIfNeeded();
        return list;
    }
    void typeSearch(List& list, const std::string& text) {
        // The driver is given no target when it types, so the field must take the focus first.
        list.searchField()->becomeFirstResponder();
        driver->typeText(text);
    }

    std::vector<std::string> chosen;
};

TEST_F(PXMMarketChangeVWTest, SearchMatchesCodesAsPlainTextTypingIgnoresCaseTheSearchKeyDoesNot) {
    struct Case {
        const char* name;
        const char* typed;
        bool searchKey;
        std::vector<std::string> results;
    };
    // The watchlist tab is on in these cases, yet "usd" finds XAUUSD once: the watchlist adds no
    // second hit. EURUSD comes twice because two categories list it.
    const Case cases[] = {
        {"typing ignores case, category order, twice listed twice", "eur", false,
         {"EURUSD", "EURJPY", "EURGBP", "EURUSD"}},
        {"the Search key compares as typed", "eur", true, {}},
        {"the Search key with matching case", "EUR", true, {"EURUSD", "EURJPY", "EURGBP", "EURUSD"}},
        {"anywhere in the code", "usd", false, {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "XAGUSD", "EURUSD"}},
        {"a dot is a dot", "U.D", false, {}},
        {"pattern signs match nothing", ".*", false, {}},
        {"a bracket is no pattern", "[", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = makeList(true);
        typeSearch(*list, c.typed);
        // The line break acts as the Search key. Typing "eur" has already filtered without regard
        // to case, and the key then searches again with exact case, which leaves nothing.
        if (c.searchKey) driver->typeText("\n");
        EXPECT_EQ(codesOf(list->results()), c.results);
        EXPECT_FALSE(list->resultTableView()->isHidden()) << "no match still shows the empty result table";
        EXPECT_EQ(list->resultTableView()->numberOfRowsInSection(0), static_cast<int>(c.results.size()));
        list->removeFromSuperview();
    }
}

TEST_F(PXMMarketChangeVWTest, ClearingTheSearchHidesTheResults) {
    const auto list = makeList(false);
    typeSearch(*list, "gb");
    ASSERT_FALSE(list->resultTableView()->isHidden());
    // Two deletions empty the two-letter text. An empty search hides the result table, unlike a
    // search without a match, which keeps it visible.
    driver->deleteBackward(2);
    EXPECT_TRUE(list->resultTableView()->isHidden());
}

TEST_F(PXMMarketChangeVWTest, TheCurrentSymbolsTabIsTheLastCategoryListingIt) {
    struct Case {
        const char* code;
        bool showWatchList;
        int64_t tab;
        int64_t row;
    };
    // With the watchlist shown, category tabs move up by one: XAUUSD is in category 1, so its tab
    // is 1 + 1 = 2, although tab 0 lists it too. An unknown or empty code falls back to tab 0 and
    // row 0.
    const Case cases[] = {
        {"EURUSD", false, 2, 1},  // Forex and Crosses list it: the later wins
        {"EURUSD", true, 3, 1},   // the watchlist tab counts
        {"XAGUSD", false, 1, 1},
        {"XAUUSD", true, 2, 0},  // watched, yet found in its category
        {"NZDUSD", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.showWatchList ? " with watchlist" : ""));
        const auto list = makeList(c.showWatchList, c.code);
        EXPECT_EQ(list->selectCategoryIndex(), c.tab);
        EXPECT_EQ(list->selectSymbolIndex(), c.row);
        EXPECT_EQ(list->categoryTitleView()->selectedIndex(), c.tab);
        list->removeFromSuperview();
    }
}

TEST_F(PXMMarketChangeVWTest, TabsAreTheWatchlistThenTheCategories) {
    const auto list = makeList(true);
    EXPECT_EQ(list->categoryTitleView()->titles(),
              (std::vector<std::string>{"Watchlist", "Forex", "Metals", "Crosses"}));
    EXPECT_EQ(codesOf(list->symbolsOfTab(0)), std::vector<std::string>{"XAUUSD"});
    // With the watchlist at 0, tab 2 is Metals, which has two symbols.
    list->categoryViewDidSelectItemAtIndex(*list->categoryTitleView(), 2);
    EXPECT_EQ(list->symbolTableView()->numberOfRowsInSection(0), 2);
    // There are four tabs, so 9 lies past the end and must give an empty list instead of an
    // out-of-range read.
    EXPECT_TRUE(list->symbolsOfTab(9).empty()) << "a tab without data lists nothing";
}

TEST_F(PXMMarketChangeVWTest, ShowScrollsTheSymbolsRowToTheMiddleAndClearsTheSearch) {
    std::vector<std::string> many;
    // The codes run from S100 to S139, so S120 is row 20, with enough rows on either side to be
    // scrolled to the middle.
    for (int i = 0; i < 40; ++i) many.push_back("S" + std::to_string(100 + i));
    PXMMarketManagerTestAccess::setCategories(PXMMarketManager::CategoryList{category("Forex", {"EURUSD"}),
                                                                             category("Long", many)});
    const auto list = makeList(false);
    // A search is left open on purpose. show() then has to leave the first tab, scroll and drop
    // the search in one call.
    typeSearch(*list, "s1");
    ASSERT_FALSE(list->resultTableView()->isHidden());

    list->show("S120");
    EXPECT_EQ(list->selectCategoryIndex(), 1);
    EXPECT_EQ(list->selectSymbolIndex(), 20);
    EXPECT_EQ(list->categoryTitleView()->selectedIndex(), 1);
    const auto& table = *list->symbolTableView();
    const ui::Rect row = list->symbolTableView()->rectForRowAtIndexPath(ui::IndexPath::indexPathForRow(20, 0));
    // The row's rectangle is in content coordinates. Subtracting the scroll offset gives its place
    // in the visible part, which should be half the table's height, within half a point.
    EXPECT_NEAR(row.midY() - table.contentOffset().y, table.bounds().height() / 2, 0.5);
    EXPECT_EQ(list->searchField()->text(), "");
    EXPECT_TRUE(list->results().empty());
    EXPECT_TRUE(list->resultTableView()->isHidden());
}

TEST_F(PXMMarketChangeVWTest, VisibleRowsFollowTheLiveBidOfTheirSymbol) {
    // GBPUSD is row 1 of Forex, so the list opens on tab 0 and that row has a cell to check. The
    // cell is held across the quote, so the price must appear in the same cell without a new
    // lookup.
    const auto list = makeList(false, "GBPUSD");
    const auto cell = std::dynamic_pointer_cast<PXMQuotationChangeCell>(
        list->symbolTableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(1, 0)));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->titleLabel()->text(), "GBPUSD");
    quote("GBPUSD", "1.27012", "1.27010");
    EXPECT_EQ(cell->priceLabel()->text(), "1.27010");
    EXPECT_EQ(PXMMarketManager::sharedInstance().filterSymbolsWithSymbolCode("GBPUSD")->bid, "1.27010")
        << "the manager's own record took the price";
}

TEST_F(PXMMarketChangeVWTest, ChoosingARowHandsItToTheOwnerAndCloses) {
    struct Case {
        const char* name;
        const char* search;
        int row;
        const char* chosen;
    };
    // The sheet is open on GBPUSD, so the second case taps the symbol already shown. It must be
    // handed on and close the sheet like any other row.
    const Case cases[] = {
        {"a symbol row", "", 2, "USDJPY"},
        {"the current symbol's own row", "", 1, "GBPUSD"},
        {"a search result", "xag", 0, "XAGUSD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of choices belongs to the fixture and outlives a case. Without clearing it, the
        // comparison below would also see earlier choices.
        chosen.clear();
        const auto sheet = openSheet("GBPUSD");
        const auto& list = *sheet->searchListView();
        if (*c.search) typeSearch(*sheet->searchListView(), c.search);
        // An empty search text means that the row is in the category table, otherwise in the
        // results. The table is laid out before the lookup, so that the row has a cell to tap.
        auto& table = *c.search ? *list.resultTableView() : *list.symbolTableView();
        table.layoutIfNeeded();
        const auto cell = table.cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(c.row, 0));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(driver->tap(*cell));
        // The choice is checked before time moves on, so it has to be handed over at the tap and
        // not when the closing ends.
        EXPECT_EQ(chosen, std::vector<std::string>{c.chosen});
        advance(300);
        EXPECT_TRUE(sheet->isHidden());
        EXPECT_EQ(sheet->alpha(), 1) << "ready to show again";
        sheet->removeFromSuperview();
    }
}

TEST_F(PXMMarketChangeVWTest, OnlyATapOnTheDimmedPartCloses) {
    const auto sheet = openSheet("EURUSD");
    ASSERT_FALSE(sheet->isHidden());
    // The panel covers x from 0 to 320. The first two taps fall inside it and must leave the sheet
    // open, while the later one at x 350 hits the dimmed part.
    expectRectNear(sheet->leftContainer()->frame(), ui::Rect(0, 0, 320, 812));
    driver->tapAt(sheet->titleLabel()->frame().center());
    driver->tapAt(ui::Point{150, 70});  // between the title and the list
    advance(300);
    EXPECT_FALSE(sheet->isHidden());

    driver->tapAt(ui::Point{350, 400});
    advance(300);
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_TRUE(chosen.empty());
    // Once the sheet is hidden, layout must place the panel's right edge at 0, where the next
    // opening starts from.
    window->layoutIfNeeded();
    EXPECT_EQ(sheet->leftContainer()->frame().maxX(), 0) << "the panel waits beyond the left edge";
}

TEST_F(PXMMarketChangeVWTest, PanelIsAtMost320WideInPortrait) {
    struct Case {
        double shorterSide;
        double width;
    };
    // The width grows as 320 * side / 375 and stops at 320. A side of 414 would give 353.28 and is
    // capped, 375 gives exactly 320, and 320 gives about 273.07.
    for (const Case& c : {Case{414, 320}, Case{375, 320}, Case{320, 320.0 * 320 / 375}}) {
        SCOPED_TRACE(c.shorterSide);
        ui::Screen::main().setPortraitSize({c.shorterSide, 812});
        EXPECT_NEAR(PXMMarketChangeVW::panelWidth(false), c.width, 1e-9);
    }
}

}  // namespace
