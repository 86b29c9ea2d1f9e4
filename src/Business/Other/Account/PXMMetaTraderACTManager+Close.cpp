// Closing all or part of an open position of the current account.
#include "Business/Other/Account/PXMMetaTraderACTManager.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "ui/controller/ViewController.h"

#include <algorithm>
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

// Lots are compared by value, not by text: "0.10" closes a "0.1" position.

// The answer's data as a decimal text: the server writes the profit and the
// deal id as a number or as a text. Nothing for any other data.
std::optional<std::string> dataText(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!data) return std::nullopt;
    if (data->is_string()) return data->get<std::string>();
    if (data->is_number()) return data->dump();
    return std::nullopt;
}

// The local failure, in the envelope's own form, for a close that was never
// sent: its caller still hears why.
PXMResponseResult notSent(const char* key) {
    const nlohmann::ordered_json envelope = {{"code", PXMResponseResult::kCodeLocalFailure},
                                             {"msg", BundleEx::localized(key)}};
    return PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
}

}  // namespace

bool PXMMetaTraderACTManager::checkAndHandleEnableClose(const std::shared_ptr<ui::ViewController>& controller) {
    if (PXMUserManager::sharedManager().isLogin()) return hasAccount();
    PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", kLoginPath), controller);
    return false;
}

void PXMMetaTraderACTManager::close(const Position& position, const std::string& lots,
                                    const std::shared_ptr<ui::ViewController>& controller,
                                    CloseCompletion completion, std::function<void()> checking) {
    // Every caller hears exactly once, also of a close that is never sent.
    const auto refuse = [&completion](const char* key) {
        if (completion) completion(notSent(key));
    };
    if (!position) {
        refuse("Net_Error");
        return;
    }
    if (!checkAndHandleEnableClose(controller)) {
        refuse(PXMUserManager::sharedManager().isLogin() ? "Empty_Tip_NoAccount" : "Position_Close_SignIn");
        return;
    }
    // A second tap while the first close travels would close twice as much.
    if (!closingOrderIds_.insert(position->orderId).second) {
        refuse("Position_Close_InProgress");
        return;
    }
    const std::string closedLots = lots.empty() ? position->volume : lots;
    showLoading(controller);
    const uint64_t generation = generation_;
    const std::string heldLots = position->volume;
    PXMMetaTraderNetwork::closePositionOrderWithOrderId(
        std::to_string(position->orderId), closedLots, position->currentPrice, PXMMetaTraderNetwork::ModelClass(),
        [this, position, closedLots, heldLots, generation, controller, completion = std::move(completion),
         checking = std::move(checking)](const PXMResponseResult& result) {
            if (isCurrent(generation) && result.answerLost()) {
                // Sending it again could close twice as much: ask the server first.
                dismissLoading(controller);
                if (checking) checking();
                checkLostClose(position, closedLots, heldLots, controller, completion);
                return;
            }
            if (isCurrent(generation)) {
                closingOrderIds_.erase(position->orderId);
                if (result.isSuccess()) onCloseAnswer(position, closedLots, dataText(result), controller);
            }
            dismissLoading(controller);
            if (completion) completion(result);
        });
}

void PXMMetaTraderACTManager::checkLostClose(const Position& position, const std::string& closedLots,
                                             const std::string& heldLots,
                                             const std::shared_ptr<ui::ViewController>& controller,
                                             const CloseCompletion& completion) {
    if (controller) PXMLostAnswerCheck::showChecking(*controller->view());
    const uint64_t generation = generation_;
    const int64_t orderId = position->orderId;
    // Closed in part or in whole: the position holds fewer lots, or is gone.
    auto closed = [orderId, heldLots](const PXMLostAnswerCheck::Positions& positions) {
        return std::none_of(positions.begin(), positions.end(), [&](const auto& held) {
            return held->orderId == orderId && PXMMarketUtil::compare(held->volume, heldLots) >= 0;
        });
    };
    PXMLostAnswerCheck::checkPositions(
        std::move(closed), [this, position, closedLots, generation, controller,
                            completion](PXMLostAnswerCheck::Outcome outcome) {
            const bool current = isCurrent(generation);
            if (current) closingOrderIds_.erase(position->orderId);
            dismissLoading(controller);
            if (current && outcome == PXMLostAnswerCheck::Outcome::done) {
                onCloseAnswer(position, closedLots, std::nullopt, controller);
                // A caller without a screen (the close sheet) tells it once its sheet has gone.
                if (controller) tellLostCloseDone(*controller->view(), *position, closedLots);
                if (completion) completion(PXMLostAnswerCheck::success());
                return;
            }
            if (current) asyncPositionAndCapital();
            if (completion) completion(PXMLostAnswerCheck::failure(outcome, "Trade_LostAnswer_CloseNotDone"));
        });
}

void PXMMetaTraderACTManager::tellLostCloseDone(ui::View& view, const PXMMetaTraderPositionDTO& position,
                                                const std::string& closedLots) {
    // The booked result came with the lost answer, so the result pop-up cannot
    // show; the trader is still told, in words, that the close went through.
    showHUDSuccess(view, stringWithFormat(BundleEx::localized("Trade_LostAnswer_Closed"), {closedLots, position.symbol}));
}

void PXMMetaTraderACTManager::onCloseAnswer(const Position& position, const std::string& closedLots,
                                              const std::optional<std::string>& closeOrderId,
                                              const std::shared_ptr<ui::ViewController>& controller) {
    const auto account = currentAccount();
    nlohmann::ordered_json params;
    params["symbolId"] = position->symbol;
    params["volume"] = position->volume;
    params["accountType"] = account && account->isDemoAccount() ? "Demo" : "Live";
    PXMAnalytics::logEvent("close_order", params);

    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    core::NotificationCenter::defaultCenter().post(PXMClosePositionUnreadManager::kClosePositionChangedNotification,
                                                   nullptr);

    // The alert shows the position as it was, before the list below changes it.
    const PXMMetaTraderPositionDTO closed = *position;
    const Decimal remaining = decimalOrZero(position->volume).subtract(decimalOrZero(closedLots));
    // Nothing (or less) left: the position is gone, whatever the texts look like.
    if (remaining.isZero() || remaining.isNegative()) {
        removePosition(*position);
    } else {
        updatePosition(position->orderId, remaining.toPlainString(), position->sl, position->tp);
    }
    // Without the closing deal's id (its answer was lost) the booked result cannot be asked for.
    if (closeOrderId) handleCloseAlert(closed, *closeOrderId, closedLots, controller);
}

void PXMMetaTraderACTManager::handleCloseAlert(const PXMMetaTraderPositionDTO& position,
                                               const std::string& closeOrderId, const std::string& volume,
                                               const std::shared_ptr<ui::ViewController>& closingController) {
    auto copy = std::make_shared<PXMMetaTraderPositionDTO>(position);
    const uint64_t generation = generation_;
    // The closing screen may be gone by the time the answer comes: then the
    // alert shows over whatever screen is on top.
    const std::weak_ptr<ui::ViewController> controller = closingController;
    core::dispatchAfter(kProfitQueryDelayMs, [this, copy, closeOrderId, volume, controller, generation] {
        if (!isCurrent(generation)) return;
        PXMMetaTraderNetwork::getClosePositionProfitWithOrderId(
            closeOrderId, PXMMetaTraderNetwork::ModelClass(),
            [this, copy, volume, controller, generation](const PXMResponseResult& result) {
                const auto profit = result.isSuccess() ? dataText(result) : std::nullopt;
                // Without the booked result there is nothing true to show: the
                // live estimate is not what the deal made.
                if (!isCurrent(generation) || !profit) return;
                copy->profit = *profit;
                if (decimalOrZero(copy->profit).isZero() || PXMTradingProfitLossAlert::isNoMoreTip()) return;
                auto display = [copy, volume, controller] {
                    copy->volume = volume;
                    const auto parent = controller.lock();
                    PXMTradingProfitLossAlert::viewWithModel(*copy)->showAlertViewStyleOnParentController(
                        parent ? parent : CommonKit::currentViewController());
                };
                // A demo-only user's alert names the live-account reward: fetch it fresh first.
                if (status() == kStatusDemoOnly) {
                    PXMBonusInfoManager::sharedManager().getBonusWithCompletion(display);
                } else {
                    display();
                }
            });
    });
}
