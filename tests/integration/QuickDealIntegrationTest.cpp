#include "support/SignedInAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Home/VC/transcation/coupons/ORVELQuickTranscationCouponsController.h"
#include "ui/controller/NavigationBar.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "ui/window/Window.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerCoupons.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestMarketSymbols.h"
#include "support/PXMCommonSymbolListManagerTestAccess.h"
#include "Extension/UIButton+Lock.h"
#include "Info/BundleEx.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"

#include "core/Url.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using Route = PXMQuickDealManager::Route;

constexpr const char* kCouponsPath = "/redpackage/openPosition";
constexpr const char* kQuickDealIntegrationOpenPath = "/trade/order/open";
constexpr const char* kQuickDealIntegrationPendingPath = "/trade/pending/add";
// Long enough for any sheet or push animation to end.
constexpr int64_t kQuickDealIntegrationAnimationsMs = 1'000;

// Writes the key window's picture for the developer to look at and checks
// that each of texts shows on it whole.
void quickDealIntegrationExpectPicture(const std::string& name, const std::vector<std::string>& texts) {
    SCOPED_TRACE(name);
    const auto window = CommonKit::keyWindow();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    ASSERT_TRUE(window->writePng(IntegrationBrokerTest::scratchFolder() / (name + ".png")));
    expectShownWhole(texts);
}

// The quick order ticket as the running client opens it, against the broker.
class QuickDealIntegrationTest : public SignedInAppTest {
protected:
    static int ordersTo(std::string_view path) {
        int count = 0;
        for (const auto& order : broker().trading().orders()) count += order.path == path ? 1 : 0;
        return count;
    }
    static std::shared_ptr<ORVELQuickTranscationCouponsController> pushedTicket() {
        return std::dynamic_pointer_cast<ORVELQuickTranscationCouponsController>(PXMRouter::currentViewController());
    }
    static void open(bool pending, int64_t side = PXMSubmitDTO::kSideBuy, const char* code = "EURUSD") {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = code;
        PXMQuickDealManager::quickTranscationWithSymbol(symbol, side, PXMQuickDealManager::kDefaultLots,
                                                        std::nullopt, std::nullopt, pending,
                                                        PXMQuickDealManager::kVersionNew, nlohmann::ordered_json());
    }
    // Waits for the coupon answer and the ticket's own loading.
    void settleTicket() {
        waitFor([] { return requestsTo(kCouponsPath) > 0; });
        for (int round = 0; round < 20; ++round) {
            advance(kQuickDealIntegrationAnimationsMs / 10);
            core::RunLoop::main().drain();
        }
        waitFor([] {
            const auto sheet = popup<PXMQuickDealVW>();
            const auto ticket = pushedTicket();
            return (sheet && sheet->actionB()->isEnabled()) || (ticket && ticket->actionB()->isEnabled());
        });
    }
    static std::optional<std::string> parameterOf(const TestBrokerTrading::Ticket& ticket, const char* key) {
        if (!ticket.parameters.contains(key)) return std::nullopt;
        const auto& value = ticket.parameters.at(key);
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    // Switches the sheet's stop loss or take profit on, as a tap on its
    // switch does, and hands back the row that opens in its place.
    static std::shared_ptr<PXMQuotationStopLossExpandTableViewCell> switchLimitOn(PXMQuickDealVW& sheet,
                                                                                  bool isTakeProfit) {
        const auto plain = isTakeProfit ? sheet.rows().takeProfitCell() : sheet.rows().stopLossCell();
        if (!plain) return nullptr;
        plain->mySwitch()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        core::RunLoop::main().drain();
        sheet.table()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMQuotationStopLossExpandTableViewCell>(
            isTakeProfit ? sheet.rows().takeProfitCell() : sheet.rows().stopLossCell());
    }
    // Types text key by key into a field of the row and leaves it.
    static void typeInto(PXMSLTPEditField& input, const std::string& text) {
        const auto& field = input.field();
        ASSERT_TRUE(field->becomeFirstResponder());
        field->setText("");
        for (const char key : text) field->insertText(std::string(1, key));
        ASSERT_TRUE(field->resignFirstResponder());
    }
    // The feed's quote stands still from here on, and the sheet prices from it.
    static TestMarketFeed::Quote holdTheMarket(PXMQuickDealVW& sheet, const char* code) {
        broker().marketFeed().setHeld(true);
        const TestMarketFeed::Quote quote = *broker().marketFeed().quote(code);
        waitFor([&] { return sheet.form().CurrentSidePrice() == (sheet.form().side() == PXMSubmitDTO::kSideSell
                                                                      ? quote.bid
                                                                      : quote.ask); });
        return quote;
    }
    void signOut() {
        advance(kQuickDealIntegrationAnimationsMs);
        PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
    }

};

TEST_F(QuickDealIntegrationTest, EntryRoutesBySignInAccountAndCoupons) {
    struct Case {
        const char* name;
        std::optional<std::string> userId;  // none: signed out
        bool pending;
        bool asksCoupons;
        bool sheet;
        bool couponTicket;
        bool accountOpening;  // the page leading to account opening, pushed with its back arrow
    };
    const std::string sample = TestBrokerUsers::kSampleUserId;
    const Case cases[] = {
        {"coupons with a market order", sample, false, true, false, true, false},
        {"coupons with a pending order", sample, true, true, true, false, false},
        {"no coupons on a demo account", std::string(TestBrokerTrading::kDemoOnlyUserId), false, true, true, false,
         false},
        {"no account", std::string(TestBrokerTrading::kNoAccountUserId), false, false, false, false, true},
        // Last: the sign-in screen it opens stays on top.
        {"signed out", std::nullopt, false, false, false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        broker().reset();
        if (each.userId) signIn(*each.userId);
        open(each.pending);
        core::RunLoop::main().drain();
        if (each.asksCoupons) settleTicket();
        advance(kQuickDealIntegrationAnimationsMs);
        core::RunLoop::main().drain();
        EXPECT_EQ(requestsTo(kCouponsPath) > 0, each.asksCoupons);
        EXPECT_EQ(popup<PXMQuickDealVW>() != nullptr, each.sheet);
        EXPECT_EQ(pushedTicket() != nullptr, each.couponTicket);
        if (!each.userId) {
            EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));
        }
        const auto accountPage = std::dynamic_pointer_cast<PXMMetaTraderUnloginVC>(PXMRouter::currentViewController());
        EXPECT_EQ(accountPage != nullptr, each.accountOpening);
        if (accountPage) {
            // Pushed over the screen the user was on, whose way back it shows.
            ASSERT_TRUE(accountPage->backButton());
            host::FlowSelector back;
            back.image = "icon_back";
            EXPECT_FALSE(shownElements(back).empty()) << "the back arrow shows";
            ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
            const auto below = accountPage->navigationController()->viewControllers().front();
            EXPECT_TRUE(driver.tap(*accountPage->backButton()));
            advance(kQuickDealIntegrationAnimationsMs);
            core::RunLoop::main().drain();
            EXPECT_EQ(PXMRouter::currentViewController(), below);
        }
        if (auto sheet = popup<PXMQuickDealVW>()) sheet->doDismissAlertAndSheetView();
        if (auto ticket = pushedTicket()) ticket->navigationController()->popViewController(false);
        advance(kQuickDealIntegrationAnimationsMs);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        if (const auto top = PXMRouter::currentViewController(); top && top->navigationController() &&
                                                                 top->navigationController()->viewControllers().size() > 1) {
            top->navigationController()->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
    }
}

TEST_F(QuickDealIntegrationTest, SheetPlacesOneMarketOrderWhateverTheTaps) {
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    open(false);
    settleTicket();
    const auto sheet = popup<PXMQuickDealVW>();
    ASSERT_TRUE(sheet);
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    sheet->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kQuickDealIntegrationAnimationsMs);
    sheet->onSubmitAction();
    waitFor([] { return ordersTo(kQuickDealIntegrationOpenPath) > 0; });
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 1);
    const auto& order = broker().trading().orders().back();
    EXPECT_EQ(parameterOf(order, "symbol"), "EURUSD");
    EXPECT_EQ(parameterOf(order, "direction"), "BUY");
    EXPECT_FALSE(parameterOf(order, "userRedpackageId"));
    EXPECT_EQ(order.code, 200);
}

TEST_F(QuickDealIntegrationTest, SheetPlacesAPendingOrderWithoutCoupon) {
    signIn(TestBrokerUsers::kSampleUserId);
    open(true, PXMSubmitDTO::kSideSell);
    settleTicket();
    const auto sheet = popup<PXMQuickDealVW>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->rows().pendingPriceCell());
    // A sell pending order well above the market, on the tick grid.
    const auto price = *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add,
                                                           sheet->form().symbolModel()->bid, std::string("0.01"));
    sheet->rows().pendingPriceCell()->limitView()->textField()->setText(price);
    sheet->form().setPendingPrice(price);
    sheet->onSubmitAction();
    sheet->onSubmitAction();
    // The order goes once the sheet has closed.
    advance(kQuickDealIntegrationAnimationsMs);
    waitFor([] { return ordersTo(kQuickDealIntegrationPendingPath) > 0; });
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    ASSERT_EQ(ordersTo(kQuickDealIntegrationPendingPath), 1);
    const auto& order = broker().trading().orders().back();
    EXPECT_EQ(parameterOf(order, "direction"), "SELL");
    EXPECT_EQ(PXMMarketUtil::compare(parameterOf(order, "pendingPrice"), price), 0);
    EXPECT_FALSE(parameterOf(order, "userRedpackageId"));
    EXPECT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 0);
}

// The coupon question refused: no ticket opens, and the server's reason shows.
TEST_F(QuickDealIntegrationTest, ARefusedCouponQuestionOpensNoTicketAndSaysWhy) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("GET", kCouponsPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(TestBrokerTrading::kCodeRefused, "Coupons are resting");
    });
    open(false);
    waitFor([] { return isShown("Coupons are resting"); });
    EXPECT_TRUE(showsWhole("Coupons are resting"));
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kCouponsPath), 1);
    EXPECT_FALSE(popup<PXMQuickDealVW>());
    EXPECT_FALSE(pushedTicket());
}

// The sample user, whose live account may not sell shares, on a sell
// ticket of a share.
class QuickDealLockedShareTest : public QuickDealIntegrationTest {
protected:
    void SetUp() override {
        QuickDealIntegrationTest::SetUp();
        const std::string sample = TestBrokerUsers::kSampleUserId;
        broker().trading().account("L-" + sample)->stockSellSwitch = false;
        signIn(sample);
        PXMCommonSymbolListManagerTestAccess::setSymbolList(
            {PXMCommonSymbolListManagerTestAccess::record("AAPL", "SHARE", "", "20")});
        open(true, PXMSubmitDTO::kSideSell, "AAPL");
        settleTicket();
    }
    void TearDown() override {
        PXMCommonSymbolListManagerTestAccess::setSymbolList({});
        QuickDealIntegrationTest::TearDown();
    }
};

// Selling shares is switched off for the account: the sheet's locked Sell
// closes the sheet and says why in an alert, which closes or opens the
// personal agent page. Nothing is sent.
TEST_F(QuickDealLockedShareTest, ALockedShareSellClosesTheSheetAndSaysWhy) {
    const auto sheet = popup<PXMQuickDealVW>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(isLocked(*sheet->actionB()));
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    EXPECT_TRUE(driver.tap(*sheet->actionB()));
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_FALSE(popup<PXMQuickDealVW>());
    EXPECT_TRUE(showsWhole(BundleEx::localized("Sell_Disabled_Title")));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Sell_Disabled_Text")));
    EXPECT_FALSE(shownElements(host::FlowSelector(BundleEx::localized("User_Agent_Chat"))).empty());
    const auto cancel = shownElements(host::FlowSelector(BundleEx::localized("Btn_Cancel")));
    ASSERT_FALSE(cancel.empty());
    EXPECT_TRUE(driver.tap(*cancel.front().view));
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    EXPECT_FALSE(isShown(BundleEx::localized("Sell_Disabled_Title")));
    EXPECT_EQ(ordersTo(kQuickDealIntegrationPendingPath), 0);
}

TEST_F(QuickDealLockedShareTest, ALockedShareSellsAlertOpensThePersonalAgentPage) {
    const auto sheet = popup<PXMQuickDealVW>();
    ASSERT_TRUE(sheet);
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    EXPECT_TRUE(driver.tap(*sheet->actionB()));
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    const auto chat = shownElements(host::FlowSelector(BundleEx::localized("User_Agent_Chat")));
    ASSERT_FALSE(chat.empty());
    EXPECT_TRUE(driver.tap(*chat.front().view));
    advance(kQuickDealIntegrationAnimationsMs);
    waitFor([] { return isShown("Grace Lin"); });
    EXPECT_TRUE(top<PXMUserAgentVC>());
    CommonKit::currentNavigationViewController()->popToRootViewController(false);
}

TEST_F(QuickDealIntegrationTest, CouponTicketSendsTheChosenCouponOnceAndNoneAfterNotUsing) {
    signIn(TestBrokerUsers::kSampleUserId);
    open(false);
    settleTicket();
    auto ticket = pushedTicket();
    ASSERT_TRUE(ticket);
    ASSERT_TRUE(ticket->selectCoupon());
    EXPECT_EQ(ticket->selectCoupon()->id, TestBrokerCoupons::kFirstCouponId);
    ticket->onSubmitAction();
    ticket->onSubmitAction();
    waitFor([] { return ordersTo(kQuickDealIntegrationOpenPath) > 0; });
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 1);
    EXPECT_EQ(parameterOf(broker().trading().orders().back(), "userRedpackageId"),
              TestBrokerCoupons::kFirstCouponId);
    // A placed order closes the ticket.
    waitFor([] { return !pushedTicket(); });

    open(false);
    settleTicket();
    ticket = pushedTicket();
    ASSERT_TRUE(ticket);
    ticket->showCouponSheet();
    advance(kQuickDealIntegrationAnimationsMs);
    const auto& sheet = ticket->sheetView();
    ASSERT_TRUE(sheet);
    const int notUsing = static_cast<int>(ticket->coupons().size());
    sheet->didSelectRowAtIndexPath(*sheet->table(), {notUsing, 0});
    EXPECT_FALSE(ticket->selectCoupon());
    advance(kQuickDealIntegrationAnimationsMs);
    ticket->onSubmitAction();
    waitFor([] { return ordersTo(kQuickDealIntegrationOpenPath) > 1; });
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 2);
    EXPECT_FALSE(parameterOf(broker().trading().orders().back(), "userRedpackageId"));
}

// The order button says the side the order takes, in that side's colour:
// the coupon ticket the side's word beside the protection image, the sheet
// the word and the opening price. Choosing the other side changes both.
TEST_F(QuickDealIntegrationTest, TheOrderButtonSaysTheSideTheOrderTakes) {
    struct Case {
        const char* name;
        std::string userId;
        int64_t side;
        const char* title;  // a pattern
        int64_t otherSide;
        const char* otherTitle;
    };
    const std::string sample = TestBrokerUsers::kSampleUserId;
    const std::string demo = TestBrokerTrading::kDemoOnlyUserId;
    const Case cases[] = {
        {"coupon ticket opened to sell", sample, PXMSubmitDTO::kSideSell, "Sell", PXMSubmitDTO::kSideBuy, "Buy"},
        {"coupon ticket opened to buy", sample, PXMSubmitDTO::kSideBuy, "Buy", PXMSubmitDTO::kSideSell, "Sell"},
        {"sheet opened to sell", demo, PXMSubmitDTO::kSideSell, "Sell 1\\.[0-9]{5}", PXMSubmitDTO::kSideBuy,
         "Buy 1\\.[0-9]{5}"},
        {"sheet opened to buy", demo, PXMSubmitDTO::kSideBuy, "Buy 1\\.[0-9]{5}", PXMSubmitDTO::kSideSell,
         "Sell 1\\.[0-9]{5}"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        broker().reset();
        signIn(each.userId);
        open(false, each.side);
        settleTicket();
        const auto ticket = pushedTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        ASSERT_TRUE(ticket || sheet);
        const auto button = ticket ? ticket->actionB() : sheet->actionB();
        const auto expectSide = [&button](int64_t side, const char* title) {
            EXPECT_TRUE(std::regex_match(button->currentTitle().value_or(""), std::regex(title)))
                << button->currentTitle().value_or("(none)");
            EXPECT_EQ(button->backgroundColor(), PXMMarketUtil::colorForSide(side));
        };
        expectSide(each.side, each.title);
        if (ticket) {
            EXPECT_TRUE(button->imageForState(ui::ControlState::normal)) << "the protection image stays";
            ticket->onSideAction(each.otherSide);
        } else {
            sheet->onSideAction(each.otherSide);
        }
        expectSide(each.otherSide, each.otherTitle);

        if (sheet) sheet->doDismissAlertAndSheetView();
        if (ticket) ticket->navigationController()->popViewController(false);
        advance(kQuickDealIntegrationAnimationsMs);
        PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
    }
}

// The margin a ticket shows is the margin the order takes: the account's
// margin rises by exactly that much, for a symbol of every class whatever
// its calculation type and leverage (a pair at the rate of its first
// currency, an index held in pounds, a share's whole price, a crypto's
// tenth), on either side (a buy at the ask and its currency's ask rate, a
// sell at the bid and the bid rate), and the pending ticket prices it as
// the broker would.
TEST_F(QuickDealIntegrationTest, TheMarginShownIsTheMarginTheAccountTakes) {
    constexpr int64_t kBuy = PXMSubmitDTO::kSideBuy;
    constexpr int64_t kSell = PXMSubmitDTO::kSideSell;
    struct Case {
        const char* code;
        int64_t side;
        bool pending;
        int64_t leverage = 100;  // the account's
    };
    const Case cases[] = {{"EURUSD", kBuy, false},       {"GBPUSD", kBuy, false},  {"XAUUSD", kBuy, false},
                          {"UK100", kBuy, false},        {"AAPL", kBuy, false},    {"BTCUSD", kBuy, false},
                          {"GBPUSD", kBuy, true},        {"AUDUSD", kBuy, false},  {"EURUSD", kSell, false},
                          {"XAUUSD", kSell, false},      {"UK100", kSell, false},  {"AAPL", kSell, false},
                          {"BTCUSD", kSell, false},      {"GBPUSD", kSell, true},  {"AUDUSD", kSell, false},
                          {"EURUSD", kBuy, false, 500},  {"XAUUSD", kBuy, true, 200}};
    auto& service = PXMMetaTraderACTManager::shardManager();
    for (const auto& each : cases) {
        const char* direction = each.side == kSell ? "SELL" : "BUY";
        SCOPED_TRACE(std::string(each.code) + " " + direction + (each.pending ? " pending" : " market") + " at 1:" +
                     std::to_string(each.leverage));
        broker().reset();
        TestBrokerTrading::Account& account = broker().trading().user(TestBrokerTrading::kDemoOnlyUserId).accounts.front();
        account.leverage = each.leverage;
        // The market's walk stands still: the ticket's margin rate and its
        // price are those the order fills at.
        broker().marketFeed().setHeld(true);
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        open(each.pending, each.side, each.code);
        settleTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        ASSERT_TRUE(sheet);
        sheet->form().setLots("0.3");
        const auto quote = broker().marketFeed().quote(each.code);
        const std::string price = each.side == kSell ? quote->bid : quote->ask;
        waitFor([&] { return sheet->form().CurrentSidePrice() == price; });
        sheet->rows().updateLotsCell(true);
        const std::string shown = sheet->rows().marginCell()->marginLabel()->text();
        const auto margin = sheet->form().currentMargin();
        ASSERT_TRUE(margin);
        EXPECT_EQ(shown, PXMMarketUtil::currencyString(margin));
        if (each.pending) {
            const auto held = TestBrokerTrading::margin(each.code, direction, "0.3", price,
                                                        broker().trading().marginTerms(each.code, &account));
            EXPECT_EQ(PXMMarketUtil::compare(margin, held), 0) << *margin;
            sheet->doDismissAlertAndSheetView();
        } else {
            const std::string before = service.capitalModel()->margin.value_or("");
            sheet->onSubmitAction();
            advanceUntil([] { return ordersTo(kQuickDealIntegrationOpenPath) > 0; });
            ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 1);
            ASSERT_EQ(broker().trading().orders().back().code, 200);
            advanceUntil([&] { return service.capitalModel()->margin.value_or("") != before; });
            const auto rise = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract,
                                                                 service.capitalModel()->margin.value_or(""), before);
            EXPECT_EQ(PXMMarketUtil::compare(margin, rise), 0) << *margin << " shown, " << rise.value_or("--") << " taken";
            EXPECT_EQ(shown, PXMMarketUtil::currencyString(rise));
        }
        advance(kQuickDealIntegrationAnimationsMs);
        PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
    }
}

// An amount typed for a stop loss or take profit whose price would lie
// nearer the market than the symbol allows sends the allowed level, the
// price and amount shown with it, and the position keeps it: 0.01 dollar on
// a tenth of a Dow contract is a tenth of a point, far less than its stop
// level past the spread; on a share lot it is one cent.
TEST_F(QuickDealIntegrationTest, ALimitFromAnAmountIsSentAtTheLevelTheMarketAllows) {
    struct Case {
        const char* code;
        int64_t side;
        bool isTakeProfit;
        const char* lots;
    };
    const Case cases[] = {
        {"US30", PXMSubmitDTO::kSideBuy, false, "0.1"},
        {"EURUSD", PXMSubmitDTO::kSideSell, false, "0.1"},
        {"AAPL", PXMSubmitDTO::kSideBuy, true, "1"},
        {"AAPL", PXMSubmitDTO::kSideSell, true, "1"},
    };
    for (const Case& each : cases) {
        const bool buy = each.side == PXMSubmitDTO::kSideBuy;
        SCOPED_TRACE(std::string(each.code) + (buy ? " buy " : " sell ") +
                     (each.isTakeProfit ? "take profit" : "stop loss"));
        broker().reset();
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        open(false, each.side, each.code);
        settleTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        ASSERT_TRUE(sheet);
        sheet->form().setLots(each.lots);
        const auto quote = holdTheMarket(*sheet, each.code);
        const TestMarketSymbol& symbol = *testMarketSymbol(each.code);
        const std::string opening = buy ? quote.ask : quote.bid;
        const std::string closing = buy ? quote.bid : quote.ask;
        // The level lies the symbol's stop level past the closing price, on
        // the limit's side.
        const bool above = buy == each.isTakeProfit;
        ASSERT_TRUE(sheet->form().tradeInfo());
        const std::string stopLevel = testPriceText(symbol.tick * sheet->form().tradeInfo()->limitLevel, symbol.scale);
        const std::string level = *calculateTwoPriceOperationWithType(
            above ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract, closing, stopLevel,
            static_cast<int16_t>(symbol.scale));
        const auto made = calculateTwoPriceOperationWithType(
            PXMPriceOperationType::Multiply,
            calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, buy ? level : opening,
                                               buy ? opening : level),
            calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, std::string(each.lots),
                                               symbol.contractSize));

        const auto row = switchLimitOn(*sheet, each.isTakeProfit);
        ASSERT_TRUE(row);
        typeInto(*row->amountField(), "0.01");
        EXPECT_EQ(row->nameLabel()->text(), BundleEx::localized(each.isTakeProfit ? "Deal_TakeProfit" : "Deal_StopLoss") +
                                                (above ? " >= " : " <= ") + level);
        EXPECT_EQ(row->priceField()->text(), level);
        EXPECT_EQ(row->amountField()->text(), PXMMarketUtil::currencyString(made)) << "the amount the level makes";

        sheet->onSubmitAction();
        advanceUntil([] { return ordersTo(kQuickDealIntegrationOpenPath) > 0; });
        ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 1);
        const auto& order = broker().trading().orders().back();
        EXPECT_EQ(parameterOf(order, each.isTakeProfit ? "tp" : "sl"), level);
        EXPECT_EQ(order.code, 200);
        const auto* account = broker().trading().account(parameterOf(order, "accountId").value_or(""));
        ASSERT_TRUE(account);
        ASSERT_EQ(account->positions.size(), 1u) << "open, not closed at once";
        EXPECT_EQ(PXMMarketUtil::compare(each.isTakeProfit ? account->positions[0].tp : account->positions[0].sl, level),
                  0);
        signOut();
    }
}

// A limit the broker finds inside its stop level is refused, and the sheet
// says why: a price typed at the level the ticket allows, then the market
// moving toward it, past the broker's own level, before the tap on the
// order button.
TEST_F(QuickDealIntegrationTest, AMarketOrderWhoseLimitTheBrokerRefusesSaysWhy) {
    struct Case {
        int64_t side;
        bool isTakeProfit;
        const char* message;
    };
    const Case cases[] = {
        {PXMSubmitDTO::kSideBuy, false, "The stop loss is inside the stop level"},
        {PXMSubmitDTO::kSideSell, true, "The take profit is inside the stop level"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        broker().reset();
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        open(false, each.side, "EURUSD");
        settleTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        ASSERT_TRUE(sheet);
        const auto quote = holdTheMarket(*sheet, "EURUSD");
        const auto row = switchLimitOn(*sheet, each.isTakeProfit);
        ASSERT_TRUE(row);
        // The title's level, typed as the price.
        const std::string title = row->nameLabel()->text();
        const std::string level = title.substr(title.rfind(' ') + 1);
        typeInto(*row->priceField(), level);
        ASSERT_EQ(each.isTakeProfit ? sheet->form().submitModel()->takeProfit : sheet->form().submitModel()->stopLoss,
                  level);
        // The closing side falls a tick past the broker's level: a buy's bid
        // toward its stop loss, a sell's ask toward its take profit, with
        // its bid, so that the quote stays one a market can make.
        const bool buy = each.side == PXMSubmitDTO::kSideBuy;
        ASSERT_TRUE(sheet->form().tradeInfo());
        const int64_t ticks = std::max<int64_t>(1, sheet->form().tradeInfo()->limitLevel - TestBrokerTrading::kLimitLevel + 1);
        const auto fallen = [ticks](const std::string& price) {
            return *calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, price,
                                                       testPriceText(ticks, 5), 5);
        };
        const std::string ask = buy ? quote.ask : fallen(quote.ask);
        const std::string bid = fallen(quote.bid);
        waitFor([&] {
            broker().marketFeed().publishQuote("EURUSD", ask, bid);
            return sheet->form().closingSidePrice() == (buy ? bid : ask);
        });

        sheet->onSubmitAction();
        advanceUntil([] { return ordersTo(kQuickDealIntegrationOpenPath) > 0; });
        ASSERT_EQ(ordersTo(kQuickDealIntegrationOpenPath), 1);
        EXPECT_EQ(broker().trading().orders().back().code, TestBrokerTrading::kCodeRefused);
        waitFor([&] { return showsWhole(each.message); });
        EXPECT_TRUE(showsWhole(each.message));
        signOut();
    }
}

// A pending price typed without the zeros of its symbol's digits is sent,
// named on the order button and announced at those digits.
TEST_F(QuickDealIntegrationTest, APendingPriceTypedShortIsSentAndAnnouncedAtTheSymbolsDigits) {
    struct Case {
        const char* code;
        const char* typed;
        const char* price;
    };
    const Case cases[] = {
        {"JPN225", "33000", "33000"},
        {"US30", "37000", "37000.0"},
        {"XAUUSD", "2000", "2000.00"},
        {"EURUSD", "1.05", "1.05000"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        broker().reset();
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        open(true, PXMSubmitDTO::kSideBuy, each.code);
        settleTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->rows().pendingPriceCell());
        const auto& field = sheet->rows().pendingPriceCell()->limitView()->textField();
        ASSERT_TRUE(field->becomeFirstResponder());
        field->setText("");
        for (const char key : std::string(each.typed)) field->insertText(std::string(1, key));
        ASSERT_TRUE(field->resignFirstResponder());
        EXPECT_EQ(sheet->actionB()->currentTitle(), "Buy " + std::string(each.price));

        sheet->onSubmitAction();
        advance(kQuickDealIntegrationAnimationsMs);
        waitFor([] { return ordersTo(kQuickDealIntegrationPendingPath) > 0; });
        ASSERT_EQ(broker().trading().orders().back().code, 200);
        EXPECT_EQ(parameterOf(broker().trading().orders().back(), "pendingPrice"), each.price);
        const std::string banner = std::string(each.code) + "\nBuy [0-9.]+ Lots, Price " + each.price;
        waitFor([&] { return showsWhole(banner); });
        EXPECT_TRUE(showsWhole(banner));
        signOut();
    }
}

TEST_F(QuickDealIntegrationTest, PicturesOfTheSheetAndTheCouponTicket) {
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    open(false);
    settleTicket();
    ASSERT_TRUE(popup<PXMQuickDealVW>());
    advance(kQuickDealIntegrationAnimationsMs);
    // The header with the symbol, account, bid, spread and ask; both sides;
    // the form's rows with their figures; and the submit button's price.
    quickDealIntegrationExpectPicture(
        "quick_deal_sheet",
        {"EURUSD", "DEMO", "Bid: [0-9]\\.[0-9]{5}", "Ask: [0-9]\\.[0-9]{5}", "Markets", "Sell(.|\\n)*", "Buy(.|\\n)*",
         "Lots", "0.1", "0.5", "Margin required", "\\$[0-9,]+\\.[0-9]{2}", "Available: \\$[0-9,]+\\.[0-9]{2}",
         "Stop loss", "Take profit", "Buy [0-9]\\.[0-9]{5}"});
    popup<PXMQuickDealVW>()->doDismissAlertAndSheetView();
    advance(kQuickDealIntegrationAnimationsMs);
    PXMUserManager::sharedManager().logout();
    PXMMetaTraderACTManager::shardManager().reset();
    core::RunLoop::main().drain();

    signIn(TestBrokerUsers::kSampleUserId);
    open(false);
    settleTicket();
    const auto ticket = pushedTicket();
    ASSERT_TRUE(ticket);
    advance(kQuickDealIntegrationAnimationsMs);
    ticket->showCouponSheet();
    advance(kQuickDealIntegrationAnimationsMs);
    // The ticket's header and form, and over them the coupon sheet: each
    // coupon with its amount and name, and the way not to use one.
    quickDealIntegrationExpectPicture(
        "quick_deal_coupon_sheet",
        {"EURUSD", "LIVE", "Bid: [0-9]\\.[0-9]{5}", "Lots", "Margin required", "Coupons", "Loss protection \\$10\\.50",
         "10.5 USD", "Loss protection", "100 USD", "Big loss protection", "Expires .*", "Not using"});
}

// Lots the free margin cannot carry bring the deposit link under the lots:
// the lots row grows to hold it, on the demo sheet and on the coupon ticket
// alike, and the margin figure below stays whole and uncovered.
TEST_F(QuickDealIntegrationTest, TheDepositLinkLiesInsideTheLotsRowAboveTheMargin) {
    struct Case {
        const char* name;
        const char* userId;
        const char* lots;
    };
    const Case cases[] = {{"demo sheet", TestBrokerTrading::kDemoOnlyUserId, "10"},
                          {"coupon ticket", TestBrokerUsers::kSampleUserId, "30"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        broker().reset();
        signIn(each.userId);
        open(false);
        settleTicket();
        const auto sheet = popup<PXMQuickDealVW>();
        const auto ticket = pushedTicket();
        ASSERT_TRUE(sheet || ticket);
        PXMQuickDealRows& rows = sheet ? sheet->rows() : ticket->rows();
        ASSERT_TRUE(rows.lotsCell() && rows.marginCell());
        const auto& field = rows.lotsCell()->digigtalView()->textField();
        field->setText(each.lots);
        field->sendActionsForControlEvents(ui::ControlEvents::editingChanged);
        const auto& deposit = rows.lotsCell()->depositButton();
        ASSERT_FALSE(deposit->isHidden()) << "the free margin cannot carry " << each.lots << " lots";
        // As the lots are typed, and once the ticket has settled.
        for (const bool settled : {false, true}) {
            SCOPED_TRACE(settled ? "settled" : "at once");
            if (settled) {
                advance(kQuickDealIntegrationAnimationsMs);
                core::RunLoop::main().drain();
            }
            CommonKit::keyWindow()->layoutIfNeeded();
            const ui::Rect link = deposit->convertRectTo(deposit->bounds(), nullptr);
            const ui::Rect lotsRow = rows.lotsCell()->convertRectTo(rows.lotsCell()->bounds(), nullptr);
            const auto& figure = rows.marginCell()->marginLabel();
            const ui::Rect margin = figure->convertRectTo(figure->bounds(), nullptr);
            EXPECT_LE(link.maxY(), lotsRow.maxY()) << "the link stays inside its own row";
            EXPECT_LE(link.maxY(), margin.minY()) << "the link covers \"" << figure->text() << "\"";
            EXPECT_TRUE(isShown(figure->text()));
        }

        if (sheet) sheet->doDismissAlertAndSheetView();
        if (ticket) ticket->navigationController()->popViewController(false);
        signOut();
    }
}

// The coupon ticket draws its own bar with its own back arrow: the
// platform's bar is hidden while it is on top (one back arrow, no band
// above the ticket's bar) and back once the ticket is left.
TEST_F(QuickDealIntegrationTest, TheCouponTicketShowsOnlyItsOwnBar) {
    signIn(TestBrokerUsers::kSampleUserId);
    open(false);
    settleTicket();
    const auto ticket = pushedTicket();
    ASSERT_TRUE(ticket);
    advance(kQuickDealIntegrationAnimationsMs);
    const auto window = CommonKit::keyWindow();
    window->layoutIfNeeded();
    const auto navigation = ticket->navigationController();
    ASSERT_TRUE(navigation);
    EXPECT_TRUE(navigation->navigationBar()->isHidden()) << "the platform's back arrow would show too";
    EXPECT_DOUBLE_EQ(ticket->view()->convertRectTo(ticket->view()->bounds(), nullptr).minY(), 0);
    const auto& back = ticket->backB();
    const ui::Rect arrow = back->convertRectTo(back->bounds(), nullptr);
    EXPECT_FALSE(back->isHidden());
    EXPECT_GE(arrow.minY(), window->safeAreaInsets().top) << "below the status bar";
    EXPECT_LT(arrow.maxY(), window->safeAreaInsets().top + ui::NavigationBar::kHeight) << "where the bar would be";

    back->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kQuickDealIntegrationAnimationsMs);
    EXPECT_NE(navigation->topViewController(), ticket);
    EXPECT_EQ(navigation->isNavigationBarHidden(), navigation->topViewController()->prefersNavigationBarHidden());
}

// The sheet's symbol link opens the quote page of exactly the sheet's code,
// however the server spells it.
TEST_F(QuickDealIntegrationTest, TheSymbolLinkKeepsTheCodeOneValueOfTheDetailLink) {
    std::vector<std::string> opened;
    PXMRouter::registerURLPattern("vexlin://qzr/quotation/detail", [&](const core::UrlRouter::Parameters& parameters) {
        opened.push_back(parameters.url);
        return true;
    });
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    open(false, PXMSubmitDTO::kSideBuy, "EUR/USD&x=1");
    waitFor([] { return popup<PXMQuickDealVW>() != nullptr; });
    advance(kQuickDealIntegrationAnimationsMs);
    popup<PXMQuickDealVW>()->marketB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kQuickDealIntegrationAnimationsMs);
    core::RunLoop::main().drain();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(PXMRouter::queryDicFromURL(core::Url::parse(opened.front())),
              (PXMRouter::QueryDic{{"symbolCode", "EUR/USD&x=1"}}));
}

}  // namespace
