/*
 * Tests how the base detail screen loads its detail, holdings, candles and tick line, and how it
 * takes live quotes. The screen is built on its own, without launching the client, as a small
 * subclass that supplies the chart block and notes the hooks the base calls. Requests go to the
 * test broker, whose handlers a test may replace to fail, answer late or come back empty, and
 * whose record of requests is counted afterwards. Answers arrive through the run loop, so the
 * tests wait for a visible result before they check, or turn the loop for a while to show that
 * nothing more happens.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Model/PXMSymbolHoldingAndPendingDTO.h"
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Info/PXMCacheManager.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "ui/controls/Button.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestBrokerUsers.h"

#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DetailJson = nlohmann::ordered_json;

// The detail cached under this code is cleared before and after each test, so a copy from one test
// cannot pass for a loaded answer in the next.
constexpr const char* kLoadingCode = "EURUSD";
constexpr const char* kLoadingDetailPath = "/market/symbol/newDetail";
constexpr const char* kLoadingHoldingPath = "/trade/query/holdingAndPending";
constexpr const char* kLoadingKLinePath = "/market/kLine";
constexpr const char* kLoadingMinutePath = "/market/timeSharingDiagram";
// The same codes pick a frame in the chart's period row and go out as the "type" of a candle
// request.
constexpr const char* kLoadingFiveMinutes = "MINUTE5";
constexpr const char* kLoadingFifteenMinutes = "MINUTE15";

// A detail screen as the chart tab builds one (quote-style chart block with
// the tick line first), recording the hooks the base calls.
class RecordingDetailVC : public PXMBaseMarketDetailVC {
public:
    using PXMBaseMarketDetailVC::PXMBaseMarketDetailVC;
    // Hook names in the order of the calls. Loading the view may add entries too, so a test that
    // compares the list clears it after open().
    std::vector<std::string> hooks;

protected:
    // The tick line is put in front of the default frames, so it has row 0 and is what the chart
    // opens on. The layout runs at once because the screen is not placed in a window here.
    void setupView() override {
        auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
        frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
        setChartContentView(PXMChartContentVW::create(ui::Rect(0, 0, 375, 370), frames, 2));
        chartContentView()->layoutIfNeeded();
    }
    // These overrides only note their name, so the list shows the order in which the base reports
    // loading, price information and detail.
    void startPageLoading() override { hooks.push_back("start"); }
    void stopPageLoading() override { hooks.push_back("stop"); }
    void onSymbolInfoChanged() override { hooks.push_back("info"); }
    void onSymbolDetailChanged() override { hooks.push_back("detail"); }
};

// Holds one screen at a time. Tests that run through several cases open a new screen for each and
// release it at the end of the case.
class QuoteDetailLoadingIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, kLoadingCode);
    }
    // The screen goes first, so it is no longer there to react to the sign-out and the cleared
    // cache. The run loop then turns for a while to let pending work finish, before the forced
    // network status is lifted and the broker fixture ends.
    void TearDown() override {
        screen.reset();
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, kLoadingCode);
        // The condition never holds, so this simply runs the loop until its limit is reached.
        // Other tests use the same form to show that nothing arrives.
        core::runUntil([] { return false; }, 50);
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // Loading the view runs setupView, so the chart helpers below may be used only after this
    // call.
    void open(const std::string& code = kLoadingCode) {
        screen = std::make_shared<RecordingDetailVC>(code, "");
        screen->loadViewIfNeeded();
    }
    // Counts requests whose path matches exactly, since the last broker().reset(): that call
    // empties the record, which is why a test with several cases can expect exact counts in each.
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    // No value means either that the last candle request carried no cursor or that there was none
    // at all, so it is read only after a candle load.
    static std::optional<std::string> lastCursor() {
        const auto* request = broker().lastRequest(kLoadingKLinePath);
        return request ? request->parameter("cursor") : std::nullopt;
    }
    // Picks the frame in the period row. The tests follow it with a load of the same frame, so
    // that the row and the bars agree.
    void selectFrame(const char* code) { screen->chartContentView()->timeView()->changeMftKLineViewsTimeModeOfTheCode(code); }
    KLineChart& chart() { return *screen->chartContentView()->lineChart(); }
    const std::shared_ptr<MinuteChart>& minute() { return screen->chartContentView()->minuteChart(); }
    // The bar's time in milliseconds: neighbouring fifteen-minute bars differ by 900,000. An index
    // past the last bar makes at() throw.
    double barTime(std::size_t index) {
        return std::dynamic_pointer_cast<KLineDataDTO>(chart().kLineArray().at(index))->time;
    }
    // Loads a page and waits until its answer has been applied.
    void loadPage(const char* frame, double cursor) {
        // The count is taken before the load starts. An indicator that is not turning could also
        // mean that nothing has begun, so the wait asks for a new request as well as a stopped
        // indicator. A cursor of 0 asks for the newest page.
        const std::size_t before = broker().requests().size();
        screen->updateKline(frame, cursor);
        waitFor([&] { return broker().requests().size() > before && !screen->indicatorView()->isAnimating(); });
        core::RunLoop::main().drain();
    }
    // Feeds a quote into the shared market socket, the way quotes reach the screen, and needs no
    // connection. The tests read the result straight after it.
    static void quote(const std::string& body) {
        PXMMarketSocketTestAccess::receiveQuotation(PXMMarketSocket::sharedInstance(), body);
    }

    std::shared_ptr<RecordingDetailVC> screen;
};

// Each case checks the exact order of the hooks. Without a cached copy the loading state starts,
// stops, and then price information and detail are reported once. With a copy they are reported
// first, no start is seen, and they are reported again when the requests have ended, even if the
// detail failed.
TEST_F(QuoteDetailLoadingIntegrationTest, DetailAndHoldingsLoadInOneGroupWithTheCachedCopyFirst) {
    struct Case {
        const char* name;
        bool signedIn;
        bool cached;
        bool detailFails;
        std::vector<std::string> hooks;
        int holdingRequests;
        bool hasDetail;
    };
    const Case cases[] = {
        {"signed out: the detail only", false, false, false, {"start", "stop", "info", "detail"}, 0, true},
        {"signed in: detail and holdings", true, false, false, {"start", "stop", "info", "detail"}, 1, true},
        {"cached copy first, no loading state", false, true, false,
         {"info", "detail", "stop", "info", "detail"}, 0, true},
        {"failed detail keeps the cached copy", false, true, true, {"info", "detail", "stop", "info", "detail"}, 0,
         true},
        {"failed detail without a copy still ends the loading", false, false, true,
         {"start", "stop", "info", "detail"}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the broker's handlers and its record, so a failing handler of one case does not
        // reach the next and the counts start from zero.
        broker().reset();
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, kLoadingCode);
        // The token is set before the screen is opened and asked to load; the holdings are
        // requested only for a signed-in user.
        if (c.signedIn) PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
        if (c.cached) {
            PXMSymbolDetailNewDTO cached;
            // An odd value that marks the cached copy, so that the failed case can tell that this
            // copy is still the one on the page.
            cached.priceDiff = "0.7";
            PXMCacheManager::sharedManager().setSymbolDetail(&cached, kLoadingCode);
        }
        if (c.detailFails) broker().on("GET", kLoadingDetailPath, [](const auto&) { return TestBroker::envelope(500, "busy"); });
        open();
        // Drops whatever the loading of the view has noted, so that only the hooks of the call
        // below are compared.
        screen->hooks.clear();
        bool done = false;
        screen->getMTSymbolInfoWithLoading(true, [&] { done = true; });
        waitFor([&] { return done; });
        EXPECT_EQ(screen->hooks, c.hooks);
        EXPECT_EQ(requestsTo(kLoadingDetailPath), 1);
        EXPECT_EQ(requestsTo(kLoadingHoldingPath), c.holdingRequests);
        ASSERT_EQ(screen->symbolDetailNewModel() != nullptr, c.hasDetail);
        if (c.hasDetail) {
            // The cached copy was stored with nothing but a price difference set, so in the failed
            // case this also shows that the copy gets its symbol code on the way to the page.
            EXPECT_EQ(screen->symbolDetailNewModel()->symbolCode, kLoadingCode);
        }
        if (c.cached && c.detailFails) {
            EXPECT_EQ(screen->symbolDetailNewModel()->priceDiff, "0.7");
        }
        if (c.hasDetail && !c.detailFails) {
            EXPECT_TRUE(PXMCacheManager::sharedManager().symbolDetailForCode<PXMSymbolDetailNewDTO>(kLoadingCode))
                << "the answer is cached";
        }
        // The screen is released before the sign-out, and the next case begins signed out with no
        // screen left from this one.
        screen.reset();
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
    }
}

// Paging backwards takes the time of the oldest bar as the cursor. The test loads two pages and
// then lets a third fail and come back empty; neither may change the bars or move the cursor.
TEST_F(QuoteDetailLoadingIntegrationTest, OlderPagesMergeInFrontAndFailuresKeepTheBars) {
    open();
    selectFrame(kLoadingFiveMinutes);
    loadPage(kLoadingFiveMinutes, 0);
    const auto page = static_cast<std::size_t>(TestBrokerMarkets::kCandlePageSize);
    ASSERT_EQ(chart().kLineArray().size(), page);
    EXPECT_EQ(lastCursor(), std::nullopt) << "the newest page has no cursor";
    const double oldest = barTime(0);

    screen->refreshMoreKlineData();
    waitFor([&] { return chart().kLineArray().size() == 2 * page; });
    // The cast matters for the comparison: to_string of the double would give
    // 1700000000000.000000, while the request carries the whole number alone.
    EXPECT_EQ(lastCursor(), std::to_string(static_cast<int64_t>(oldest)));
    // The older page goes in front, so the bar that was first moves up by one page: with pages of
    // 3 it would go from index 0 to index 3. The bar just before it must be strictly older, so the
    // pages do not repeat a bar at the seam.
    EXPECT_EQ(barTime(page), oldest) << "the bars shown follow the older page";
    EXPECT_LT(barTime(page - 1), oldest);

    // An older page that fails, or comes back empty, leaves the bars as they were.
    const double oldestNow = barTime(0);
    broker().on("GET", kLoadingKLinePath, [](const auto&) { return TestBroker::envelope(500, "busy"); });
    // A cursor other than 0 makes this the load of an older page. Its failure must leave both
    // pages standing, unlike a failed first page, which offers a retry.
    loadPage(kLoadingFiveMinutes, oldestNow);
    EXPECT_EQ(chart().kLineArray().size(), 2 * page);
    EXPECT_EQ(pageLoadView(chart()), nullptr) << "bars are shown: no retry over them";
    broker().on("GET", kLoadingKLinePath, [](const auto&) { return TestBroker::envelope(200, "success", DetailJson::array()); });
    screen->refreshMoreKlineData();
    waitFor([&] { return !screen->indicatorView()->isAnimating(); });
    core::RunLoop::main().drain();
    EXPECT_EQ(chart().kLineArray().size(), 2 * page);
    // After a failure and an empty answer the cursor is still the time of the oldest bar shown, so
    // a further pull can fill the same gap.
    screen->refreshMoreKlineData();
    waitFor([&] { return !screen->indicatorView()->isAnimating(); });
    EXPECT_EQ(lastCursor(), std::to_string(static_cast<int64_t>(oldestNow))) << "pulling again asks the same page";
}

// A first page that fails, of the tick line or of candles, leaves an empty
// chart with the retry over it; the retry's own button loads the page again.
TEST_F(QuoteDetailLoadingIntegrationTest, FailedFirstPageOffersARetry) {
    struct Case {
        const char* name;
        const char* frame;  // nullptr: the tick line the tab opens on
        const char* path;
    };
    const Case cases[] = {
        {"tick line", nullptr, kLoadingMinutePath},
        {"candles", kLoadingFiveMinutes, kLoadingKLinePath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        broker().reset();
        broker().on("GET", c.path, [](const auto&) { return TestBroker::envelope(500, "busy"); });
        open();
        // Both branches are cast to the common view type because the conditional operator needs
        // one type. The reference belongs to this case's screen and is not used after the reset at
        // the end of the loop.
        ui::View& shown = c.frame ? static_cast<ui::View&>(chart()) : static_cast<ui::View&>(*minute());
        if (c.frame) selectFrame(c.frame);
        // The tick line has no frame to select here; its load goes by the code MINUTE1 and is
        // asked of the tick line's own path.
        loadPage(c.frame ? c.frame : "MINUTE1", 0);
        EXPECT_TRUE(chart().kLineArray().empty());
        EXPECT_TRUE(minute()->objTimeAry().empty());
        const auto retry = pageLoadView(shown);
        ASSERT_NE(retry, nullptr);

        // The usual answers are restored before the button is tapped, so the one tap must be
        // enough to fill the chart and remove the retry view.
        broker().reset();
        retry->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return c.frame ? !chart().kLineArray().empty() : !minute()->objTimeAry().empty(); });
        EXPECT_EQ(pageLoadView(shown), nullptr) << "the retry goes once the history is in";
        screen.reset();
    }
}

// Bars of another frame are not left standing for the frame that failed.
TEST_F(QuoteDetailLoadingIntegrationTest, AFailedOtherFrameDropsTheBarsOfTheLast) {
    open();
    selectFrame(kLoadingFiveMinutes);
    loadPage(kLoadingFiveMinutes, 0);
    ASSERT_FALSE(chart().kLineArray().empty());
    // The first frame has loaded well; only the second one fails. Bars are kept when an older page
    // of the same frame fails, but here they belong to another frame and have to go.
    broker().on("GET", kLoadingKLinePath, [](const auto&) { return TestBroker::envelope(500, "busy"); });
    selectFrame(kLoadingFifteenMinutes);
    loadPage(kLoadingFifteenMinutes, 0);
    EXPECT_TRUE(chart().kLineArray().empty()) << "five-minute bars under the fifteen-minute frame";
    EXPECT_NE(pageLoadView(chart()), nullptr);
}

// Two loads overlap, and the older one would answer last. Its bars must not replace those of the
// newer request.
TEST_F(QuoteDetailLoadingIntegrationTest, NewerChartRequestWinsOverTheOlder) {
    open();
    selectFrame(kLoadingFiveMinutes);
    // The first answer is slow; the second request cancels it.
    broker().on("GET", kLoadingKLinePath, [](const TestBrokerRequest& request) {
        // The answer depends on the requested type: five-minute bars come with a delay of 300, any
        // other type with none. So the request sent first would be the one to arrive last.
        const bool five = request.parameter("type") == kLoadingFiveMinutes;
        const int64_t period = five ? 300 : 900;
        DetailJson bars = DetailJson::array();
        for (int i = 0; i < 3; ++i) {
            bars.push_back({{"o", "1"}, {"c", "1"}, {"h", "1"}, {"l", "1"}, {"f", "1"},
                            {"t", (1'700'000'000 + i * period) * 1000}});
        }
        return TestBroker::envelope(200, "success", std::move(bars), five ? 300 : 0);
    });
    screen->updateKline(kLoadingFiveMinutes, 0);
    selectFrame(kLoadingFifteenMinutes);
    screen->updateKline(kLoadingFifteenMinutes, 0);
    // Both answers hold three bars, so the count only tells that one of them is in; the distance
    // between the bars tells which.
    waitFor([&] { return chart().kLineArray().size() == 3; });
    // Goes past the delay of 300 and turns the loop, so that a late five-minute answer would have
    // had its chance to overwrite the bars.
    advance(400);
    core::runUntil([] { return false; }, 50);
    ASSERT_EQ(chart().kLineArray().size(), 3u);
    EXPECT_EQ(barTime(1) - barTime(0), 900'000) << "the fifteen-minute bars stay";
}

// An older page is loaded first, so the reload can be seen in the bars: two pages shrink back to
// the newest one.
TEST_F(QuoteDetailLoadingIntegrationTest, NewestPageReloadsHalfASecondAfterBecomingActive) {
    open();
    selectFrame(kLoadingFiveMinutes);
    loadPage(kLoadingFiveMinutes, 0);
    screen->refreshMoreKlineData();
    waitFor([&] { return chart().kLineArray().size() == 2 * TestBrokerMarkets::kCandlePageSize; });
    const int before = requestsTo(kLoadingKLinePath);

    core::NotificationCenter::defaultCenter().post(ui::Application::kDidBecomeActiveNotification);
    // Stops one millisecond before the delay ends and turns the loop: no request may have gone out
    // yet. The single millisecond further down must then set it off.
    advance(PXMBaseMarketDetailVC::kReloadAfterActiveMs - 1);
    core::runUntil([] { return false; }, 20);
    EXPECT_EQ(requestsTo(kLoadingKLinePath), before);
    advance(1);
    waitFor([&] { return requestsTo(kLoadingKLinePath) == before + 1; });
    // The reload carries no cursor, so it asks for the newest page and does not continue from the
    // oldest bar.
    EXPECT_EQ(lastCursor(), std::nullopt);
    waitFor([&] { return chart().kLineArray().size() == TestBrokerMarkets::kCandlePageSize; });
}

TEST_F(QuoteDetailLoadingIntegrationTest, SwitchingSymbolsDropsThePreviousDetail) {
    open();
    bool done = false;
    screen->getMTSymbolInfoOnCompletionBlock([&] { done = true; });
    waitFor([&] { return done; });
    ASSERT_NE(screen->symbolDetailNewModel(), nullptr);

    const std::size_t before = broker().requests().size();
    // Setting the code the screen already has must do nothing: no request goes out while the loop
    // turns, and the loaded detail stays.
    screen->resetSymbolCode(kLoadingCode);
    core::runUntil([] { return false; }, 50);
    EXPECT_EQ(broker().requests().size(), before) << "the same code changes nothing";
    ASSERT_NE(screen->symbolDetailNewModel(), nullptr);

    // There is no wait before the checks, so the old detail has to be dropped by the call itself,
    // before the new symbol's answer can arrive.
    screen->resetSymbolCode("GBPUSD");
    EXPECT_EQ(screen->symbolModel()->symbolCode, "GBPUSD");
    EXPECT_EQ(screen->symbolDetailNewModel(), nullptr);
    EXPECT_EQ(screen->holdingAndPendingModel(), nullptr);
}

// A quote sets the bid and widens the day's range only when the bid goes beyond it. Quotes for
// another symbol, or with a bid that is no number, change nothing.
TEST_F(QuoteDetailLoadingIntegrationTest, LiveQuotesMoveThePriceAndTheDayRange) {
    open();
    bool done = false;
    screen->getMTSymbolInfoOnCompletionBlock([&] { done = true; });
    waitFor([&] { return done; });
    // A reference into the screen's own model, so the range set here is the one the quotes work
    // on, and the checks below read what they made of it.
    auto& day = screen->symbolDetailNewModel()->symbolTradeDetailsDTO;
    ASSERT_TRUE(day.has_value());
    day->l = "1.08000";
    day->h = "1.09000";
    struct Case {
        const char* name;
        std::string body;
        const char* bid;
        const char* low;
        const char* high;
    };
    // The cases run in this order on one screen, and each starts from the state the last one left.
    // The new low of 1.07900 is therefore still expected when the new high comes. The bid of
    // 1.00000 for GBPUSD would be a new low if it were wrongly taken.
    const Case cases[] = {
        {"inside the range", R"({"s":"EURUSD","t":1,"a":"1.08510","b":"1.08500"})", "1.08500", "1.08000", "1.09000"},
        {"another symbol", R"({"s":"GBPUSD","t":1,"a":"1.20010","b":"1.00000"})", "1.08500", "1.08000", "1.09000"},
        {"a bid that is no number", R"({"s":"EURUSD","t":1,"a":"1.1","b":"abc"})", "1.08500", "1.08000", "1.09000"},
        {"equal to the low", R"({"s":"EURUSD","t":1,"a":"1.08010","b":"1.08000"})", "1.08000", "1.08000", "1.09000"},
        {"a new low", R"({"s":"EURUSD","t":1,"a":"1.07910","b":"1.07900"})", "1.07900", "1.07900", "1.09000"},
        {"a new high", R"({"s":"EURUSD","t":1,"a":"1.09110","b":"1.09100"})", "1.09100", "1.07900", "1.09100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quote(c.body);
        EXPECT_EQ(screen->symbolModel()->bid, c.bid);
        EXPECT_EQ(day->l, c.low);
        EXPECT_EQ(day->h, c.high);
    }
}

// With every load of the page failed, the chart's Retry asks again for all
// that the page shows: the price, the symbol's detail and holdings, and the
// chart; once the broker answers the page holds them.
TEST_F(QuoteDetailLoadingIntegrationTest, RetryAsksAgainForEverythingThePageShows) {
    // The sign-in comes before the screen is opened, so that the holdings are among the loads that
    // fail and are asked for again.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
    const char* paths[] = {"/market/symbol/price", kLoadingDetailPath, kLoadingHoldingPath, kLoadingMinutePath};
    bool failing = true;
    for (const char* path : paths) {
        // The usual handler is fetched before it is replaced, because the new one passes requests
        // on to it once the failing ends.
        const auto sample = broker().handler("GET", path);
        ASSERT_TRUE(sample) << path;
        // The flag is captured by reference, so one assignment further down brings all four paths
        // back at the same moment.
        broker().on("GET", path, [&failing, sample](const TestBrokerRequest& request) {
            return failing ? TestAnswer::text(503, "unavailable") : sample(request);
        });
    }
    open();
    screen->updateKline("MINUTE1", 0);
    waitFor([&] { return pageLoadView(*minute()) != nullptr; });
    ASSERT_NE(pageLoadView(*minute()), nullptr);
    waitFor([] { return requestsTo("/market/symbol/price") > 0; });
    // Lets loads that are still under way be recorded before the counts are taken. A late first
    // request could otherwise pass for one made by the retry.
    core::runUntil([] { return false; }, 100);
    std::vector<int> asked;
    for (const char* path : paths) asked.push_back(requestsTo(path));

    failing = false;
    pageLoadView(*minute())->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !minute()->objTimeAry().empty() && screen->symbolDetailNewModel() != nullptr; });
    core::RunLoop::main().drain();
    // Each path must have been asked at least once more than before the tap. The test does not fix
    // an exact number, so further requests for the same data are allowed.
    for (std::size_t at = 0; at < std::size(paths); ++at) {
        EXPECT_GT(requestsTo(paths[at]), asked[at]) << paths[at] << " asked again";
    }
    EXPECT_TRUE(screen->symbolModel()->ask.has_value()) << "the price is in";
    EXPECT_NE(screen->symbolDetailNewModel(), nullptr) << "the detail is in";
}

}  // namespace
