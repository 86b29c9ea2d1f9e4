/*
 * Exercises the sentiment block under the chart of the quote detail page, and the price change
 * section inside it. One test follows the data from end to end: a link opens the page, the
 * broker's detail fills the block, a quote fed into the socket moves the figures, and a switch of
 * symbol replaces the block. The other builds the change section without a page and drives its
 * refresh timer by moving the clock and counting requests. Both rely on the broker's request count
 * and on the process-wide detail cache, which the fixture clears before and after each test.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeItemView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceRangeView.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/TestAnswer.h"
#include "support/TestBrokerRequest.h"
#include "src_ui/ShownTexts.h"
#include "core/RunLoop.h"
#include "ui/controls/Label.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kRiseFallPath = "/market/symbol/riseFallList";
constexpr int64_t kQuoteDetailSentimentIntegrationPagePushMs = 1000;

// The client launched against the broker, signed out, with the EURUSD detail
// page open or a change section of its own.
class QuoteDetailSentimentIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        // Both symbols start without a cached detail, as on a first visit,
        // whatever ran before in this process.
        forgetCachedDetails();
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    // The cache outlives the test, so it is cleared last, after the base teardown, and a detail
    // loaded here is not left for a later test.
    void TearDown() override {
        LaunchedAppTest::TearDown();
        forgetCachedDetails();
    }
    static void forgetCachedDetails() {
        // Storing null drops the entry. The list has to name each symbol the tests here load; one
        // that opens a third symbol must add it.
        for (const char* code : {"EURUSD", "GBPUSD"}) PXMCacheManager::sharedManager().setSymbolDetail(nullptr, code);
    }

    std::shared_ptr<PXMMarketDetailPagerVC> openEurUsdWithDetail() {
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/quotation/detail?symbolCode=EURUSD"));
        advance(kQuoteDetailSentimentIntegrationPagePushMs);
        auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
        // Null when another screen is on top after the push, so callers assert on the result
        // before using it.
        if (!page) return nullptr;
        page->view()->layoutIfNeeded();
        waitFor([&] { return page->chart()->symbolDetailNewModel() != nullptr; });
        core::RunLoop::main().drain();
        return page;
    }
    // The broker's EURUSD detail, read through the section's own record type.
    static std::shared_ptr<PXMSymbolDetailNewDTO> detailOf(const PXMMarketDetailVC& chart) {
        return chart.symbolDetailNewModel();
    }
    // Feeds a quote as JSON text straight into the shared socket's receiving end, so no market
    // feed is needed. The ask comes first and the bid second, both as strings that keep their
    // trailing zeros.
    static void quote(const std::string& ask, const std::string& bid) {
        const nlohmann::json body = {{"s", "EURUSD"}, {"t", 1}, {"a", ask}, {"b", bid}};
        PXMMarketSocketTestAccess::receiveQuotation(PXMMarketSocket::sharedInstance(), body.dump());
    }
    // The count is the total since the test began, not an increase. More requests than that pass
    // too, so a test that needs an exact number compares it separately.
    void waitForRiseFallRequests(int count) {
        waitFor([&] { return requestsTo(kRiseFallPath) >= count; });
        core::RunLoop::main().drain();
    }
};

TEST_F(QuoteDetailSentimentIntegrationTest, ChartTabShowsTheSymbolsSentimentChangeAndRange) {
    const auto page = openEurUsdWithDetail();
    ASSERT_NE(page, nullptr);
    const auto& chart = page->chart();
    const auto panel = chart->emotionPriceView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(chart->tableView()->tableFooterView(), panel) << "the block sits under the chart";
    const auto detail = detailOf(*chart);
    EXPECT_EQ(panel->model(), detail);
    const auto& calls = sdk::CallLog::shared().calls();
    // Only the start and the end of the event are matched, which leaves the symbol's name in
    // between free.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with(R"(Analytics.logEvent view_item {"symbolId":"EURUSD","symbolName":)") &&
               call.ends_with(R"(,"detailVersion":"new"})");
    })) << "each detail load is reported";
    ASSERT_TRUE(detail->symbolTradeDetailsDTO);
    // A reference into the EURUSD record. The local detail pointer keeps it valid after the page
    // moves on to another symbol.
    const auto& day = *detail->symbolTradeDetailsDTO;
    const auto& bar = panel->emotionView()->progressView();
    EXPECT_EQ(bar->bidL()->text(), *day.sell + "% Sell") << "sellers on the left";
    EXPECT_EQ(bar->askL()->text(), *day.buy + "% Buy") << "buyers on the right";

    ASSERT_EQ(detail->priceRiseFallList.size(), 3u);
    const auto& change = panel->chgView();
    EXPECT_EQ(change->five_minutes()->titleLabel()->text(),
              PXMQuotationDetailPriceChgView::volatilityFigure(detail->priceRiseFallList[0].volatility).text);

    // The block scrolled into view, written for the developer to look at,
    // shows every section with its figures whole.
    const auto window = CommonKit::keyWindow();
    ASSERT_NE(window, nullptr);
    window->layoutIfNeeded();
    const auto& pager = page->pager();
    // Two scrollers are nested here: the outer one goes to its end first, then the chart's table
    // stops 140 points short of the block. With the block at 600, for example, the offset is 460.
    pager->mainTableView()->setContentOffset({0, pager->mainTableViewMaxContentOffsetY()});
    chart->tableView()->setContentOffset({0, panel->frame().minY() - 140});
    advance(500);
    window->layoutIfNeeded();
    EXPECT_TRUE(window->writePng(scratchFolder() / "quote_detail_sentiment.png"));
    expectShownWhole({"Market sentiment", *day.sell + "% Sell", *day.buy + "% Buy", "Price change",
                      change->five_minutes()->titleLabel()->text(), "5 min", change->sixty_minutes()->titleLabel()->text(),
                      "60 min", change->today()->titleLabel()->text(), "Today", "Price range", "Current price",
                      panel->rangeView()->currentPriceLabel()->text(), "Low", "High"});

    // A live bid moves the day change against the previous close and every range.
    quote("9.50002", "9.50000");
    EXPECT_EQ(change->today()->titleLabel()->text(), PXMQuotationDetailPriceChgView::dayFigure("9.50000", day.c).text);
    // The labels follow the bid with its trailing zeros cut, 9.50000 giving 9.5; the ask would
    // have read 9.50002. The bid shows as the day's high because it is not below the one loaded.
    EXPECT_EQ(panel->rangeView()->today()->maxLabel()->text(), "9.5");
    EXPECT_EQ(panel->rangeView()->currentPriceLabel()->text(), "9.5");


    // Another symbol starts from an empty block, then shows its own detail.
    chart->resetSymbolCode("GBPUSD", "", "");
    // Fetched again because the switch puts a new block in place instead of emptying the old one.
    // The checks up to the wait run before the main loop turns, so the answer for GBPUSD cannot
    // have filled it yet.
    const auto switched = chart->emotionPriceView();
    ASSERT_NE(switched, panel);
    EXPECT_EQ(chart->tableView()->tableFooterView(), switched);
    EXPECT_EQ(switched->model(), nullptr) << "nothing of EURUSD stays";
    EXPECT_EQ(switched->chgView()->today()->titleLabel()->text(), PXMQuotationDetailPriceChgView::kNoFigure);
    waitFor([&] { return switched->model() && switched->model()->symbolCode == "GBPUSD"; });
}

// The change section asks the server at once for each new record and then
// every 60 seconds; a new record restarts the count, and an answer that
// fails leaves the figures shown.
TEST_F(QuoteDetailSentimentIntegrationTest, ChangeSectionRefreshesEveryMinuteFromTheLastRecord) {
    // The symbol code is all the section needs to ask. With no detail page open, the requests
    // counted below are its own.
    auto detail = std::make_shared<PXMSymbolDetailNewDTO>();
    detail->symbolCode = "EURUSD";
    const auto section = PXMQuotationDetailPriceChgView::create();
    section->setModel(detail);
    waitForRiseFallRequests(1);
    // A counted request is not yet a handled answer, so the figure is read only once the three
    // entries are in.
    waitFor([&] { return section->riseFallList().size() == 3; });
    const std::string shown = section->five_minutes()->titleLabel()->text();
    EXPECT_NE(shown, PXMQuotationDetailPriceChgView::kNoFigure);

    // One millisecond short of the interval nothing may be sent; the next step reaches exactly
    // 60,000 and brings the second request.
    advance(59'999);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kRiseFallPath), 1);
    advance(1);
    waitForRiseFallRequests(2);

    advance(30'000);
    // The same record is set again halfway through the interval, which still asks at once and
    // restarts the count. After 30 more seconds the old timer would have reached its 60 and made a
    // fourth request.
    section->setModel(detail);
    waitForRiseFallRequests(3);
    advance(30'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kRiseFallPath), 3) << "the earlier timer is gone";
    broker().on("GET", kRiseFallPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy", nullptr); });
    // Completes the 60 seconds since the record was last set, 30 before the failing answer was
    // installed and 30 after.
    advance(30'000);
    waitForRiseFallRequests(4);
    EXPECT_EQ(section->five_minutes()->titleLabel()->text(), shown) << "a failed answer changes nothing";

    // The code says success but the data is a single object, not a list, so its 0.5 must not reach
    // the label.
    broker().on("GET", kRiseFallPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json{{"volatility", "0.5"}});
    });
    advance(60'000);
    waitForRiseFallRequests(5);
    EXPECT_EQ(section->five_minutes()->titleLabel()->text(), shown) << "nor does a malformed one";

    // A record without a symbol asks nothing.
    section->setModel(std::make_shared<PXMSymbolDetailNewDTO>());
    // A whole interval passes, which also shows that the timer of the previous record has stopped.
    advance(60'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kRiseFallPath), 5);
}

}  // namespace
