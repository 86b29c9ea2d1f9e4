#include "support/LaunchedAppTest.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailPositionVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPendingListCell.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPositionListCell.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBrokerUsers.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailDataVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/table/TableView.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Window.h"

#include "ui/event/EventDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <mutex>

namespace {

constexpr const char* kPageDetailLink = "vexlin://qzr/quotation/detail";
constexpr const char* kPageDetailPath = "/market/symbol/newDetail";
constexpr int64_t kPagePushMs = 1000;

// The client launched against the broker, signed out, opening quote detail
// pages the ways a user does.
class QuoteDetailPageIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        // Each test starts without a cached detail, as a first visit does.
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, "EURUSD");
        launchSignedOut();
        core::RunLoop::main().drain();
    }

    static std::shared_ptr<PXMMarketDetailPagerVC> shownPage() {
        return std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
    }
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    // Signs the user in and waits until the accounts are in.
    static void signIn(const std::string& userId) {
        session().updateToken(broker().users().issueToken(userId));
        bool listed = false;
        service().getMTAccountList([&listed](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed; });
        waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
    static std::shared_ptr<PXMMarketDetailPagerVC> openEurUsd() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=EURUSD"));
        return shownPageAfterPush();
    }
    static std::shared_ptr<PXMMarketDetailPagerVC> shownPageAfterPush();
    // Waits until the page has its detail and the header shows it.
    void waitForDetail(const std::shared_ptr<PXMMarketDetailPagerVC>& page) {
        page->view()->layoutIfNeeded();
        waitFor([&] { return page->chart()->symbolDetailNewModel() != nullptr && page->dataView() != nullptr; });
        core::RunLoop::main().drain();
    }
};

std::shared_ptr<PXMMarketDetailPagerVC> QuoteDetailPageIntegrationTest::shownPageAfterPush() {
    core::RunLoop::main().drain();
    return shownPage();
}

TEST_F(QuoteDetailPageIntegrationTest, LinkPushesThePageOfItsSymbol) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=EURUSD"));
    advance(kPagePushMs);
    const auto page = shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleLabel()->text(), "EURUSD");
    EXPECT_EQ(page->chart()->symbolModel()->symbolCode, "EURUSD");
    waitForDetail(page);
    EXPECT_EQ(page->chart()->symbolDetailNewModel()->symbolCode, "EURUSD");
    EXPECT_EQ(page->dataView()->symbolModel(), page->chart()->symbolModel()) << "the header shows the live record";
    EXPECT_NE(page->dataView()->symbolDetail(), nullptr);
}

// A fresh installation's first quote detail page shows the quotation guide
// over itself at once, the flag already set; "Btn_IKnow" leaves the page as
// it was, and the next detail page, of another symbol, shows none.
TEST_F(QuoteDetailPageIntegrationTest, TheFirstDetailPageOfAnInstallationShowsTheQuotationGuideOnce) {
    auto& defaults = core::UserDefaults::standard();
    defaults.removeObjectForKey(PXMNewNewbieGuideViewController::kQuotationFirstAppearKey);
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=EURUSD"));
    advance(kPagePushMs);
    core::RunLoop::main().drain();
    const auto guide = std::dynamic_pointer_cast<PXMNewNewbieGuideViewController>(CommonKit::currentViewController());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(defaults.boolForKey(PXMNewNewbieGuideViewController::kQuotationFirstAppearKey));
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    EXPECT_TRUE(driver.tap(*guide->iknowButton()));
    core::RunLoop::main().drain();
    const auto page = shownPage();
    ASSERT_NE(page, nullptr) << "the guide lay over the detail page, which stays";
    EXPECT_EQ(page->chart()->symbolModel()->symbolCode, "EURUSD");

    ASSERT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=GBPUSD"));
    advance(kPagePushMs);
    core::RunLoop::main().drain();
    ASSERT_NE(shownPage(), nullptr) << "no guide over the second page";
    EXPECT_EQ(shownPage()->chart()->symbolModel()->symbolCode, "GBPUSD");
}

// The order bar opens the quick order ticket of the page's symbol: signed
// out it asks for sign-in first; signed in it asks the broker for the coupons
// a new position could carry, as the ticket does before it shows.
TEST_F(QuoteDetailPageIntegrationTest, OrderBarOpensTheQuickTicket) {
    auto page = openEurUsd();
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    page->operationView()->buyB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kPagePushMs);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));

    PXMRouter::currentViewController()->navigationController()->popToRootViewController(false);
    signIn(TestBrokerUsers::kSampleUserId);
    page = openEurUsd();
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    const auto couponRequests = [] {
        const auto& all = broker().requests();
        return std::count_if(all.begin(), all.end(),
                             [](const auto& each) { return each.recorded.path == "/redpackage/openPosition"; });
    };
    const auto before = couponRequests();
    page->operationView()->pendingB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return couponRequests() > before; });
}

// Every way a screen opens a quote detail pushes the page of the symbol it
// names, without the tab bar; none of them opens a page without a code.
TEST_F(QuoteDetailPageIntegrationTest, EveryOpenerPushesThePageOfItsSymbol) {
    PXMSymbolDTO gold;
    gold.symbolCode = "XAUUSD";
    gold.desc = "Gold";
    PXMSymbolDTO nameless;
    nameless.desc = "No code";
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* shows;  // nothing: no page
    };
    const Case cases[] = {
        {"parameters", [] { PXMQuotationDetailHandler::pushQuotationDetailWithParams({{"symbolCode", "USDJPY"}}); },
         "USDJPY"},
        {"new parameters",
         [] { PXMQuotationDetailHandler::pushNewQuotationDetailWithParams({{"symbolCode", "GBPUSD"}, {"desc", "Pound"}}); },
         "GBPUSD"},
        {"a symbol and a side", [&gold] { PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(gold, 0); },
         "XAUUSD"},
        {"a symbol", [&gold] { PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(gold); }, "XAUUSD"},
        {"parameters without a code",
         [] { PXMQuotationDetailHandler::pushNewQuotationDetailWithParams({{"desc", "Euro"}}); }, nullptr},
        {"a symbol without a code", [&nameless] { PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(nameless, 1); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        advance(kPagePushMs);
        const auto page = shownPage();
        ASSERT_EQ(page != nullptr, c.shows != nullptr);
        if (!page) continue;
        EXPECT_EQ(page->titleLabel()->text(), c.shows);
        EXPECT_TRUE(page->hidesBottomBarWhenPushed());
        page->navigationController()->popToRootViewController(false);
        core::RunLoop::main().drain();
    }
}

TEST_F(QuoteDetailPageIntegrationTest, LinkWithoutSymbolOpensNothing) {
    std::vector<std::string> errors;
    std::mutex errorsMutex;
    // The request layer logs from worker threads too.
    core::Log::setSink([&](core::LogLevel level, std::string_view, std::string_view message) {
        const std::lock_guard lock(errorsMutex);
        if (level == core::LogLevel::Error) errors.emplace_back(message);
    });
    const auto before = CommonKit::currentViewController();
    PXMRouter::openURLString(std::string(kPageDetailLink) + "?desc=Euro");
    advance(kPagePushMs);
    core::Log::setSink({});
    const std::lock_guard lock(errorsMutex);
    EXPECT_EQ(CommonKit::currentViewController(), before);
    EXPECT_EQ(shownPage(), nullptr);
    EXPECT_FALSE(errors.empty()) << "the caller's mistake is logged";
}

// A link to a symbol the broker does not know: the broker refuses its
// detail, the page shows the broker's words (not the network's
// fault) and the order bar, which holds no price, takes no tap; nor is
// there an alert, a watch or a more button for a symbol that does not exist. The
// refused price says the same: the page says it once, with no toast.
TEST_F(QuoteDetailPageIntegrationTest, AnUnknownSymbolSaysSoAndOffersNoOrder) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=NOSUCH"));
    advance(kPagePushMs);
    const auto page = shownPage();
    ASSERT_NE(page, nullptr);
    bool toasted = false;
    const auto watchToast = [&] {
        const auto hud = ui::ProgressHUD::HUDForView(*page->chart()->view());
        if (hud && hud->label()->text() == "Unknown symbol") toasted = true;
    };
    waitFor([&] {
        watchToast();
        return page->chart()->detailRefusal().has_value();
    });
    core::RunLoop::main().drain();
    watchToast();
    EXPECT_FALSE(toasted) << "the refusal was told twice";
    const auto overlay = pageLoadView(*page->view());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_EQ(overlay->textLable()->text(), "Unknown symbol");
    EXPECT_TRUE(overlay->retryButton()->isHidden()) << "asking again would not change the answer";
    for (const auto& button : {page->operationView()->pendingB(), page->operationView()->sellB(),
                               page->operationView()->buyB()}) {
        EXPECT_FALSE(button->isEnabled()) << button->titleForState(ui::ControlState::normal).value_or("");
    }
    EXPECT_TRUE(page->bellButton()->isHidden()) << "no price to alert on";
    EXPECT_TRUE(page->watchButton()->isHidden()) << "nothing to watch";
    EXPECT_TRUE(page->moreButton()->isHidden()) << "nothing to float, subscribe to, read or share";
}

TEST_F(QuoteDetailPageIntegrationTest, ListRowRecordDrawsTheHeaderBeforeTheDetail) {
    auto row = std::make_shared<PXMSymbolDTO>();
    row->symbolCode = "EURUSD";
    row->desc = "Euro";
    row->bid = "1.10000";
    row->yc = "1.09000";
    row->tradeOpen = false;
    PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(row);
    advance(kPagePushMs);
    const auto page = shownPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->dataView(), nullptr);
    EXPECT_EQ(page->dataView()->sourceSymbol(), row);
    ASSERT_NE(page->tipLabel(), nullptr) << "a closed market shows its notice at once";
    EXPECT_EQ(page->descpritionLabel()->text(), "Euro");

    // The broker's detail says the market is open: the notice goes although
    // the panel of the same kind is kept.
    const auto panel = page->dataView();
    waitForDetail(page);
    page->handleHeader();
    EXPECT_EQ(page->dataView(), panel);
    EXPECT_EQ(page->tipLabel(), nullptr);
}

TEST_F(QuoteDetailPageIntegrationTest, AcceptedOrderOnTheSymbolReloadsTheDetail) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kPageDetailLink) + "?symbolCode=EURUSD"));
    advance(kPagePushMs);
    const auto page = shownPage();
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    struct Case {
        const char* name;
        nlohmann::ordered_json userInfo;
        int reloads;
    };
    const Case cases[] = {
        {"the shown symbol", {{"symbolCode", "EURUSD"}}, 1},
        {"another symbol", {{"symbolCode", "GBPUSD"}}, 0},
        {"no symbol", nlohmann::ordered_json::object(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = requestsTo(kPageDetailPath);
        core::NotificationCenter::defaultCenter().post(PXMMetaTraderACTManager::kSubmitOrderSuccessNotification,
                                                       nullptr, c.userInfo);
        if (c.reloads > 0) {
            waitFor([&] { return requestsTo(kPageDetailPath) >= before + c.reloads; });
        } else {
            core::runUntil([] { return false; }, 100);
            EXPECT_EQ(requestsTo(kPageDetailPath), before);
        }
    }
}

TEST_F(QuoteDetailPageIntegrationTest, OwnPositionIsPricedLikeTheTradeTabAndClosesFromThePanel) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openEurUsd();
    advance(kPagePushMs);
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    const std::size_t held = page->chart()->symbolDetailNewModel()->u_tradingHoldPositionList.size();

    // An order on the symbol, placed as the order bar's ticket places it.
    const auto order = std::make_shared<PXMSubmitDTO>("EURUSD", PXMSubmitDTO::kSideBuy, "1.1", "0.01", std::nullopt,
                                                      std::nullopt, false, false);
    int64_t answer = 0;
    service().submit(
        order, "", "", false, "new", page, [&](const PXMResponseResult& result) { answer = result.responseCode(); },
        {});
    waitFor([&] { return answer != 0; });
    ASSERT_EQ(answer, 200);
    waitFor([&] {
        return page->positionView() && page->positionView()->model()->u_tradingHoldPositionList.size() == held + 1;
    });
    const int64_t orderId = page->positionView()->model()->u_tradingHoldPositionList.back().orderId;
    waitFor([&] {
        const auto& listed = service().positionArray();
        return listed && std::any_of(listed->begin(), listed->end(),
                                     [&](const auto& each) { return each->orderId == orderId; });
    });

    // Every quote re-prices the panel's position as the trade tab's.
    for (const char* bid : {"1.10000", "1.10250", "1.09731"}) {
        SCOPED_TRACE(bid);
        const std::string ask = std::string(bid).substr(0, 5) + "99";
        PXMMarketSocketTestAccess::receiveQuotation(
            PXMMarketSocket::sharedInstance(),
            std::string(R"({"s":"EURUSD","t":1,"a":")") + ask + R"(","b":")" + bid + R"("})");
        const auto& listed = *service().positionArray();
        const auto traded = std::find_if(listed.begin(), listed.end(),
                                         [&](const auto& each) { return each->orderId == orderId; });
        ASSERT_NE(traded, listed.end());
        // The page reloads its records after each change of the account's
        // positions: look the panel's record up afresh.
        const auto& mine = page->positionView()->model()->u_tradingHoldPositionList;
        const auto shown = std::find_if(mine.begin(), mine.end(), [&](const auto& each) { return each.orderId == orderId; });
        ASSERT_NE(shown, mine.end());
        EXPECT_EQ(shown->profit, (*traded)->profit);
        EXPECT_EQ(shown->currentPrice, bid);
    }

    // Collapsed, the page shows through; expanded, the cover dims it. Both
    // pictures are written to the run's scratch folder.
    const auto window = CommonKit::keyWindow();
    ASSERT_NE(window, nullptr);
    const auto brightness = [&](const char* file) {
        advance(500);
        window->layoutIfNeeded();
        EXPECT_TRUE(window->writePng(scratchFolder() / file));
        const auto picture = window->snapshot(1);
        double sum = 0;
        for (int y = 120; y < 300; y += 10) {
            for (int x = 20; x < 350; x += 10) {
                const auto color = picture ? picture->colorAtPixel(x, y) : std::nullopt;
                if (color) sum += color->red + color->green + color->blue;
            }
        }
        return sum;
    };
    // The banner sits 12 points above the panel's strip, which shows 44
    // points above the order bar; expanded, above the whole panel.
    const auto bannerGap = [&] { return page->operationView()->frame().minY() - page->vipView()->frame().maxY(); };
    const double collapsed = brightness("quote_detail_panel_collapsed.png");
    EXPECT_DOUBLE_EQ(bannerGap(), 12 + PXMMarketDetailPositionVW::kStripHeight);
    EXPECT_DOUBLE_EQ(page->positionView()->frame().minY(), page->vipView()->frame().maxY() + 12);
    page->positionView()->topButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(page->coverView()->isHidden());
    const double expanded = brightness("quote_detail_panel_expanded.png");
    EXPECT_LT(expanded, collapsed * 0.7) << "the cover dims the page";
    EXPECT_DOUBLE_EQ(bannerGap(), 12 + PXMMarketDetailPositionVW::kHeight);
    // A tap on the cover folds the panel again.
    ui::EventDriver(window->touchDispatcher()).tapAt({20, 200});
    EXPECT_TRUE(page->coverView()->isHidden());
    EXPECT_FALSE(page->positionView()->topButton()->isSelected());
    advance(500);
    page->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bannerGap(), 12 + PXMMarketDetailPositionVW::kStripHeight);

    // One tap closes the whole position; a second tap while it is on its way sends nothing.
    const int closesBefore = static_cast<int>(broker().trading().closes().size());
    page->positionView()->p_close(orderId);
    EXPECT_TRUE(page->positionView()->isInFlight(orderId));
    page->positionView()->p_close(orderId);
    // The panel may reload while the close is on its way: wait for the broker's
    // close as well as for the row to go.
    waitFor([&] {
        if (static_cast<int>(broker().trading().closes().size()) == closesBefore) return false;
        const auto* detail = page->chart()->symbolDetailNewModel().get();
        return detail && std::none_of(detail->u_tradingHoldPositionList.begin(),
                                      detail->u_tradingHoldPositionList.end(),
                                      [&](const auto& each) { return each.orderId == orderId; });
    });
    EXPECT_EQ(static_cast<int>(broker().trading().closes().size()), closesBefore + 1);
}

// The holdings answer carries no current price for pending orders: until a
// quote of the symbol comes, the pending rows show the price the page shows,
// never "0".
TEST_F(QuoteDetailPageIntegrationTest, PendingRowsShowThePagesPriceBeforeAnyQuote) {
    signIn(TestBrokerUsers::kSampleUserId);
    for (const char* kind : {"L-", "D-"}) broker().trading().scriptSampleBook(kind + std::string(TestBrokerUsers::kSampleUserId));
    // The market stands still: no quote comes to price them.
    broker().marketFeed().setHeld(true);
    const auto page = openEurUsd();
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    waitFor([&] { return page->positionView() != nullptr && page->chart()->symbolModel()->bid.has_value(); });
    core::RunLoop::main().drain();
    const auto& symbol = *page->chart()->symbolModel();
    const auto panel = page->positionView();
    panel->segment()->setSelectedSegmentIndex(PXMMarketDetailPositionVW::kPendingTab);
    panel->segment()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    panel->topButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(500);
    page->view()->layoutIfNeeded();
    std::size_t rows = 0;
    for (const auto& visible : panel->table()->visibleCells()) {
        const auto cell = std::dynamic_pointer_cast<PXMQuotationDetailPendingListCell>(visible);
        if (!cell || !cell->model()) continue;
        SCOPED_TRACE(cell->model()->orderId);
        ++rows;
        const std::string shown = cell->model()->isBuy() ? symbol.ask.value_or("") : symbol.bid.value_or("");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(cell->currentPriceView()->titleLabel()->text(), shown);
    }
    EXPECT_GT(rows, 0u) << "no pending row shows";
}

// The rows' own buttons, tapped as a user taps them: a close or cancel on its
// way greys its row's button and sends nothing more; a refusal gives the
// button back and keeps the row.
TEST_F(QuoteDetailPageIntegrationTest, ARowsCloseAndCancelButtonsSendOnceAndComeBackAfterARefusal) {
    signIn(TestBrokerUsers::kSampleUserId);
    // The sample book holds EURUSD positions and pending orders.
    for (const char* kind : {"L-", "D-"}) broker().trading().scriptSampleBook(kind + std::string(TestBrokerUsers::kSampleUserId));
    const auto page = openEurUsd();
    advance(kPagePushMs);
    ASSERT_NE(page, nullptr);
    waitForDetail(page);
    waitFor([&] { return page->positionView() != nullptr; });
    const auto panel = page->positionView();
    panel->topButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    const auto sent = [](const char* path) { return requestsTo(path); };
    // The close button of the first visible row, looked up afresh because
    // the page reloads its rows after every change.
    const auto firstRowButton = [&]() -> std::shared_ptr<ui::Button> {
        page->view()->layoutIfNeeded();
        const auto cell = panel->table()->cellForRowAtIndexPath({0, 0});
        if (const auto position = std::dynamic_pointer_cast<PXMQuotationDetailPositionListCell>(cell)) {
            return position->closeButton();
        }
        if (const auto pending = std::dynamic_pointer_cast<PXMQuotationDetailPendingListCell>(cell)) {
            return pending->closeButton();
        }
        return nullptr;
    };
    const auto tap = [](const std::shared_ptr<ui::Button>& button) {
        ASSERT_NE(button, nullptr);
        if (button->isEnabled()) button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    };

    struct Case {
        const char* name;
        int tab;
        const char* path;
        std::function<std::size_t()> rows;
    };
    const Case cases[] = {
        {"close a position", PXMMarketDetailPositionVW::kPositionsTab, "/trade/order/close",
         [&] { return page->chart()->symbolDetailNewModel()->u_tradingHoldPositionList.size(); }},
        {"cancel a pending order", PXMMarketDetailPositionVW::kPendingTab, "/trade/pending/cancel",
         [&] { return page->chart()->symbolDetailNewModel()->u_tradingPendingList.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->segment()->setSelectedSegmentIndex(c.tab);
        panel->segment()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
        const std::size_t rows = c.rows();
        ASSERT_GT(rows, 0u);

        broker().trading().refuseNext(c.path, 500, "Market is closed");
        const auto before = sent(c.path);
        tap(firstRowButton());
        waitFor([&] { return sent(c.path) == before + 1; });
        waitFor([&] { return firstRowButton() && firstRowButton()->isEnabled(); });
        EXPECT_EQ(c.rows(), rows) << "a refused order stays";

        broker().trading().slowNext(c.path, 2'000);
        tap(firstRowButton());
        waitFor([&] { return sent(c.path) == before + 2; });
        EXPECT_FALSE(firstRowButton()->isEnabled()) << "greyed while on its way";
        tap(firstRowButton());
        tap(firstRowButton());
        advance(2'000);
        waitFor([&] { return c.rows() == rows - 1; });
        EXPECT_EQ(sent(c.path), before + 2) << "the taps while on its way sent nothing";
    }
}

}  // namespace
