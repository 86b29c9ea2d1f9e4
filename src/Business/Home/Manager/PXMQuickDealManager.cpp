/*
 * Decides in two stages where a quick order leads, then opens that screen. What can be settled
 * locally comes first: symbol, account list, sign-in, account. Only then does the coupon request
 * go out, and its answer, together with pending, picks the ticket, the sheet or a message. The
 * choices are made by functions that return a Route and touch no screen, while
 * quickTranscationWithSymbol does the navigation. The screen on top at the time of the request
 * carries the loading mark and whatever follows the answer.
 */
#include "Business/Home/Manager/PXMQuickDealManager.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/VC/transcation/coupons/ORVELQuickTranscationCouponsController.h"
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

// Sign-in is tested first, so isLogin false gives signIn whatever hasAccount says; both true gives
// nullopt, and the caller goes on to the request.
std::optional<PXMQuickDealManager::Route> PXMQuickDealManager::routeBeforeRequest(bool isLogin, bool hasAccount) {
    if (!isLogin) return Route::signIn;
    if (!hasAccount) return Route::noAccount;
    return std::nullopt;
}

std::vector<std::shared_ptr<const PXMCouponsForTradeDTO>> PXMQuickDealManager::usableCoupons(
    const PXMResponseResult& result) {
    std::vector<std::shared_ptr<const PXMCouponsForTradeDTO>> coupons;
    for (auto& coupon : result.records<PXMCouponsForTradeDTO>()) {
        if (coupon->isUsable()) coupons.push_back(std::move(coupon));
    }
    return coupons;
}

// Failure is tested before the coupons are looked at. For a successful answer with two usable
// coupons, pending false gives couponTicket and pending true gives sheet; with no usable coupon
// both give sheet.
PXMQuickDealManager::Route PXMQuickDealManager::routeForCouponAnswer(const PXMResponseResult& result, bool pending) {
    if (!result.isSuccess()) return Route::failed;
    if (!pending && !usableCoupons(result).empty()) return Route::couponTicket;
    return Route::sheet;
}

void PXMQuickDealManager::quickTranscationWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                                                     const std::string& lots,
                                                     const std::optional<std::string>& takeProfit,
                                                     const std::optional<std::string>& stopLoss, bool pending,
                                                     const std::string& version, const nlohmann::ordered_json& extra) {
    if (!symbol) return;
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    // While the account list is unknown, a missing account can't be told from one not loaded yet,
    // so this stops before a signed-in user is routed to account opening.
    if (PXMUserManager::sharedManager().isLogin() && !accounts.accountListKnown()) {
        accounts.tellAccountListUnknown(CommonKit::currentViewController());
        return;
    }
    const auto before = routeBeforeRequest(PXMUserManager::sharedManager().isLogin(), accounts.hasAccount());
    if (before == Route::signIn) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", PXMRouter::kLoginPath), nullptr);
        return;
    }
    if (before == Route::noAccount) {
        // The page that leads to account opening, over the screen the user
        // is on, with its own way back there.
        PXMMetaTraderUnloginVC::pushWithBack(CommonKit::currentNavigationViewController());
        return;
    }
    const auto top = CommonKit::currentViewController();
    if (!top) return;
    showHUDLoading(*top->view());
    // The handler copies the arguments, since the caller's references may be gone when the answer
    // comes, and holds the screen weakly so that a waiting request does not keep it alive.
    std::weak_ptr<ui::ViewController> weakTop = top;
    PXMCouponsNetwork::getOpenPositionRedpackageWithModelClass(
        PXMResponseResult::modelClass<PXMCouponsForTradeDTO>(),
        [weakTop, symbol, side, lots, takeProfit, stopLoss, pending, version, extra](const PXMResponseResult& result) {
            const auto screen = weakTop.lock();
            if (!screen) return;
            // Comes before the routing so that each outcome clears the loading mark set before the
            // request.
            dismissHUDLoading(*screen->view());
            switch (routeForCouponAnswer(result, pending)) {
            case Route::couponTicket: {
                auto ticket = ORVELQuickTranscationCouponsController::controllerWithSymbol(
                    symbol, side, lots, takeProfit, stopLoss, pending, version);
                ticket->setCoupons(usableCoupons(result));
                showTicket(ticket, screen);
                return;
            }
            case Route::sheet: {
                auto sheet = PXMQuickDealVW::viewWithSymbol(symbol, side, lots, takeProfit, stopLoss, pending, version);
                sheet->setExtra(extra);
                sheet->setWeakSuperVC(screen);
                sheet->showSheetViewStyleOnParentController(screen);
                return;
            }
            // Of the remaining routes only failed can arrive here, because routeForCouponAnswer
            // returns neither signIn nor noAccount; a missing message becomes the empty text.
            default:
                showHUDMessage(*screen->view(), result.responseMessage().value_or(""));
                return;
            }
        });
}

void PXMQuickDealManager::showTicket(const std::shared_ptr<ORVELQuickTranscationCouponsController>& ticket,
                                     const std::shared_ptr<ui::ViewController>& screen) {
    if (const auto navigation = screen->navigationController()) {
        navigation->pushViewController(ticket, true);
        return;
    }
    // The screen on top is a pop-up (a live room's symbol sheet): pushed
    // onto the stack under it, the ticket would stay hidden behind it.
    auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({ticket}, false);
    navigation->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    screen->presentViewController(navigation, true);
}

void PXMQuickDealManager::quickTranscationFromWebWithSymbolCode(const std::string& symbolCode, int64_t type) {
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = symbolCode;
    // Type 0 gives side 0, any other number side 1, and only 2 sets pending: 2 goes on as side 1
    // with pending true, 1 as side 1 with pending false.
    quickTranscationWithSymbol(symbol, type == 0 ? 0 : 1, kDefaultLots, std::nullopt, std::nullopt, type == 2,
                               kVersionAnalyze, nlohmann::ordered_json());
}
