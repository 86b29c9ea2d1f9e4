/*
 * Checks the remaining rows of Home and the transaction page: function menu, hot trades, notice
 * ticker, profit line, page bar and capital card. Most tests are tables of cases run against one
 * view, with input built from JSON the way server records are, and then read back from labels,
 * frames and colours. Because a view is often refilled case after case, the order of the cases
 * also tests that nothing from the previous fill remains. Rolling views move with the advanced
 * test clock, and quotes enter either through the shared market feed or directly at a line's
 * handler.
 */
#include "../../KeyWindowTest.h"
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"
#include "Business/Home/DTO/PXMProfitPostDTO.h"
#include "Business/Home/VC/transcation/PXMMainpageDealVC.h"
#include "Business/Home/VW/home/PXMMainpageDealTVCL.h"
#include "Business/Home/VW/home/PXMMainpageFunctionCL.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeCell.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeItemCell.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeSymbolCell.h"
#include "Business/Home/VW/home/PXMMainpageNoticeTVCL.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpCapitalTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/kit/RollingCycleView.h"

#include "Util/Router/PXMRouter.h"
#include "core/Url.h"
#include "ui/event/EventDriver.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Builds a record from defaults with two price digits. Each call makes a record of its own, so a
// quote that changes one line's record cannot reach another's. The parse result is dereferenced
// unchecked, so the fields have to form a valid record.
std::shared_ptr<PXMHotTradeSymbolDTO> hotSymbol(const char* code, const Json& fields = Json::object()) {
    Json json = {{"symbolCode", code}, {"desc", std::string(code) + " name"}, {"priceScale", 2}};
    // Written after the defaults, so a key given by the test replaces the default of the same
    // name.
    for (const auto& [key, value] : fields.items()) json[key] = value;
    return std::make_shared<PXMHotTradeSymbolDTO>(*PXMBaseDTO::modelWithJSON<PXMHotTradeSymbolDTO>(json));
}

// Fields the JSON leaves out stay missing in the record, which the tests use for a post without a
// profit.
PXMProfitPostDTO post(const Json& json) { return *PXMBaseDTO::modelWithJSON<PXMProfitPostDTO>(json); }

// The ask comes before the bid here, while the price shown on a hot-trade line is the bid.
PXMLatestMarketDTO quote(const char* code, const char* ask, const char* bid) {
    PXMLatestMarketDTO latest;
    latest.s = code;
    latest.a = ask;
    latest.b = bid;
    return latest;
}

class MainpageRowsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // Several tests compare with English literals such as "Buy XAUUSD 0.1 Lots", so the
        // language has to be fixed.
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The caller picks the height because the rows differ; the width is 375 throughout, and the
    // expected frames below are worked out from it.
    template <class Cell>
    std::shared_ptr<Cell> cell(double height) {
        auto made = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, "test");
        made->setFrame(ui::Rect{0, 0, 375, height});
        window->view()->addSubview(made);
        made->layoutIfNeeded();
        return made;
    }
};

TEST_F(MainpageRowsTest, FunctionMenuTakesOneHundredPointsPerRowOfFour) {
    // The height is the count divided by four, rounded up, times 100, and at least one row: 5
    // entries need 2 rows and so 200, while 0 entries still take 100.
    const std::pair<int, double> cases[] = {{0, 100}, {1, 100}, {4, 100}, {5, 200}, {8, 200}, {9, 300}};
    for (const auto& [count, height] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(PXMMainpageFunctionCL::rowHeightWithItemsCount(count), height);
    }
    const auto menu = cell<PXMMainpageFunctionCL>(200);
    std::vector<PXMCommonMenuDTO> entries(5);
    menu->setDatas(entries);
    ASSERT_EQ(menu->contentView()->subviews().size(), 5u) << "the placeholders go";
    // A column is 375 / 4 = 93.75 wide. The fifth entry, index 4, starts the second row at x 0 and
    // y 100; index 3 closes the first row at 3 * 93.75 = 281.25.
    EXPECT_EQ(menu->contentView()->subviews()[4]->frame(), (ui::Rect{0, 100, 93.75, 100}));
    EXPECT_EQ(menu->contentView()->subviews()[3]->frame(), (ui::Rect{281.25, 0, 93.75, 100}));
}

TEST_F(MainpageRowsTest, HotTradesGoThreeToAPageWithDotsOnlyForSeveralPages) {
    struct Case {
        std::size_t symbols;
        int pages;
        std::size_t lastPageLines;
        bool dotsHidden;
    };
    const auto row = cell<PXMMainpageHotTradeCell>(PXMMainpageHotTradeCell::tableViewRowHeight());
    // Seven symbols fill pages of 3, 3 and 1. One row goes through the cases in turn, so it has to
    // drop pages as well as add them, down to none for an empty list.
    for (const Case& test : {Case{7, 3, 1, false}, Case{3, 1, 3, true}, Case{4, 2, 1, false}, Case{0, 0, 0, true}}) {
        SCOPED_TRACE(test.symbols);
        std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> list;
        // The temporary string lives until the end of the statement, and hotSymbol has copied the
        // characters by then.
        for (std::size_t index = 0; index < test.symbols; ++index) list.push_back(hotSymbol(("S" + std::to_string(index)).c_str()));
        row->setDatas(list);
        row->layoutIfNeeded();
        EXPECT_EQ(PXMMainpageHotTradeCell::pageCount(test.symbols), test.pages);
        ASSERT_EQ(static_cast<int>(row->pages().size()), test.pages);
        // No symbols means no pages, and back() on an empty list would be undefined.
        if (test.pages > 0) {
            EXPECT_EQ(row->pages().back()->lines().size(), test.lastPageLines);
        }
        EXPECT_EQ(row->pageControl()->numberOfPages(), test.pages);
        EXPECT_EQ(!row->pageControl()->showsIndicators(), test.dotsHidden);
    }
    // The width is 375 less 15 on each side, and it holds even now that the row was last filled
    // with nothing.
    EXPECT_EQ(row->cycle()->frame(), (ui::Rect{15, 51, 345, 212}));
}

// Home fills the row again when it shows again (after a quote detail opened
// from it): the page the person turned to stays, as far as the list reaches.
TEST_F(MainpageRowsTest, AHotTradeRefillKeepsThePageTurnedTo) {
    const auto row = cell<PXMMainpageHotTradeCell>(PXMMainpageHotTradeCell::tableViewRowHeight());
    const auto symbols = [](std::size_t count) {
        std::vector<std::shared_ptr<PXMHotTradeSymbolDTO>> list;
        for (std::size_t index = 0; index < count; ++index) list.push_back(hotSymbol(("S" + std::to_string(index)).c_str()));
        return list;
    };
    row->setDatas(symbols(7));
    row->layoutIfNeeded();
    const double width = row->cycle()->bounds().size.width;
    ASSERT_GT(width, 0);
    // Moving the offset by one page width stands in for a swipe and brings up page 1, which the
    // dots have to follow.
    row->cycle()->setContentOffset(ui::Point{width, 0});
    ASSERT_EQ(row->pageControl()->currentPage(), 1);

    struct Case {
        std::size_t symbols;
        int page;
    };
    // Seven and six symbols both reach page 1, so it stays. Three symbols have only page 0, so the
    // row falls back to it. The last refill with seven stays at 0, because the page lost on the
    // way is not remembered.
    for (const Case& test : {Case{7, 1}, Case{6, 1}, Case{3, 0}, Case{7, 0}}) {
        SCOPED_TRACE(test.symbols);
        row->setDatas(symbols(test.symbols));
        row->layoutIfNeeded();
        EXPECT_EQ(row->pageControl()->currentPage(), test.page);
        EXPECT_DOUBLE_EQ(row->cycle()->contentOffset().x, test.page * width);
        // Dots and offset could agree while the pages themselves lie elsewhere, so the page's own
        // left edge is compared with the offset too.
        const auto& shown = row->pages()[static_cast<std::size_t>(test.page)];
        EXPECT_DOUBLE_EQ(shown->frame().minX(), row->cycle()->contentOffset().x) << "the page under the dots shows";
    }
}

TEST_F(MainpageRowsTest, AHotSymbolShowsItsHeatPriceAndChange) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Rise and fall are never both set; with neither, the change is expected in the plain title
    // colour.
    struct Case {
        const char* name;
        Json fields;
        int flames;
        const char* price;
        bool rise, fall;
    };
    // The flames are held between 0 and 3, so 9 lights three and -2 lights none. The colour
    // follows the bid against the second price in the case: 101.50 over 100.00 rises, 99.00 falls,
    // and equal or missing prices do neither.
    const Case cases[] = {
        {"two flames, rising", {{"hotLevel", 2}, {"bid", "101.50"}, {"yc", "100.00"}}, 2, "101.50", true, false},
        {"falling", {{"hotLevel", 0}, {"bid", "99.00"}, {"yc", "100.00"}}, 0, "99.00", false, true},
        {"unchanged", {{"hotLevel", 3}, {"bid", "100.00"}, {"yc", "100.00"}}, 3, "100.00", false, false},
        // A price sent short reads at the symbol's two digits.
        {"heat above three", {{"hotLevel", 9}, {"bid", "1"}, {"yc", "1"}}, 3, "1.00", false, false},
        {"negative heat", {{"hotLevel", -2}, {"bid", "1"}, {"yc", "1"}}, 0, "1.00", false, false},
        {"no prices", {{"hotLevel", 1}}, 1, "--", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto line = PXMMainpageHotTradeSymbolCell::create();
        line->setModel(hotSymbol("XAUUSD", test.fields));
        EXPECT_EQ(line->litFlames(), test.flames);
        EXPECT_EQ(line->priceLabel()->text(), test.price);
        const ui::Color expected =
            test.rise ? theme.increasePriceColor : (test.fall ? theme.decreasePriceColor : theme.titleColor);
        EXPECT_EQ(line->volatilityLabel()->textColor(), expected);
    }
}

// A tap on a hot-trade line opens the quote page of exactly its code, however
// the server spells it.
TEST_F(MainpageRowsTest, ATappedHotTradeLineOpensTheDetailOfExactlyItsCode) {
    std::vector<std::string> opened;
    PXMRouter::registerURLPattern("vexlin://qzr/quotation/detail", [&](const core::UrlRouter::Parameters& parameters) {
        opened.push_back(parameters.url);
        return true;
    });
    const auto page = PXMMainpageHotTradeItemCell::create(ui::Rect{0, 0, 375, 192});
    window->view()->addSubview(page);
    // The first code contains characters with a meaning in links. Left unencoded, its "&" would
    // end the value early and "x=1" would arrive as a parameter of its own.
    page->setDatas({hotSymbol("EUR/USD&x=1"), hotSymbol("XAUUSD")});
    window->layoutIfNeeded();
    // The page sits at the window's origin, so the centre of a line's frame serves as a window
    // point without conversion.
    ui::EventDriver(window->touchDispatcher()).tapAt(page->lines().front()->frame().center());
    ASSERT_EQ(opened.size(), 1u);
    // The whole dictionary is compared, so a stray extra key fails as surely as a wrong code.
    EXPECT_EQ(PXMRouter::queryDicFromURL(core::Url::parse(opened.front())),
              (PXMRouter::QueryDic{{"symbolCode", "EUR/USD&x=1"}}));
}

TEST_F(MainpageRowsTest, AQuoteUpdatesOnlyTheLineOfItsSymbolAndBadPricesAreIgnored) {
    auto& feed = PXMMarketSocket::sharedInstance();
    const auto gold = PXMMainpageHotTradeSymbolCell::create();
    const auto euro = PXMMainpageHotTradeSymbolCell::create();
    gold->setModel(hotSymbol("XAUUSD", {{"bid", "2000.00"}, {"ask", "2000.50"}, {"yc", "1990.00"}}));
    euro->setModel(hotSymbol("EURUSD", {{"bid", "1.10"}, {"ask", "1.11"}, {"yc", "1.10"}}));

    // The message goes in as raw text through the shared feed, so parsing and delivery to the line
    // are covered as well as the label.
    PXMMarketSocketTestAccess::receiveQuotation(feed, R"({"s":"XAUUSD","t":1,"a":"2010.50","b":"2010.00"})");
    EXPECT_EQ(gold->priceLabel()->text(), "2010.00");
    // The line writes into the record it was given, so whoever shares that record sees the new
    // bid.
    EXPECT_EQ(*gold->model()->bid, "2010.00") << "the home screen's record moves with it";
    EXPECT_EQ(euro->priceLabel()->text(), "1.10");

    // In the first quote only the ask is unreadable, yet its good bid must not be shown either.
    // The second has an empty bid, and the third uses exponent form, which a lenient number parser
    // would accept as 1000.
    for (const auto& bad : {quote("XAUUSD", "abc", "2020"), quote("XAUUSD", "2020", ""), quote("XAUUSD", "1e3", "1e3")}) {
        gold->socket_onReceivedLatestQuotation(bad);
        EXPECT_EQ(gold->priceLabel()->text(), "2010.00");
    }
}

TEST_F(MainpageRowsTest, TheNoticeTickerRollsEveryFiveSecondsAndWrapsOnlyWithSeveralNotices) {
    const auto ticker = cell<PXMMainpageNoticeTVCL>(36);
    // The ticker ends 15 points before the right edge, as 44 + 316 = 360, and is centred in
    // height: (36 - 17) / 2 = 9.5.
    EXPECT_EQ(ticker->noticeView()->frame(), (ui::Rect{44, 9.5, 316, 17}));
    std::vector<PXMMainpageNoticeDTO> notices(3);
    for (std::size_t index = 0; index < notices.size(); ++index) notices[index].title = "Notice " + std::to_string(index);
    ticker->setNotices(notices);
    const std::vector<int> expected = {0, 0, 1, 2, 0};
    // The steps add up: at 4999 ms notice 0 still shows, one more millisecond brings notice 1, and
    // the next two intervals bring notice 2 and the wrap back to 0.
    const std::vector<int64_t> steps = {0, 4999, 1, 5000, 5000};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        advance(steps[index]);
        EXPECT_EQ(ticker->noticeView()->currentIndex(), expected[index]) << "step " << index;
    }
    // The wait of 20000 ms would be four turns at the usual interval, so a timer still rolling
    // would have its chance to show.
    ticker->setNotices({notices.front()});
    advance(20000);
    EXPECT_EQ(ticker->noticeView()->currentIndex(), 0) << "one notice stands still";
}

TEST_F(MainpageRowsTest, AProfitPostReadsAsSideSymbolLotsAndSignedDollars) {
    struct Case {
        Json json;
        bool buy;
        const char* deal;
        const char* profit;
    };
    // Profits get a sign and two decimals, so 12.5 reads "+$12.50", while the lots stay as sent.
    // The side must match "BUY" exactly: the lower-case "buy" counts as a sale. A missing profit
    // reads "--".
    const Case cases[] = {
        {{{"openDirection", "BUY"}, {"symbol", "XAUUSD"}, {"volume", "0.1"}, {"profit", "12.5"}}, true,
         "Buy XAUUSD 0.1 Lots", "+$12.50"},
        {{{"openDirection", "SELL"}, {"symbol", "EURUSD"}, {"volume", "2"}, {"profit", "-3.2"}}, false,
         "Sell EURUSD 2 Lots", "-$3.20"},
        {{{"openDirection", "buy"}, {"symbol", "US500"}, {"volume", "1"}}, false, "Sell US500 1 Lots", "--"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json.dump());
        const PXMProfitPostDTO record = post(test.json);
        EXPECT_EQ(record.isBuy(), test.buy);
        EXPECT_EQ(record.u_profitText(), test.profit);
        EXPECT_EQ(record.u_dealText(), test.deal);
    }
}

TEST_F(MainpageRowsTest, TheProfitLineRollsItsPostsAndATapReportsTheOneOnShow) {
    const auto line = cell<PXMMainpageDealTVCL>(32);
    std::vector<int> tapped;
    line->setBlock([&tapped](int index) { tapped.push_back(index); });
    line->setProfits({post({{"profit", "1"}}), post({{"profit", "2"}})});
    advance(PXMMainpageDealTVCL::kRollIntervalMs);
    EXPECT_EQ(line->cycle()->currentIndex(), 1);
    // The extra second lets the roll come to rest, so the tap lands on the post that has just
    // arrived.
    advance(1000);
    driver->tap(*line->cycle());
    // The block gets the index of the post, counted from 0, and is called once for the one tap.
    EXPECT_EQ(tapped, std::vector<int>{1});
    line->setProfits({});
    EXPECT_EQ(line->profits().size(), 2u) << "an empty list leaves the line as it was";
}

TEST_F(MainpageRowsTest, TheTransactionPageBarFadesInOverNinetyPoints) {
    // The opacity is the offset divided by 90 and held between 0 and 1: 45 gives 0.5, 200 stays at
    // 1, and the negative offset of a list pulled down past its top gives 0.
    const std::pair<double, double> cases[] = {{0, 0}, {45, 0.5}, {90, 1}, {200, 1}, {-30, 0}};
    for (const auto& [offset, alpha] : cases) {
        SCOPED_TRACE(offset);
        EXPECT_DOUBLE_EQ(PXMMainpageDealVC::navigationAlphaForOffset(offset), alpha);
    }
}

// On the blue header the back arrow is white like the title; both turn black
// once the white bar has faded in behind them, and white again at the top.
TEST_F(MainpageRowsTest, TheTransactionPageBackArrowFollowsTheTitlesColour) {
    auto page = std::make_shared<PXMMainpageDealVC>();
    window->setRootViewController(page);
    window->layoutIfNeeded();
    const auto table = page->tableView();
    ASSERT_NE(page->backButton(), nullptr);
    // The return to 0 matters: it shows that the colours change back and not just once.
    for (const double offset : {0.0, 90.0, 0.0}) {
        SCOPED_TRACE(offset);
        table->setContentOffset({0, offset});
        // The handler is called directly, so the first pass is covered too, although setting the
        // offset to 0 there does not move the table.
        page->scrollViewDidScroll(*table);
        // The icon is fetched anew on each pass, since a change of tint may put a different image
        // on the button.
        const auto icon = page->backButton()->imageForState(ui::ControlState::normal);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->tintColor(), page->titleLabel()->textColor());
        EXPECT_EQ(icon->tintColor(), offset > 0 ? ui::Color::black() : ui::Color::white());
    }
}

TEST_F(MainpageRowsTest, TheCapitalCardShowsProfitEquityAndMarginLevelWithZerosForWhatIsMissing) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto row = cell<PXMTopUpCapitalTVCL>(PXMTopUpCapitalTVCL::tableViewRowHeight());
    EXPECT_EQ(row->markLabel()->text(), row->titleLabel()->text());
    struct Case {
        const char* name;
        // No value stands for being signed out and leads to a null capital; that differs from a
        // record with some fields left out.
        std::optional<Json> capital;
        const char* profit;
        const char* equity;
        const char* margin;
        ui::Color profitColor;
    };
    // A loss puts its minus before the dollar sign, and a profit here has no plus, unlike the
    // profit posts. A missing equity reads "0.00" without a dollar sign, whereas a profit of
    // exactly zero reads "$0.00". Margin levels of 0 and below both read "0.00%".
    const Case cases[] = {
        {"a loss", Json{{"floatProfitLoss", "-12.5"}, {"equity", "1000"}, {"marginLevel", "152.3"}}, "-$12.50",
         "$1,000.00", "152.3%", theme.decreasePriceColor},
        {"a profit", Json{{"floatProfitLoss", "3"}, {"equity", "10.5"}, {"marginLevel", "0"}}, "$3.00", "$10.50",
         "0.00%", theme.increasePriceColor},
        {"exactly even", Json{{"floatProfitLoss", "0"}, {"marginLevel", "-4"}}, "$0.00", "0.00", "0.00%",
         theme.titleColor},
        {"signed out", std::nullopt, "0.00", "0.00", "0.00%", theme.titleColor},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Stays null for the signed-out case, and the row has to accept that.
        std::shared_ptr<const PXMMetaTraderCapitalDTO> capital;
        if (test.capital) {
            capital = std::make_shared<const PXMMetaTraderCapitalDTO>(
                *PXMBaseDTO::modelWithJSON<PXMMetaTraderCapitalDTO>(*test.capital));
        }
        // The same row takes the cases one after another, so each call has to replace the texts
        // and the colour left by the one before.
        row->onMTAccountManagerCapitalChanged(capital);
        EXPECT_EQ(row->totalProfitView()->titleLabel()->text(), test.profit);
        EXPECT_EQ(row->totalProfitView()->titleLabel()->textColor(), test.profitColor);
        EXPECT_EQ(row->totalEquityView()->titleLabel()->text(), test.equity);
        EXPECT_EQ(row->marginLevelView()->titleLabel()->text(), test.margin);
    }
}

}  // namespace
