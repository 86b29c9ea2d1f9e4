/*
 * Drives a chart block end to end against the test broker: candle history over the network calls,
 * an older page requested by a pull, the minute line, and live bids over the market socket.
 * ChartOwner sits between the network and the block, and its counters and flags are what the test
 * waits on, since replies arrive through callbacks. The order matters: a frame is selected before
 * candles are requested, and history is in place before the feed's quote is published, so there is
 * a last bar for the bid to change.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Quotation/Model/PXMTimeDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/TestBrokerMarkets.h"

#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kChartSymbol = "EURUSD";
constexpr const char* kChartAllQuotesTopic = "/topic/latest_quotation/*.*";
// Five minutes in milliseconds, 5 * 60 * 1000, the unit of the candle times compared below.
constexpr double kChartFiveMinutes = 300000;

// What a quote screen does with a chart block: loads the candles of the
// chosen frame, pages older ones in on a pull, loads the minute line and
// forwards the bids of its symbol.
class ChartOwner : public PXMQuotationWebSocketDelegate, public std::enable_shared_from_this<ChartOwner> {
public:
    explicit ChartOwner(std::shared_ptr<PXMChartContentVW> block) : block(std::move(block)) {}

    // Needs an owner already held by a shared_ptr, because shared_from_this fails otherwise; that
    // is why this is not done in the constructor. The owner holds the block, so a strong capture
    // in the chart's callback would form a cycle and keep both alive.
    void install() {
        std::weak_ptr<ChartOwner> weakSelf = shared_from_this();
        block->lineChart()->RefreshBlock = [weakSelf] {
            if (auto self = weakSelf.lock()) self->loadCandles(true);
        };
    }

    void loadCandles(bool older) {
        // The bars are kept oldest first, so the front one marks where the next older page must
        // end. A first load, or a pull on an empty chart, sends cursor 0.
        const auto& shown = block->lineChart()->kLineArray();
        const auto oldest = older && !shown.empty() ? std::dynamic_pointer_cast<KLineDataDTO>(shown.front()) : nullptr;
        const int64_t cursor = oldest ? static_cast<int64_t>(oldest->time) : 0;
        const std::string code = block->timeView()->selectedTimeViewModel()->code;
        std::weak_ptr<ChartOwner> weakSelf = shared_from_this();
        PXMMarketNetwork::getKLineWithSymbolCode(
            kChartSymbol, code, cursor, PXMResponseResult::modelClass<KLineDataDTO>(),
            [weakSelf, older](const PXMResponseResult& result) {
                if (auto self = weakSelf.lock()) self->candlesArrived(result, older);
            });
    }

    void candlesArrived(const PXMResponseResult& result, bool older) {
        PXMChartContentVW::Candles page;
        for (const auto& record : result.records<KLineDataDTO>())
            page.push_back(std::make_shared<KLineDataDTO>(*record));
        KLineChart& chart = *block->lineChart();
        const std::size_t olderCount = page.size();
        // The older page came first into the vector, so appending the bars already shown keeps the
        // whole list in time order.
        if (older) {
            for (const auto& bar : chart.kLineArray()) page.push_back(std::dynamic_pointer_cast<KLineDataDTO>(bar));
        }
        block->updateMftKLineInChartViewUsingData(page, true);
        chart.endLoadingState();
        if (older) {
            // Keeps the view near the bars the user was looking at: with as many older bars as
            // shown ones, the position is 0.5, the seam between the two pages.
            chart.scrollChartToPrecentPosition(static_cast<double>(olderCount) / static_cast<double>(page.size()),
                                               false);
        } else if (static_cast<int64_t>(page.size()) > chart.kMaxCountVisibale) {
            chart.scrollChartToRightAnimated(false);
        } else {
            chart.scrollChartToPrecentPosition(0, false);
        }
        // Counted last, so a waiter that sees the new value also sees the updated bars and the
        // ended loading state.
        ++pagesLoaded;
    }

    void loadMinuteLine() {
        std::weak_ptr<ChartOwner> weakSelf = shared_from_this();
        PXMMarketNetwork::getTimeSharingDiagramWithSymbolCode(
            kChartSymbol, PXMResponseResult::modelClass<PXMTimeDTO>(), [weakSelf](const PXMResponseResult& result) {
                auto self = weakSelf.lock();
                const auto day = result.record<PXMTimeDTO>();
                // A reply without a record leaves minuteLoaded false, so a wait on it is not
                // satisfied by a failed load.
                if (!self || !day) return;
                self->block->updateMftMinuteLineInChartViewUsingData(day->selectKlineCacheSubList, day->minute1Count);
                self->minuteLoaded = true;
            });
    }

    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override {
        // The subscribed topic is a wildcard, so quotes of other symbols can arrive here too.
        if (quote.s != kChartSymbol) return;
        block->onReceivedLatestQuotation(quote.b, quote.t, 1);
        // Set after the block has been given the bid, so waiting on it is enough to check the
        // charts.
        lastBid = quote.b;
    }

    std::shared_ptr<PXMChartContentVW> block;
    int pagesLoaded = 0;
    bool minuteLoaded = false;
    std::optional<std::string> lastBid;
};

class ChartBlockIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // The status is set on a shared instance, so it outlives this fixture unless TearDown
        // clears the override.
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        feed = PXMMarketSocketTestAccess::create();
    }
    void TearDown() override {
        feed.reset();
        // The condition is never true, so the loop runs to its limit of 100 and lets pending work
        // finish after the feed is released but before the base fixture is torn down.
        core::runUntil([] { return false; }, 100);
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    std::shared_ptr<PXMMarketSocket> feed;
};

TEST_F(ChartBlockIntegrationTest, CandlesPageInAndLiveBidsMoveTheLastBar) {
    auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
    frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
    const auto block = PXMChartContentVW::create(ui::Rect(0, 0, 375, 420), frames, 2);
    block->layoutIfNeeded();
    const auto owner = std::make_shared<ChartOwner>(block);
    owner->install();

    owner->loadMinuteLine();
    waitFor([&] { return owner->minuteLoaded; });
    EXPECT_FALSE(block->minuteChart()->objTimeAry().empty());
    EXPECT_GT(block->minuteChartTotalCount(), 0);

    // loadCandles reads the code of the selected frame, so the choice has to come first.
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    owner->loadCandles(false);
    waitFor([&] { return owner->pagesLoaded == 1; });
    KLineChart& chart = *block->lineChart();
    const auto page = static_cast<std::size_t>(TestBrokerMarkets::kCandlePageSize);
    ASSERT_EQ(chart.kLineArray().size(), page);
    // Read before the pull, because the front bar is a different one once the older page is in.
    const double firstOldest = std::dynamic_pointer_cast<KLineDataDTO>(chart.kLineArray().front())->time;

    // A pull past the oldest bar pages the bars before it in, once.
    chart.scrollView()->setContentOffset({-45, 0});
    chart.scrollView()->setContentOffset({0, 0});
    // Checked before any wait, so it is the pull itself that must have started the loading.
    EXPECT_TRUE(chart.isLoadingMore());
    waitFor([&] { return owner->pagesLoaded == 2; });
    ASSERT_EQ(chart.kLineArray().size(), 2 * page);
    EXPECT_FALSE(chart.isLoadingMore());
    // Index page - 1 is the newest bar of the older page. One frame later must be the former
    // oldest bar, which rules out a gap or a repeated bar at the seam.
    const auto joined = std::dynamic_pointer_cast<KLineDataDTO>(chart.kLineArray()[page - 1]);
    EXPECT_DOUBLE_EQ(joined->time + kChartFiveMinutes, firstOldest);

    // The feed's bids reach the last bar.
    feed->addDelegate(owner);
    feed->connect();
    // Publishing waits until the broker has the subscription, since a quote sent earlier would
    // have no subscriber to reach.
    waitFor([&] {
        const auto& topics = broker().market().subscriptions();
        return !topics.empty() && topics.front().destination == kChartAllQuotesTopic;
    });
    broker().marketFeed().publishQuote(kChartSymbol, "1.08535", "1.08523");
    waitFor([&] { return owner->lastBid.has_value(); });
    const auto last = std::dynamic_pointer_cast<KLineDataDTO>(chart.kLineArray().back());
    EXPECT_EQ(last->closePrice, "1.08523");
    // The same bid must also reach the minute line, not just the candles.
    EXPECT_EQ(block->minuteChart()->objTimeAry().back()->price, "1.08523");
    // A lower bound, because a live bid may add a bar instead of changing the last one.
    EXPECT_GE(chart.kLineArray().size(), 2 * page);
}

}  // namespace
