#include "support/SignedInAppTest.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerInvite.h"
#include "support/WindowPicture.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Util/Router/PXMRouter.h"
#include "net/HttpTask.h"
#include "ui/controller/TabBar.h"
#include "ui/kit/CategoryTitleView.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"
#include "Business/Quotation/VW/share/PXMMarketOrderPassOnVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VC/PXMCapitalFlowVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/VC/PXMClosePositionDetailVC.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMHistoryVC.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/Trade/VC/PXMPendingDetailVC.h"
#include "Business/Trade/VC/PXMPendingVC.h"
#include "Business/Trade/VW/Close/PXMClosePositionDetailTVCL.h"
#include "Business/Trade/VW/Close/PXMReceiveLossProtectionAT.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Business/Trade/VW/Pending/PXMPendingHungEditTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitAndProtectionCell.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kHistoryPendingPath = "/trade/query/pendingRealtime/list";
constexpr const char* kHistoryClosedPath = "/trade/query/closePosition/list";
constexpr const char* kHistoryFlowPath = "/trade/query/capitalFlow/list";
constexpr int64_t kHistorySettleMs = 1'000;
constexpr int64_t kClaimableDeal = 8810043;  // losing, loss-protected, unread stop out
constexpr int64_t kStopOutDeal = 8810003;
constexpr int64_t kPlainDeal = 8810001;

// The Trade tab's pending and history pages of the sample user against the
// broker's sample book.
class TradeHistoryIntegrationTest : public SignedInAppTest {
protected:
    static std::string liveId() { return "L-" + std::string(TestBrokerUsers::kSampleUserId); }
    static std::string demoId() { return "D-" + std::string(TestBrokerUsers::kSampleUserId); }
    static TestBrokerTrading::Account& book(const std::string& id) { return *broker().trading().account(id); }

    void signInWithSampleBook() {
        signIn(TestBrokerUsers::kSampleUserId);
        broker().trading().scriptSampleBook(liveId());
    }
    std::shared_ptr<PXMRTVC> root() const {
        return std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    }
    void settle() {
        advance(kHistorySettleMs);
        CommonKit::keyWindow()->layoutIfNeeded();
        core::RunLoop::main().drain();
    }
    // A selector for text wholly right of the first view showing caption.
    static host::FlowSelector besideCaption(const std::string& text, const std::string& caption) {
        host::FlowSelector selector(text);
        selector.relations.push_back(
            {host::FlowSelector::Relation::Side::rightOf, std::make_shared<host::FlowSelector>(caption)});
        return selector;
    }
    // The trade screen showing page index.
    std::shared_ptr<PXMMetaTraderVC> openTrade(int index) {
        root()->selectWithTabItemTag(PXMRTVC::kTagTrade);
        settle();
        const auto trade = PXMMetaTraderVC::inTradeTab();
        EXPECT_TRUE(trade);
        if (!trade) return nullptr;
        trade->selectTab(index);
        settle();
        return trade;
    }
    std::shared_ptr<PXMPendingVC> openPending() {
        const auto trade = openTrade(PXMMetaTraderVC::kPageHistory - 1);
        return trade ? std::dynamic_pointer_cast<PXMPendingVC>(trade->childArray()[1]) : nullptr;
    }
    std::shared_ptr<PXMHistoryVC> openHistory() {
        const auto trade = openTrade(PXMMetaTraderVC::kPageHistory);
        return trade ? std::dynamic_pointer_cast<PXMHistoryVC>(trade->childArray()[2]) : nullptr;
    }
    static std::vector<int64_t> orderIds(PXMPendingVC& page) {
        std::vector<int64_t> ids;
        for (int row = 0; row < static_cast<int>(page.dataSourceArray().size()); ++row) ids.push_back(page.pendingAt(row)->orderId);
        return ids;
    }
    static std::vector<int64_t> bookOrderIds(const std::string& accountId) {
        std::vector<int64_t> ids;
        for (const auto& order : book(accountId).pendings) ids.push_back(order.orderId);
        return ids;
    }
    template <class Popup>
    static std::shared_ptr<Popup> shownPopup() {
        for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
            if (auto popup = std::dynamic_pointer_cast<Popup>(entry)) return popup;
        }
        return nullptr;
    }
    std::shared_ptr<PXMClosePositionDetailVC> openDeal(int64_t dealId) {
        PXMMetaTraderClosePositionDTO deal;
        for (const auto& each : book(liveId()).deals) {
            if (each.dealId != dealId) continue;
            deal.dealId = each.dealId;
            deal.symbol = each.symbol;
            deal.openDirection = each.direction;
        }
        auto detail = std::make_shared<PXMClosePositionDetailVC>(deal);
        detail->setHidesBottomBarWhenPushed(true);
        root()->navigationControllerWithTag(PXMRTVC::kTagTrade)->pushViewController(detail, false);
        settle();
        waitFor([&] { return detail->positionModel() != nullptr; });
        settle();
        return detail;
    }
    static std::string lastPageAsked(const char* path) {
        const auto* request = broker().lastRequest(path);
        if (!request || !request->parameters.contains("page")) return "";
        const auto& page = request->parameters["page"];
        return page.is_string() ? page.get<std::string>() : page.dump();
    }
};

// The page shows the account's cached orders at once, then the server's;
// coming back loads again without doubling rows; another account never sees
// this account's orders, not even from a late answer.
TEST_F(TradeHistoryIntegrationTest, PendingPageShowsCacheThenServerAndOnlyTheCurrentAccount) {
    signInWithSampleBook();
    PXMMetaTraderPendingDTO cached;
    cached.orderId = 1;
    cached.symbol = "EURUSD";
    PXMCacheManager::sharedManager().cacheAccountArray(std::vector{cached}, PXMCacheTypeTradePending, liveId());
    broker().trading().slowNext(kHistoryPendingPath, 3'000);
    const auto page = openPending();
    ASSERT_TRUE(page && page->isViewLoaded());
    // The slow answer's time runs from its arrival at the broker.
    waitFor([] { return requestsTo(kHistoryPendingPath) >= 1; });
    EXPECT_EQ(orderIds(*page), std::vector<int64_t>{1}) << "the cached copy first";
    advance(3'000);
    waitFor([&] { return page->dataSourceArray().size() == 4; });
    EXPECT_EQ(orderIds(*page), bookOrderIds(liveId()));
    EXPECT_EQ(PXMCacheManager::sharedManager()
                  .accountArrayForType<PXMMetaTraderPendingDTO>(PXMCacheTypeTradePending, liveId())
                  .size(),
              4u);
    settle();
    // The order rows: each with its symbol and lots, side, pending price
    // and stop loss or take profit, under the account's figures and tabs.
    writeWindowPicture("trade_pending_page",
                       {"Pending orders", "Positions", "History", "Total equity", "Margin level", "EURUSD 0.1 Lots",
                        "1.07000", "SL: 1.06500", "XAUUSD 0.02 Lots", "2060.00", "TP: 2000.00", "EURUSD 0.3 Lots",
                        "1.09900", "SL: 1.10500", "TP: 1.09000", "Pending price", "Current price", "Change", "Close"});

    const int asked = requestsTo(kHistoryPendingPath);
    page->listDidAppear();
    waitFor([&] { return requestsTo(kHistoryPendingPath) == asked + 1; });
    settle();
    EXPECT_EQ(orderIds(*page), bookOrderIds(liveId())) << "no row twice";

    // The live account goes into review: the demo account becomes current.
    book(demoId()).pendings = {{7200001, "GBPUSD", "SELL", "0.05", "1.28000", "", "", "SELL_LIMIT", 0}};
    book(liveId()).underReview = true;
    broker().trading().slowNext(kHistoryPendingPath, 3'000);
    const int beforeSwitch = requestsTo(kHistoryPendingPath);
    bool listed = false;
    PXMMetaTraderACTManager::shardManager().getMTAccountList([&listed](bool, const auto&) { listed = true; });
    waitFor([&] { return listed; });
    core::RunLoop::main().drain();
    ASSERT_EQ(PXMMetaTraderACTManager::shardManager().currentAccount()->accountId, demoId());
    waitFor([&] { return requestsTo(kHistoryPendingPath) > beforeSwitch; });
    for (const int64_t id : orderIds(*page)) EXPECT_NE(id, 7100011) << "a live order on the demo page";
    advance(3'000);
    waitFor([&] { return orderIds(*page) == std::vector<int64_t>{7200001}; });
}

// An order placed while the pending page was already loaded (from a quote
// detail, say) is on the page when the trader comes back to it: a placed
// order makes the page ask for its list again.
TEST_F(TradeHistoryIntegrationTest, AnOrderPlacedElsewhereJoinsTheLoadedPendingList) {
    signInWithSampleBook();
    const auto page = openPending();
    ASSERT_TRUE(page && page->isViewLoaded());
    waitFor([&] { return page->dataSourceArray().size() == 4; });
    settle();
    book(liveId()).pendings.push_back({7100099, "US30", "BUY", "0.1", "37000.0", "", "", "BUY_LIMIT", 0});
    const int asked = requestsTo(kHistoryPendingPath);
    core::NotificationCenter::defaultCenter().post(PXMMetaTraderACTManager::kSubmitOrderSuccessNotification, nullptr,
                                                   {{"symbolCode", "US30"}});
    waitFor([&] { return requestsTo(kHistoryPendingPath) > asked; });
    waitFor([&] { return page->dataSourceArray().size() == 5; });
    EXPECT_EQ(orderIds(*page), bookOrderIds(liveId()));
}

// A quote re-prices every order of its symbol and redraws only their rows.
TEST_F(TradeHistoryIntegrationTest, QuoteRepricesTheOrdersOfItsSymbol) {
    signInWithSampleBook();
    const auto page = openPending();
    ASSERT_TRUE(page);
    waitFor([&] { return page->dataSourceArray().size() == 4; });
    settle();
    const auto gold = page->pendingAt(1);
    ASSERT_EQ(gold->symbol, "XAUUSD");
    const std::string goldBefore = gold->currentPrice;
    PXMLatestMarketDTO quote;
    quote.s = "EURUSD";
    quote.a = "1.09100";
    quote.b = "1.09090";
    page->socket_onReceivedLatestQuotation(quote);
    EXPECT_EQ(page->pendingAt(0)->currentPrice, "1.09100") << "a buy takes the ask";
    EXPECT_EQ(page->pendingAt(2)->currentPrice, "1.09090") << "a sell takes the bid";
    EXPECT_EQ(gold->currentPrice, goldBefore);
    const auto row = std::dynamic_pointer_cast<PXMPendingListTVCL>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->currentPriceView()->titleLabel()->text(), "1.09100");
}

// Cancelling from the detail leaves it and drops the row; an edit shows on
// the detail and in the list.
TEST_F(TradeHistoryIntegrationTest, DetailCancelsAndEditsTheListsOrder) {
    signInWithSampleBook();
    const auto page = openPending();
    ASSERT_TRUE(page);
    waitFor([&] { return page->dataSourceArray().size() == 4; });
    settle();
    const auto navigation = root()->navigationControllerWithTag(PXMRTVC::kTagTrade);
    page->didSelectRowAtIndexPath(*page->tableView(), {0, 0});
    settle();
    auto detail = std::dynamic_pointer_cast<PXMPendingDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->positionModel(), page->pendingAt(0)) << "one record for both";
    EXPECT_EQ(detail->rowValue(1), "1.06500/--");
    writeWindowPicture("trade_pending_detail",
                       {"Buy EURUSD\\n.*", "Open price", "1.07000", "M1", "1D", "1W", "Order no.", "7100011",
                        "SL/TP price", "1.06500/--", "Lots", "0.1", "Open time", "Change", "Cancel"});
    detail->p_onCloseAction();
    settle();
    const auto cancel = shownPopup<PXMPendingCancelVW>();
    ASSERT_TRUE(cancel);
    cancel->p_onConfirmAction();
    waitFor([&] { return page->dataSourceArray().size() == 3; });
    settle();
    EXPECT_NE(navigation->topViewController(), detail);
    EXPECT_EQ(orderIds(*page), bookOrderIds(liveId()));

    page->didSelectRowAtIndexPath(*page->tableView(), {0, 0});
    settle();
    detail = std::dynamic_pointer_cast<PXMPendingDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->positionModel()->orderId, 7100012);
    detail->p_onSettingAction();
    settle();
    const auto edit = shownPopup<PXMPendingEditVW>();
    ASSERT_TRUE(edit);
    waitFor([&] { return !edit->isLoading(); });
    settle();
    ASSERT_TRUE(edit->pendingPriceCell());
    edit->pendingPriceCell()->limitView()->updateTextFiled("2061.00");
    edit->p_onConfirmAction();
    waitFor([&] { return detail->positionModel()->pendingPrice == "2061.00"; });
    settle();
    EXPECT_EQ(PXMMarketUtil::compare(book(liveId()).pendings.front().pendingPrice, std::string("2061.00")), 0);
    EXPECT_EQ(detail->positionModel()->pendingPrice, "2061.00");
    EXPECT_EQ(page->pendingAt(0)->pendingPrice, "2061.00");
}

// Closed deals page in by scrolling; a failed page is asked again by the next
// scroll; an appearance starts again from page 1 without doubled rows.
TEST_F(TradeHistoryIntegrationTest, ClosedDealsPageRetryAndAppearance) {
    signInWithSampleBook();
    const auto history = openHistory();
    ASSERT_TRUE(history);
    const auto closed = history->closed();
    waitFor([&] { return closed->isViewLoaded() && closed->dataSourceArray().size() == 20; });
    settle();
    // The first deals, each with its symbol and lots and its profit in the
    // account's dollars: 4,500 yen of the USDJPY deal are $30.09, less its
    // commission.
    writeWindowPicture("trade_closed_deals",
                       {"Closed deals", "Fund flow", "GBPUSD 0.02 Lots", "\\$4.28", "AAPL 0.1 Lots", "-\\$0.44",
                        "XAUUSD 0.02 Lots", "-\\$24.60", "USDJPY 0.1 Lots", "\\$29.97"});
    EXPECT_EQ(closed->dealAt(0)->dealId, 8810045);

    broker().trading().refuseNext(kHistoryClosedPath, 400, "Busy");
    const int before = requestsTo(kHistoryClosedPath);
    startInfiniteScrolling(*closed->tableView());
    waitFor([&] { return requestsTo(kHistoryClosedPath) == before + 1; });
    EXPECT_EQ(lastPageAsked(kHistoryClosedPath), "2");
    waitFor([&] { return closed->pageNo() == 1; });
    settle();
    EXPECT_EQ(closed->dataSourceArray().size(), 20u) << "a failed page keeps the rows";
    startInfiniteScrolling(*closed->tableView());
    waitFor([&] { return closed->dataSourceArray().size() == 40; });
    EXPECT_EQ(lastPageAsked(kHistoryClosedPath), "2") << "the failed page again, not the one after";
    startInfiniteScrolling(*closed->tableView());
    waitFor([&] { return closed->dataSourceArray().size() == 45; });
    EXPECT_EQ(lastPageAsked(kHistoryClosedPath), "3");

    // Leaving the Trade tab and coming back shows the page again.
    root()->selectWithTabItemTag(PXMRTVC::kTagHome);
    settle();
    root()->selectWithTabItemTag(PXMRTVC::kTagTrade);
    settle();
    waitFor([&] { return closed->dataSourceArray().size() == 20; });
    EXPECT_EQ(lastPageAsked(kHistoryClosedPath), "1");
    EXPECT_EQ(closed->dealAt(0)->dealId, 8810045);

    // Choosing the closed deals marks them read for the Trade tab's badge: a
    // deal closed while the fund flow shows stays unread until then.
    auto& unread = PXMClosePositionUnreadManager::sharedManager();
    history->selectTab(PXMHistoryVC::kTabFund);
    settle();
    unread.setHaveUnread(true);
    EXPECT_TRUE(unread.haveUnread());
    history->categoryViewDidSelectItemAtIndex(*history->categoryView(), PXMHistoryVC::kTabClosed);
    EXPECT_FALSE(unread.haveUnread());
}

// A closed deal's row is one tap: on the deal's name and side as anywhere
// else on it, the tap opens that deal's detail, not the symbol's quote.
TEST_F(TradeHistoryIntegrationTest, ATapOnAClosedDealsNameOpensTheDeal) {
    signInWithSampleBook();
    const auto history = openHistory();
    ASSERT_TRUE(history);
    const auto closed = history->closed();
    waitFor([&] { return closed->isViewLoaded() && closed->dataSourceArray().size() == 20; });
    settle();
    int64_t aapl = 0;
    // The first row of the symbol, the one nearest the top.
    for (int row = 0; row < static_cast<int>(closed->dataSourceArray().size()) && aapl == 0; ++row) {
        if (closed->dealAt(row)->symbol == "AAPL") aapl = closed->dealAt(row)->dealId;
    }
    ASSERT_NE(aapl, 0);
    const auto navigation = root()->navigationControllerWithTag(PXMRTVC::kTagTrade);
    const host::FlowSelector name("AAPL 0\\.1 Lots");
    host::FlowSelector side("Buy|Sell");
    side.relations.push_back({host::FlowSelector::Relation::Side::rightOf, std::make_shared<host::FlowSelector>(name)});
    for (const host::FlowSelector& selector : {name, side}) {
        SCOPED_TRACE(selector.description());
        const auto found = shownElements(selector);
        ASSERT_FALSE(found.empty());
        ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
        EXPECT_TRUE(driver.tapAt(found.front().frame.center()));
        settle();
        const auto detail = std::dynamic_pointer_cast<PXMClosePositionDetailVC>(navigation->topViewController());
        ASSERT_TRUE(detail) << "the deal's detail is on top";
        EXPECT_EQ(detail->dealId(), aapl);
        navigation->popViewController(false);
        settle();
    }
}

// The history page opened by a link is looked at as much as one tapped:
// its dot and the Trade tab's badge go, and the server's unread state asked
// for as the tab appears does not bring them back.
TEST_F(TradeHistoryIntegrationTest, HistoryOpenedByLinkClearsTheDotAndTheBadge) {
    signInWithSampleBook();
    settle();
    PXMClosePositionUnreadManager::sharedManager().request();
    waitFor([] { return PXMClosePositionUnreadManager::sharedManager().haveUnread(); });
    ASSERT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/main?tab=trade&type=history"));
    for (int round = 0; round < 5; ++round) {
        settle();
        waitFor([] { return net::HttpTask::runningCount() == 0; });
    }
    const auto trade = PXMMetaTraderVC::inTradeTab();
    ASSERT_TRUE(trade && trade->categoryView());
    EXPECT_EQ(trade->categoryView()->selectedIndex(), PXMMetaTraderVC::kPageHistory);
    EXPECT_FALSE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    const auto badge = root()->tabBar()->viewWithTag(PXMRTVC::kTagTrade + PXMRTVC::kBadgeTagOffset);
    EXPECT_TRUE(!badge || badge->isHidden()) << "the Trade tab's badge";
}

// A detail answer without a deal keeps the failed state, whose retry asks again.
TEST_F(TradeHistoryIntegrationTest, DetailWithoutDataKeepsTheFailedStateAndRetries) {
    signInWithSampleBook();
    openHistory();
    broker().on("GET", "/trade/query/closePosition/detail",
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); });
    PXMMetaTraderClosePositionDTO deal;
    deal.dealId = kPlainDeal;
    auto detail = std::make_shared<PXMClosePositionDetailVC>(deal);
    root()->navigationControllerWithTag(PXMRTVC::kTagTrade)->pushViewController(detail, false);
    waitFor([] { return requestsTo("/trade/query/closePosition/detail") == 1; });
    waitFor([&] {
        const auto state = pageLoadView(*detail->view());
        return state && state->config() && state->config()->buttonActionBlock;
    });
    EXPECT_FALSE(detail->positionModel());
    EXPECT_EQ(detail->numberOfSectionsInTableView(*detail->tableView()), 0);
    pageLoadView(*detail->view())->config()->buttonActionBlock();
    waitFor([] { return requestsTo("/trade/query/closePosition/detail") == 2; });
}

// Deals the broker sends without their prices' trailing zeros read at
// their symbols' digits, in the closed deals' rows and in each deal's detail.
TEST_F(TradeHistoryIntegrationTest, DealsShowTheirPricesAtTheSymbolsDigits) {
    struct Case {
        const char* symbol;  // quoted at 1, 2, 3 and 5 digits
        const char* openSent;
        const char* closeSent;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {"GER40", "16751", "16752.5", "16751.0", "16752.5"},
        {"XAUUSD", "2041.2", "2034.8", "2041.20", "2034.80"},
        {"USDJPY", "150.1", "149.53", "150.100", "149.530"},
        {"EURUSD", "1.0821", "1.0846", "1.08210", "1.08460"},
    };
    signInWithSampleBook();
    constexpr int64_t kFirstDeal = 8820001;
    int64_t dealId = kFirstDeal;
    for (const Case& c : cases) {
        TestBrokerTrading::Deal deal;
        deal.dealId = dealId;
        deal.orderId = dealId - 1000;
        deal.symbol = c.symbol;
        deal.direction = "BUY";
        deal.volume = "0.1";
        deal.openPrice = c.openSent;
        deal.closePrice = c.closeSent;
        deal.profit = "1.25";
        book(liveId()).deals.push_back(deal);
        ++dealId;
    }
    const auto history = openHistory();
    ASSERT_TRUE(history);
    const auto closed = history->closed();
    waitFor([&] { return closed->isViewLoaded() && closed->dataSourceArray().size() == 20; });
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_TRUE(showsWhole(std::string(c.open) + " \xEF\xBF\xBC " + c.close)) << "the deal's row";
    }
    dealId = kFirstDeal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto detail = openDeal(dealId++);
        EXPECT_EQ(detail->rowValue(1), c.open);
        EXPECT_EQ(detail->rowValue(2), c.close);
        EXPECT_TRUE(showsWhole(besideCaption(c.open, "Open price")));
        EXPECT_TRUE(showsWhole(besideCaption(c.close, "Close price")));
        detail->navigationController()->popViewController(false);
        settle();
    }
}

// The fund flow pages like the deals and shows both signs.
TEST_F(TradeHistoryIntegrationTest, FundFlowPages) {
    signInWithSampleBook();
    const auto history = openHistory();
    ASSERT_TRUE(history);
    history->selectTab(PXMHistoryVC::kTabFund);
    settle();
    const auto flow = history->flow();
    waitFor([&] { return flow->isViewLoaded() && flow->dataSourceArray().size() == 20; });
    settle();
    // The newest entries, closes of both signs and a refund, each with its kind and amount.
    writeWindowPicture("trade_fund_flow", {"Fund flow", "Closed GBPUSD BUY 0.02", "Closed AAPL BUY 0.1",
                                           "-\\$[0-9]+\\.[0-9]{2}", "\\$[0-9]+\\.[0-9]{2}"});
    startInfiniteScrolling(*flow->tableView());
    waitFor([&] { return flow->dataSourceArray().size() == 40; });
    EXPECT_EQ(lastPageAsked(kHistoryFlowPath), "2");
}

// A protected losing deal: nine card rows and the claim; the claim reloads
// the deal into the received protection and takes the button away.
TEST_F(TradeHistoryIntegrationTest, ClaimReloadsToTheProtectionBlock) {
    signInWithSampleBook();
    openHistory();
    const auto detail = openDeal(kClaimableDeal);
    ui::TableView& table = *detail->tableView();
    EXPECT_EQ(detail->numberOfRowsInSection(table, 1), 9);
    ASSERT_EQ(detail->bottomAction(), PXMClosePositionDetailVC::BottomAction::claim);
    EXPECT_EQ(detail->bottomButton()->titleForState(ui::ControlState::normal),
              BundleEx::localized("Receive_Loss_Protection"));
    writeWindowPicture("trade_closed_detail_claim",
                       {"Buy XAUUSD", "Profit", "-\\$24.60", "Order no.", "8810043", "Open price", "2034.56",
                        "Close price", "2022.26", "Close reason", "Lots", "0.02",
                        "Coupons", "Loss protection \\$50.00", "Claim loss protection"});
    // The stop-out reason shows in its row; its tap opens the whole text.
    EXPECT_FALSE(shownElements(host::FlowSelector(".*Stop out: margin level below.*")).empty());
    detail->bottomButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    const auto alert = shownPopup<PXMReceiveLossProtectionAT>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->amount(), PXMClosePositionDetailVC::claimAmountFor(*detail->positionModel()));
    alert->button()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    waitFor([&] { return requestsTo("/redpackage/get") == 1; });
    waitFor([&] {
        return detail->positionModel()->u_bindRedpackage &&
               detail->positionModel()->u_bindRedpackage->statusType() == PXMCouponsDTO::kStatusReceived;
    });
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMPositionDetailProfitAndProtectionCell>(
        detail->cellForRowAtIndexPath(table, {0, 0})));
    EXPECT_EQ(detail->bottomAction(), PXMClosePositionDetailVC::BottomAction::none);
}

// Only the stop-out row of a stop-out deal opens its sheet.
TEST_F(TradeHistoryIntegrationTest, StopOutRowOpensItsSheet) {
    signInWithSampleBook();
    openHistory();
    const auto plain = openDeal(kPlainDeal);
    EXPECT_EQ(plain->numberOfRowsInSection(*plain->tableView(), 1), 8);
    plain->didSelectRowAtIndexPath(*plain->tableView(), {1, PXMClosePositionDetailVC::kRowCloseType});
    settle();
    EXPECT_FALSE(shownPopup<PXMCommonTextSTVW>()) << "an SL close explains nothing";
    const auto stopOut = openDeal(kStopOutDeal);
    stopOut->didSelectRowAtIndexPath(*stopOut->tableView(), {1, 2});
    settle();
    EXPECT_FALSE(shownPopup<PXMCommonTextSTVW>());
    // The whole reason shows in its row, wrapped, and the row grows to hold it.
    EXPECT_TRUE(showsWhole(".*Stop out: margin level below 50%, so the largest losing position was closed"));
    const auto reasonRow = stopOut->tableView()->cellForRowAtIndexPath({1, PXMClosePositionDetailVC::kRowCloseType});
    ASSERT_NE(reasonRow, nullptr);
    EXPECT_GT(reasonRow->frame().height(), PXMClosePositionDetailTVCL::kRowHeight);
    EXPECT_TRUE(showsWhole(textBelow("Open time", "Close reason"))) << "the next row is not covered";
    stopOut->didSelectRowAtIndexPath(*stopOut->tableView(), {1, PXMClosePositionDetailVC::kRowCloseType});
    settle();
    EXPECT_TRUE(shownPopup<PXMCommonTextSTVW>());
}

// A profitable deal offers "Share this order": the tap fetches the user's
// invitation link and presents the snapshot sheet over the deal's card.
TEST_F(TradeHistoryIntegrationTest, ShareOpensTheSnapshotSheetWithTheInvitationCard) {
    signInWithSampleBook();
    openHistory();
    int64_t winner = 0;
    for (const auto& deal : book(liveId()).deals) {
        if (deal.couponId.empty() && !deal.profit.starts_with("-") && deal.profit != "0" && deal.profit != "0.00") {
            winner = deal.dealId;
        }
    }
    ASSERT_NE(winner, 0);
    const auto detail = openDeal(winner);
    ASSERT_EQ(detail->bottomAction(), PXMClosePositionDetailVC::BottomAction::share);
    detail->view()->layoutIfNeeded();
    ASSERT_NE(detail->bottomButton(), nullptr);
    EXPECT_TRUE(showsWhole("Share this order"));
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*detail->bottomButton()));
    waitFor([&] { return detail->presentedViewController() != nullptr; });
    const auto sheet = std::dynamic_pointer_cast<PXMPassOnSnapVC>(detail->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(detail->shareCard());
    EXPECT_EQ(sheet->snapView, detail->shareCard());
    EXPECT_EQ(detail->shareCard()->inviteUrl(),
              TestBrokerInvite::inviteAddressOf(broker(), TestBrokerUsers::kSampleUserId));
    // The card's picture: the whole profit block with its captions, then the
    // card's top edge (5) and its rows down to the lots row, whole.
    const double profitBlock = detail->tableView()->rectForRowAtIndexPath({0, 0}).height();
    EXPECT_GT(profitBlock, 100);
    EXPECT_DOUBLE_EQ(detail->shareCard()->image()->size().height,
                     profitBlock + 5 + (PXMClosePositionDetailVC::kRowLots + 1) * 38);
    settle();
    EXPECT_TRUE(showsWhole("Share to"));
    EXPECT_TRUE(showsWhole("Save"));
}

}  // namespace
