#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Quotation/VC/tracking/PXMMarketTrackingListViewController.h"
#include "Business/Quotation/VC/tracking/PXMMarketTrackingVC.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/tracking/PXMTrackingFluctuationListCL.h"
#include "Business/Quotation/VW/tracking/PXMTrackingHeaderVW.h"
#include "Business/Quotation/VW/tracking/PXMTrackingRiseFallListCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/TestBrokerSymbolSwitches.h"
#include "support/TestBrokerTracking.h"
#include "support/TestBrokerUsers.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kTrackingListPath = "/ai/statistics/list";
constexpr const char* kTrackingMovesPath = "/ai/statistics/marketFluctuationList";
constexpr const char* kTrackingCategoriesPath = "/ai/statistics/categoryList";
constexpr const char* kTrackingSwitchPath = "/common/switch/updateSymbolSwitch";

class TrackingPageIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        PXMCacheManager::sharedManager().marketAITrackingList().removeAllCache();
    }
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // A list page of the type, pushed as the pager would show it, before its answer.
    static std::shared_ptr<PXMMarketTrackingListViewController> pushList(const std::string& type) {
        auto list = std::make_shared<PXMMarketTrackingListViewController>();
        list->setType(type);
        CommonKit::currentNavigationViewController()->pushViewController(list, false);
        list->view()->layoutIfNeeded();
        return list;
    }
    static void waitForRows(PXMMarketTrackingListViewController& list, std::size_t rows) {
        waitFor([&] { return list.dataSourceArray().size() == rows; });
        list.tableView()->layoutIfNeeded();
    }
    template <class Row>
    static std::shared_ptr<Row> rowAt(PXMMarketTrackingListViewController& list, int index) {
        list.tableView()->layoutIfNeeded();
        for (const auto& cell : list.tableView()->visibleCells()) {
            auto row = std::dynamic_pointer_cast<Row>(cell);
            if (row && list.tableView()->indexPathForCell(*row)->row == index) return row;
        }
        return nullptr;
    }
    static std::vector<PXMTrackingListDTO> cached(const std::string& type) {
        return PXMCacheManager::sharedManager().marketAITrackingList().cacheForKey<PXMTrackingListDTO>(type).value_or(
            std::vector<PXMTrackingListDTO>());
    }
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
};

// The rising top loads its chips (with no parameters at all), then the
// first chip's list; the rows show the symbol, bid and ask and the move,
// and the list is cached under its type. A second chip replaces the rows.
TEST_F(TrackingPageIntegrationTest, RisingTopLoadsChipsThenTheFirstChipsRows) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto list = pushList("RISE_TOP");
    waitFor([&] { return !list->headerView()->categoryDataSource().empty(); });
    const auto categories = broker().lastRequest(kTrackingCategoriesPath);
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(categories->parameters.empty()) << categories->parameters.dump();
    waitFor([&] { return !list->dataSourceArray().empty(); });
    const auto request = broker().lastRequest(kTrackingListPath);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->parameter("type"), "RISE_TOP");
    EXPECT_EQ(request->parameter("category"), "FOREX");
    EXPECT_TRUE(request->parameters.contains("accountId")) << "the current trading account goes along";
    EXPECT_EQ(list->headerView()->currentCategory()->categoryCode, "FOREX");

    const auto row = rowAt<PXMTrackingRiseFallListCL>(*list, 0);
    ASSERT_NE(row, nullptr);
    const auto record = list->recordAt(0);
    EXPECT_EQ(row->symbolLabel()->text(), record->symbol.value_or(""));
    EXPECT_EQ(row->priceLabel()->text(), "Bid: " + *record->bidPrice + " / Ask: " + *record->askPrice);
    EXPECT_EQ(row->chgLabel()->text(), record->u_changeText());
    EXPECT_FALSE(row->lineView()->values().empty()) << "the trend line has its points";
    EXPECT_EQ(cached("RISE_TOP").size(), list->dataSourceArray().size());

    const int before = requestsTo(kTrackingListPath);
    list->headerView()->didSelectItemAtIndexPath(*list->headerView()->collection(), ui::IndexPath::forItem(2, 0));
    waitFor([&] { return requestsTo(kTrackingListPath) > before; });
    EXPECT_EQ(broker().lastRequest(kTrackingListPath)->parameter("category"), "CRYPTO");
    waitFor([&] { return list->recordAt(0) && list->recordAt(0)->symbol != record->symbol; });
    EXPECT_EQ(cached("RISE_TOP").front().symbol, list->recordAt(0)->symbol) << "one cache entry per type";
}

// An answer for a chip no longer chosen never replaces the rows.
TEST_F(TrackingPageIntegrationTest, AnAnswerForAChipNoLongerChosenIsDropped) {
    const auto list = pushList("FALL_TOP");
    waitFor([&] { return !list->dataSourceArray().empty(); });
    const auto header = list->headerView();
    header->didSelectItemAtIndexPath(*header->collection(), ui::IndexPath::forItem(1, 0));  // metals
    header->didSelectItemAtIndexPath(*header->collection(), ui::IndexPath::forItem(3, 0));  // US shares, asked last
    waitFor([&] { return requestsTo(kTrackingListPath) >= 3; });
    core::RunLoop::main().runUntil([] { return false; }, 300);
    ASSERT_FALSE(list->dataSourceArray().empty());
    for (std::size_t row = 0; row < list->dataSourceArray().size(); ++row) {
        const auto symbol = list->recordAt(row)->symbol.value_or("");
        EXPECT_NE(symbol, "XAUUSD") << "a metal's row from the earlier answer";
    }
}

// Cached rows show before any answer; a failed chip request sends no list
// request and leaves them; a pull-down then asks without a category.
TEST_F(TrackingPageIntegrationTest, CachedRowsShowAtOnceAndFailedChipsSendNoList) {
    PXMTrackingListDTO kept;
    kept.symbol = "EURUSD";
    kept.bidPrice = "1.1";
    kept.askPrice = "1.2";
    kept.volatilityPercent = "0.01";
    PXMCacheManager::sharedManager().marketAITrackingList().setCache(std::vector<PXMTrackingListDTO>{kept}, "RISE_TOP");
    broker().on("GET", kTrackingCategoriesPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Statistics are resting"); });
    const int lists = requestsTo(kTrackingListPath);
    const auto list = pushList("RISE_TOP");
    ASSERT_EQ(list->dataSourceArray().size(), 1u) << "from the cache, before any answer";
    waitFor([&] { return requestsTo(kTrackingCategoriesPath) > 0; });
    core::RunLoop::main().runUntil([] { return false; }, 200);
    EXPECT_EQ(requestsTo(kTrackingListPath), lists);
    EXPECT_EQ(list->recordAt(0)->symbol, "EURUSD");
    list->setPageNo(1);
    list->requestTrackingList();
    waitFor([&] { return requestsTo(kTrackingListPath) > lists; });
    EXPECT_FALSE(broker().lastRequest(kTrackingListPath)->parameters.contains("category"));
}

// The timeline comes in pages of 20, each request posting the hide
// notification; the connector starts at the first dot and ends at the last.
TEST_F(TrackingPageIntegrationTest, FluctuationsPageWithHidePostsAndConnectors) {
    int hides = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMQuotationViewController::kMarketFluctuationHideNotification, nullptr,
        [&hides](const core::Notification&) { ++hides; });
    const auto list = pushList("MARKET_FLUCTUATION");
    waitForRows(*list, 20);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(broker().lastRequest(kTrackingMovesPath)->number("pageSize", 0), 20);
    const auto first = rowAt<PXMTrackingFluctuationListCL>(*list, 0);
    const auto second = rowAt<PXMTrackingFluctuationListCL>(*list, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->line()->isHidden());
    EXPECT_FALSE(first->bottomLine()->isHidden());
    EXPECT_FALSE(second->line()->isHidden());
    const auto expected = TestBrokerTracking::fluctuation(0, "");
    EXPECT_EQ(first->symbolLabel()->text(), expected["symbol"].get<std::string>());
    EXPECT_EQ(first->contentLabel()->text(), "Rapid rise");

    for (int page = 2; page <= 3; ++page) {
        list->setPageNo(static_cast<std::size_t>(page));
        list->requestTrackingList();
        waitForRows(*list, std::min<std::size_t>(20 * page, TestBrokerTracking::kFluctuationCount));
    }
    EXPECT_EQ(hides, 3);
    EXPECT_EQ(cached("MARKET_FLUCTUATION").size(), static_cast<std::size_t>(TestBrokerTracking::kFluctuationCount));
    list->setPageNo(1);
    list->requestTrackingList();
    waitForRows(*list, 20);
    EXPECT_EQ(hides, 4);
    EXPECT_EQ(cached("MARKET_FLUCTUATION").size(), 20u);
}

// Scrolling to the end loads the next page, and again, until the last.
TEST_F(TrackingPageIntegrationTest, ScrollingToTheEndLoadsEveryPage) {
    const auto list = pushList("MARKET_FLUCTUATION");
    waitForRows(*list, 20);
    for (const std::size_t rows : {std::size_t{40}, std::size_t{TestBrokerTracking::kFluctuationCount}}) {
        startInfiniteScrolling(*list->tableView());
        waitForRows(*list, rows);
    }
    EXPECT_EQ(broker().lastRequest(kTrackingMovesPath)->number("pageNo", 0), 3);
}

// A bell subscribes a signed-in user: every row of that symbol follows, the
// broker keeps it, and with the push switch off the alert offers it.
// Refused, the bell and the record go back and the server's message shows.
TEST_F(TrackingPageIntegrationTest, BellSubscribesWithThePushPromptAndARefusalGoesBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto list = pushList("MARKET_FLUCTUATION");
    waitForRows(*list, 20);
    const auto row = rowAt<PXMTrackingFluctuationListCL>(*list, 0);
    ASSERT_NE(row, nullptr);
    const std::string symbol = list->recordAt(0)->symbol.value_or("");
    tap(*row->subscribeButton());
    EXPECT_TRUE(row->subscribeButton()->isSelected()) << "at once";
    waitFor([&] { return TestBrokerSymbolSwitches::isOn(TestBrokerUsers::kSampleUserId, symbol, "MARKET_FLUCTUATION"); });
    waitFor([] { return !PXMBaseAlertGroup::shared().tasks().empty(); });
    EXPECT_NE(std::dynamic_pointer_cast<PXMAlertVW>(PXMBaseAlertGroup::shared().tasks().front()), nullptr);
    for (std::size_t index = 0; index < list->dataSourceArray().size(); ++index) {
        if (list->recordAt(index)->symbol == symbol) EXPECT_TRUE(list->recordAt(index)->subscribeStatus) << index;
    }

    broker().on("PUT", kTrackingSwitchPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(501, "Alerts are full"); });
    const auto other = rowAt<PXMTrackingFluctuationListCL>(*list, 1);
    ASSERT_NE(other, nullptr);
    const bool was = other->model()->subscribeStatus;
    const int before = requestsTo(kTrackingSwitchPath);
    tap(*other->subscribeButton());
    EXPECT_NE(other->subscribeButton()->isSelected(), was);
    waitFor([&] { return requestsTo(kTrackingSwitchPath) > before; });
    waitFor([&] { return other->model()->subscribeStatus == was; });
    EXPECT_EQ(other->subscribeButton()->isSelected(), was);
}

// Signed out a bell opens the sign-in screen and changes nothing.
TEST_F(TrackingPageIntegrationTest, SignedOutTheBellChangesNothing) {
    const auto list = pushList("MARKET_FLUCTUATION");
    waitForRows(*list, 20);
    const auto row = rowAt<PXMTrackingFluctuationListCL>(*list, 0);
    ASSERT_NE(row, nullptr);
    const int before = requestsTo(kTrackingSwitchPath);
    tap(*row->subscribeButton());
    EXPECT_FALSE(row->subscribeButton()->isSelected());
    EXPECT_FALSE(list->recordAt(0)->subscribeStatus);
    core::RunLoop::main().runUntil([] { return false; }, 100);
    EXPECT_EQ(requestsTo(kTrackingSwitchPath), before);
}

// Ranked symbols follow the feed: a quote of the row's symbol rewrites its
// bid and ask; a quote of another symbol or with a price that is no number
// changes nothing.
TEST_F(TrackingPageIntegrationTest, RowsFollowTheFeedsBidAndAsk) {
    auto& socket = PXMMarketSocket::sharedInstance();
    socket.connect();
    waitFor([] { return !broker().market().subscriptions().empty(); });
    const auto list = pushList("VOLUME_TOP");
    waitFor([&] { return !list->dataSourceArray().empty(); });
    const auto row = rowAt<PXMTrackingRiseFallListCL>(*list, 0);
    ASSERT_NE(row, nullptr);
    const std::string symbol = list->recordAt(0)->symbol.value_or("");
    const std::string volume = row->chgLabel()->text();
    broker().marketFeed().publishQuote(symbol, "123.45", "123.40");
    waitFor([&] { return list->recordAt(0)->bidPrice == "123.40"; });
    EXPECT_EQ(list->recordAt(0)->askPrice, "123.45");
    EXPECT_EQ(row->priceLabel()->text(), "Bid: 123.40 / Ask: 123.45");
    EXPECT_EQ(row->chgLabel()->text(), volume) << "quotes leave the other figures";
    broker().marketFeed().publishQuote(symbol, "abc", "1");
    broker().marketFeed().publishQuote(symbol == "AAPL" ? "TSLA" : "AAPL", "9.9", "9.8");
    core::RunLoop::main().runUntil([] { return false; }, 300);
    EXPECT_EQ(row->priceLabel()->text(), "Bid: 123.40 / Ask: 123.45");
}

// Signing out forgets the tracking rows: they carry the user's subscriptions.
TEST_F(TrackingPageIntegrationTest, SigningOutForgetsTheTrackingRows) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto list = pushList("MARKET_FLUCTUATION");
    waitForRows(*list, 20);
    ASSERT_FALSE(cached("MARKET_FLUCTUATION").empty());
    PXMUserManager::sharedManager().logout();
    core::RunLoop::main().drain();
    EXPECT_TRUE(cached("MARKET_FLUCTUATION").empty());
}

// The Markets tab's third page is the tracking pager: five lists in the
// type table's order, the first of which loads when the page comes up.
TEST_F(TrackingPageIntegrationTest, TheMarketsTabsThirdPageHoldsTheFiveLists) {
    auto markets = std::make_shared<PXMQuotationViewController>();
    CommonKit::currentNavigationViewController()->pushViewController(markets, false);
    markets->view()->layoutIfNeeded();
    markets->selectTab(2);
    markets->view()->layoutIfNeeded();
    const auto tracking = markets->tracking();
    tracking->view()->layoutIfNeeded();
    ASSERT_EQ(tracking->titleArray().size(), 5u);
    EXPECT_EQ(tracking->titleArray()[1], "Top gainers");
    ASSERT_EQ(tracking->childArray().size(), 5u);
    const auto first = std::dynamic_pointer_cast<PXMMarketTrackingListViewController>(tracking->childArray()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), "MARKET_FLUCTUATION");
    waitFor([&] { return requestsTo(kTrackingMovesPath) > 0; });
}

}  // namespace
