#include "support/SignedInAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Home/VC/transcation/coupons/ORVELQuickTranscationCouponsController.h"
#include "ui/controller/NavigationBar.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "ui/window/Window.h"
#include "support/TestBrokerCoupons.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using Route = PXMQuickDealManager::Route;

constexpr const char* kCouponsPath = "/redpackage/openPosition";
constexpr const char* kQuickDealIntegrationOpenPath = "/trade/order/open";
constexpr const char* kQuickDealIntegrationPendingPath = "/trade/pending/add";
// Long enough for any sheet or push animation to end.
constexpr int64_t kQuickDealIntegrationAnimationsMs = 1'000;

// Writes the key window's picture and checks that the lower part of the
// screen, where sheets stand, is drawn: many pixels unlike the first one.
void quickDealIntegrationExpectPicture(const std::string& name) {
    const auto window = CommonKit::keyWindow();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    const auto file = std::filesystem::current_path() / (name + ".png");
    ASSERT_TRUE(window->writePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    const auto snapshot = window->snapshot(1);
    ASSERT_NE(snapshot, nullptr);
    const auto size = snapshot->size();
    std::optional<ui::Color> first;
    int drawn = 0;
    for (int y = static_cast<int>(size.height / 2); y < static_cast<int>(size.height); y += 3) {
        for (int x = 0; x < static_cast<int>(size.width); x += 3) {
            const auto color = snapshot->colorAtPixel(x, y);
            if (!first) first = color;
            if (color && color != first) ++drawn;
        }
    }
    EXPECT_GT(drawn, 300) << name;
}

// The quick order ticket as the running client opens it, against the broker.
class QuickDealIntegrationTest : public SignedInAppTest {
protected:
    static int ordersTo(std::string_view path) {
        int count = 0;
        for (const auto& order : broker().trading().orders()) count += order.path == path ? 1 : 0;
        return count;
    }
    static std::shared_ptr<PXMQuickDealVW> shownSheet() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto sheet = std::dynamic_pointer_cast<PXMQuickDealVW>(task)) return sheet;
        }
        return nullptr;
    }
    static std::shared_ptr<ORVELQuickTranscationCouponsController> pushedTicket() {
        return std::dynamic_pointer_cast<ORVELQuickTranscationCouponsController>(PXMRouter::currentViewController());
    }
    static void open(bool pending, int64_t side = PXMSubmitDTO::kSideBuy) {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "EURUSD";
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
            const auto sheet = shownSheet();
            const auto ticket = pushedTicket();
            return (sheet && sheet->actionB()->isEnabled()) || (ticket && ticket->actionB()->isEnabled());
        });
    }
    static std::optional<std::string> parameterOf(const TestBrokerTrading::Ticket& ticket, const char* key) {
        if (!ticket.parameters.contains(key)) return std::nullopt;
        const auto& value = ticket.parameters.at(key);
        return value.is_string() ? value.get<std::string>() : value.dump();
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
    };
    const std::string sample = TestBrokerUsers::kSampleUserId;
    const Case cases[] = {
        {"coupons with a market order", sample, false, true, false, true},
        {"coupons with a pending order", sample, true, true, true, false},
        {"no coupons on a demo account", std::string(TestBrokerTrading::kDemoOnlyUserId), false, true, true, false},
        {"no account", std::string(TestBrokerTrading::kNoAccountUserId), false, false, false, false},
        // Last: the sign-in screen it opens stays on top.
        {"signed out", std::nullopt, false, false, false, false},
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
        EXPECT_EQ(shownSheet() != nullptr, each.sheet);
        EXPECT_EQ(pushedTicket() != nullptr, each.couponTicket);
        if (!each.userId) {
            EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));
        }
        if (auto sheet = shownSheet()) sheet->doDismissAlertAndSheetView();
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
    const auto sheet = shownSheet();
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
    const auto sheet = shownSheet();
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

TEST_F(QuickDealIntegrationTest, PicturesOfTheSheetAndTheCouponTicket) {
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    open(false);
    settleTicket();
    ASSERT_TRUE(shownSheet());
    advance(kQuickDealIntegrationAnimationsMs);
    quickDealIntegrationExpectPicture("quick_deal_sheet");
    shownSheet()->doDismissAlertAndSheetView();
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
    quickDealIntegrationExpectPicture("quick_deal_coupon_sheet");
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

}  // namespace
