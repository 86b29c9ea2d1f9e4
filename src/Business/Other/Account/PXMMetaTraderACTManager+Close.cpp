// Closing all or part of an open position of the current account.
#include "Business/Other/Account/PXMMetaTraderACTManager.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMAnalytics.h"
#include "Request/PXMResponseResult.h"
#include "Util/Decimal.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "ui/controller/ViewController.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kLoginPath = "/app/login";

void showLoading(const std::shared_ptr<ui::ViewController>& controller) {
    if (controller) showHUDLoading(*controller->view());
}

void dismissLoading(const std::shared_ptr<ui::ViewController>& controller) {
    if (controller) dismissHUDLoading(*controller->view());
}

// Lots compared by value, not by text: "0.10" closes a "0.1" position. A
// text that is no number counts as 0.
Decimal lotsOf(const std::string& text) { return isPlainDecimalText(text) ? Decimal::fromString(text) : Decimal(); }

}  // namespace

bool PXMMetaTraderACTManager::checkAndHandleEnableClose(const std::shared_ptr<ui::ViewController>& controller) {
    if (PXMUserManager::sharedManager().isLogin()) return hasAccount();
    PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", kLoginPath), controller);
    return false;
}

void PXMMetaTraderACTManager::close(const Position& position, const std::string& lots,
                                    const std::shared_ptr<ui::ViewController>& controller,
                                    CloseCompletion completion) {
    if (!position || !checkAndHandleEnableClose(controller)) return;
    // A second tap while the first close travels would close twice as much.
    if (!closingOrderIds_.insert(position->orderId).second) return;
    const std::string closedLots = lots.empty() ? position->volume : lots;
    showLoading(controller);
    const uint64_t generation = generation_;
    PXMMetaTraderNetwork::closePositionOrderWithOrderId(
        std::to_string(position->orderId), closedLots, position->currentPrice, PXMMetaTraderNetwork::ModelClass(),
        [this, position, closedLots, generation, controller, completion = std::move(completion)](
            const PXMResponseResult& result) {
            if (isCurrent(generation)) {
                closingOrderIds_.erase(position->orderId);
                if (result.isSuccess()) p_onCloseAnswer(position, closedLots);
            }
            dismissLoading(controller);
            if (completion) completion(result);
        });
}

void PXMMetaTraderACTManager::p_onCloseAnswer(const Position& position, const std::string& closedLots) {
    const auto account = currentAccount();
    nlohmann::ordered_json params;
    params["symbolId"] = position->symbol;
    params["volume"] = position->volume;
    params["accountType"] = account && account->isDemoAccount() ? "Demo" : "Live";
    PXMAnalytics::logEvent("close_order", params);

    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    core::NotificationCenter::defaultCenter().post(PXMClosePositionUnreadManager::kClosePositionChangedNotification,
                                                   nullptr);

    const Decimal remaining = lotsOf(position->volume).subtract(lotsOf(closedLots));
    // Nothing (or less) left: the position is gone, whatever the texts look like.
    if (remaining.isZero() || remaining.isNegative()) {
        removePosition(*position);
    } else {
        updatePosition(position->orderId, remaining.toPlainString(), position->sl, position->tp);
    }
}
