// Placing market and pending orders for the current account.
#include "Business/Other/Account/PXMMetaTraderACTManager.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Toast/PXMCommonToastVW.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/VW/submit/PXMSubmitConfirmVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/PXMLostAnswerCheck.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Request/PXMResponseResult.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "sdk/FacebookEvents.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace {

// The one version whose market orders can be held back for the confirmation sheet;
// submitWithKnownCapital sends an order of another version at once.
constexpr const char* kVersionOld = "old";

std::string optionalText(const std::optional<std::string>& text) { return text.value_or(""); }

// The symbol, then side, lots, the lot word, the price word and the price.
// The second line is a format of each language, so that it reads as a
// sentence there (a space after the comma, or the language's own comma).
std::string successSubtitle(const PXMSubmitDTO& order) {
    // A pending order is announced with its trigger price, a market order with the price it was
    // sent at.
    const std::string price = order.isPending ? optionalText(order.pendingPrice) : order.price;
    // A side other than kSideSell reads as a buy here, the same rule that directionOf follows, so
    // the toast and the lost-answer check agree on the side.
    return order.symbolCode + "\n" +
           stringWithFormat(BundleEx::localized("Open_Position_Success_Detail"),
                            {BundleEx::localized(order.side == PXMSubmitDTO::kSideSell ? "Deal_Sell" : "Deal_Buy"),
                             order.lots, BundleEx::localized("Deal_Lot"), BundleEx::localized("Deal_Price"), price});
}

// The stack that pushed screens go onto: the screen's own, or the screen itself.
std::shared_ptr<ui::ViewController> stackOf(const std::shared_ptr<ui::ViewController>& controller) {
    // Null in gives null out, so the result of locking a weak pointer to a closed screen can be
    // passed in directly.
    if (!controller) return nullptr;
    if (auto navigation = controller->navigationController()) return navigation;
    return controller;
}

// The short message instead of the banner is asked for with "toast" 1,
// which callers write as a number or, as the quote detail's order bar in a
// live room does, as text.
bool extraAsksForShortSuccessMessage(const nlohmann::ordered_json& extra) {
    // The shorter submit overloads pass a default-constructed json, which is null and not an
    // object, so their orders get the full success display.
    if (!extra.is_object()) return false;
    const auto toast = extra.find("toast");
    if (toast == extra.end()) return false;
    return *toast == 1 || *toast == "1";
}

// The side as the server's records spell it; isTheOrder compares it as exact text, so the two
// words must stay in step with the direction field of positions and pending orders.
std::string directionOf(const PXMSubmitDTO& order) {
    return order.side == PXMSubmitDTO::kSideSell ? "SELL" : "BUY";
}

// Whether the record is the order: its symbol, side and lots, and for a
// pending order its trigger price, all compared as decimals.
template <typename Record>
bool isTheOrder(const Record& record, const PXMSubmitDTO& order) {
    // Symbol and direction must match exactly, while lots match by value: an order for 0.1 is
    // found in a record that says 0.10. Prices are left out, as a market order may be filled at
    // another price than the one asked; the pending check adds its trigger price itself.
    return record.symbol == order.symbolCode && record.direction == directionOf(order) &&
           PXMMarketUtil::compare(record.volume, order.lots) == 0;
}

}  // namespace

// One order on its way: everything held until its answer has been handled.
struct PXMMetaTraderACTManager::SubmitRequest {
    // The caller's own object, not a copy: a change made to it while the request waits for the
    // capital or for the confirmation sheet is what gets sent.
    std::shared_ptr<PXMSubmitDTO> order;
    // Compared with the free margin before sending; it is not part of what goes to the server.
    std::string margin;
    // Empty when the order follows no other. A follow order skips the confirmation sheet, and its
    // id is added to the success notification.
    std::string followOrderId;
    // Sent with market orders alone; the pending-order request takes no such value.
    std::optional<std::string> userRedpackageIds;
    // Decides whether the confirmation sheet may appear, and is logged as detailVersion.
    std::string version;
    // Read once the order has succeeded, to choose between the short message and the toast.
    nlohmann::ordered_json extra;
    // Held strongly, so the screen outlives the request and the loading indicator put on its view
    // can be taken off again.
    std::shared_ptr<ui::ViewController> controller;
    // Runs once for an order that was sent, after its outcome is known, including when the user
    // has changed meanwhile. An order stopped before sending never reaches it.
    SubmitCompletion completion;
    // Handed to the success toast's action; the short message and the first-deposit alert do not
    // use it.
    GotoRecorderBlock gotoRecorder;
    // The sign-in generation the order was placed in.
    uint64_t generation = 0;
    // The positions held when the order went out: a lost answer's check
    // looks for a position that is not one of them.
    std::set<int64_t> heldBefore;
};

// Answers whether an order may be placed now and, when not, takes the user to the step that is
// missing. The order of the tests matters: hasAccount() is also false while the account list has
// not been loaded, so accountListKnown() comes first, or a user whose list failed to load would be
// sent to the sign-up page.
bool PXMMetaTraderACTManager::checkAndHandleEnableSubmit(const std::shared_ptr<ui::ViewController>& controller) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", PXMRouter::kLoginPath), controller);
        return false;
    }
    if (!accountListKnown()) {
        tellAccountListUnknown(controller);
        return false;
    }
    if (!hasAccount()) {
        // The trade sign-up page tells how to open an account.
        PXMMetaTraderUnloginVC::pushWithBack(controller ? controller->navigationController() : nullptr);
        return false;
    }
    // An expired demo still counts as an account above, so it needs its own test; the user is led
    // to open a live account instead.
    if (!currentIsExpiredDemo()) return true;
    doOpenLiveAccoutOnController(stackOf(controller));
    return false;
}

void PXMMetaTraderACTManager::submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin,
                                     bool autoFollow, const std::string& version,
                                     const std::shared_ptr<ui::ViewController>& controller,
                                     SubmitCompletion completion, GotoRecorderBlock gotoRecorder) {
    // The three overloads form a chain, each filling in what its caller left out; here the empty
    // followOrderId means that no order is followed. The checks and the sending are all in the
    // last one.
    submit(order, margin, "", autoFollow, version, controller, std::move(completion), std::move(gotoRecorder));
}

void PXMMetaTraderACTManager::submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin,
                                     const std::string& followOrderId, bool autoFollow, const std::string& version,
                                     const std::shared_ptr<ui::ViewController>& controller,
                                     SubmitCompletion completion, GotoRecorderBlock gotoRecorder) {
    // No value for userRedpackageIds is different from an empty text, and the network call
    // receives that difference unchanged.
    submit(order, margin, followOrderId, std::nullopt, autoFollow, version, nlohmann::ordered_json(), controller,
           std::move(completion), std::move(gotoRecorder));
}

// Takes an order through its stages: the account check, the known capital, the margin check,
// perhaps the confirmation sheet, then the request and its answer. All that the later stages need
// travels in one shared SubmitRequest, because each of them may run long after this call has
// returned.
void PXMMetaTraderACTManager::submit(const std::shared_ptr<PXMSubmitDTO>& order, const std::string& margin,
                                     const std::string& followOrderId,
                                     const std::optional<std::string>& userRedpackageIds, bool /*autoFollow*/,
                                     const std::string& version, const nlohmann::ordered_json& extra,
                                     const std::shared_ptr<ui::ViewController>& controller,
                                     SubmitCompletion completion, GotoRecorderBlock gotoRecorder) {
    if (!order || !checkAndHandleEnableSubmit(controller)) return;
    // A second tap while the first order travels would open a second position.
    if (submitting_) return;
    // The generation is taken now, when the user taps, so a change of user during a later wait is
    // noticed by comparing against it.
    auto request = std::make_shared<SubmitRequest>(SubmitRequest{order, margin, followOrderId, userRedpackageIds,
                                                                 version, extra, controller, std::move(completion),
                                                                 std::move(gotoRecorder), generation_});
    if (capitalModel_) {
        submitWithKnownCapital(request);
        return;
    }
    // Not knowing the capital is not the same as having none: ask first.
    submitting_ = true;
    // The indicator goes up before the wait is registered, since the block may run at once, and
    // would otherwise take down an indicator not yet shown.
    if (controller) showHUDLoading(*controller->view());
    whenCapitalAnswered([this, request] {
        // Cleared before going on: sendSubmit sets the flag itself when the order leaves, and the
        // confirmation sheet's block refuses to send while it is set.
        submitting_ = false;
        // Comes before the test for a changed user, so the screen is uncovered in either case.
        if (request->controller) dismissHUDLoading(*request->controller->view());
        if (!isCurrent(request->generation)) return;
        if (capitalModel_) {
            submitWithKnownCapital(request);
        } else if (request->controller) {
            showHUDMessage(*request->controller->view(), BundleEx::localized("Net_Error"));
        }
    });
}

// Runs the block once the capital request now in flight, or the one started here, has been
// answered. The block is queued before the request starts, so even an immediate answer finds it.
// It also runs when the load failed or the user signed out, so the block must look at
// capitalModel_ and the generation itself.
void PXMMetaTraderACTManager::whenCapitalAnswered(std::function<void()> block) {
    capitalWaiters_.push_back(std::move(block));
    if (!capitalTask_) getMTAccountCapitalOnCompletionBlock(nullptr);
    // No request went out (no usable account any more): nothing to wait for.
    if (!capitalTask_) runCapitalWaiters();
}

// Needs capitalModel_ to be set, because a missing capital counts as a free margin of zero in
// p_checkMargin and would bring up the insufficient-amount alert.
void PXMMetaTraderACTManager::submitWithKnownCapital(const std::shared_ptr<SubmitRequest>& request) {
    if (!p_checkMargin(request->margin, request->controller)) return;
    // p_checkEnableQuickSubmit stands last because it has a side effect: when it answers false it
    // has already put up the confirmation sheet. The short-circuit keeps the sheet away from
    // pending orders, follow orders and the other versions.
    const bool atOnce = request->order->isPending || !request->followOrderId.empty() ||
                        request->version != kVersionOld || p_checkEnableQuickSubmit(request);
    if (atOnce) sendSubmit(request);
}

bool PXMMetaTraderACTManager::p_checkMargin(const std::string& margin,
                                            const std::shared_ptr<ui::ViewController>& controller) {
    // An absent free margin counts as zero, so an order that needs margin is then refused.
    const Decimal freeMargin = decimalOrZero(capitalModel_ ? capitalModel_->freeMargin.value_or("") : "");
    // Using up the free margin exactly is allowed: with 100 free, a margin of 100 leaves 0 and
    // passes, while 100.01 leaves -0.01 and brings the alert.
    if (!freeMargin.subtract(decimalOrZero(margin)).isNegative()) return true;
    const auto account = currentAccount();
    // The account kind picks the alert's buttons; with no current account the live variant is
    // shown.
    p_showInsufficientAmountAlertForLive(!(account && account->isDemoAccount()), controller);
    return false;
}

// Whether the order goes at once; otherwise the confirmation sheet sends it.
bool PXMMetaTraderACTManager::p_checkEnableQuickSubmit(const std::shared_ptr<SubmitRequest>& request) {
    // The user's quick-open setting skips the sheet.
    if (request->order->isPending || PXMGeneralConfigPreferences::enableQuickOpen()) return true;
    PXMSubmitConfirmVW::showSubmitConfirm(request->order, request->controller, [this, request] {
        // While the sheet is open submitting_ is not held, so another order may have gone out or
        // another user signed in; both are tested again at the moment of confirming.
        if (!isCurrent(request->generation) || submitting_) return;
        sendSubmit(request);
    });
    return false;
}

// The single place where an order leaves. It marks the order as travelling, notes the positions
// held so far for a possible lost-answer check, and sends either a pending or a market order with
// one shared answer block.
void PXMMetaTraderACTManager::sendSubmit(const std::shared_ptr<SubmitRequest>& request) {
    submitting_ = true;
    if (request->controller) showHUDLoading(*request->controller->view());
    const PXMSubmitDTO& order = *request->order;
    request->heldBefore.clear();
    for (const auto& position : positionArray_.value_or(PositionList())) {
        if (position) request->heldBefore.insert(position->orderId);
    }
    auto answer = [this, request](const PXMResponseResult& result) {
        // Cleared whoever is signed in by now: reset() does not touch this flag, so leaving it set
        // for a stale answer would block the next user's orders. It is also cleared before the
        // completion runs, which may therefore place another order.
        submitting_ = false;
        onSubmitAnswer(request, result, isCurrent(request->generation));
    };
    if (order.isPending) {
        PXMMetaTraderNetwork::addPendingOrderWithSymbolCode(
            order.symbolCode, order.side, order.lots, order.pendingPrice, order.stopLoss, order.takeProfit,
            PXMMetaTraderNetwork::ModelClass(), std::move(answer));
        return;
    }
    PXMMetaTraderNetwork::openOrderWithSymbolCode(order.symbolCode, order.side, order.lots, order.price,
                                                  order.stopLoss, order.takeProfit, request->followOrderId,
                                                  request->userRedpackageIds, PXMMetaTraderNetwork::ModelClass(),
                                                  std::move(answer));
}

// Sorts the answer into its outcomes. A lost answer is tested first, before success or failure is
// considered, and defers the completion to checkLostSubmit.
void PXMMetaTraderACTManager::onSubmitAnswer(const std::shared_ptr<SubmitRequest>& request,
                                               const PXMResponseResult& result, bool sameUser) {
    const auto& controller = request->controller;
    if (controller) dismissHUDLoading(*controller->view());
    // Another user signed in meanwhile: nothing of this order is theirs to see.
    if (!sameUser) {
        if (request->completion) request->completion(result);
        return;
    }
    // Sending it again could place it twice: ask the server what it holds.
    if (result.answerLost()) {
        checkLostSubmit(request);
        return;
    }
    if (result.isSuccess()) {
        onOrderPlaced(*request, result);
        return;
    }
    // This refusal gets the same alert as the check before sending, in place of the server's
    // message: the capital known here can be older than the server's.
    if (result.responseCode() == kCodeNotEnoughMargin) {
        const auto account = currentAccount();
        p_showInsufficientAmountAlertForLive(!(account && account->isDemoAccount()), controller);
    } else {
        if (controller && result.responseMessage()) showHUDMessage(*controller->view(), *result.responseMessage());
        // The order may have reached the server before the line broke: show what it holds now.
        if (result.responseCode() == PXMResponseResult::kCodeLocalFailure) asyncPositionAndCapital();
    }
    if (request->completion) request->completion(result);
}

// Handles a placed order, whether the server confirmed it directly or checkLostSubmit found it
// afterwards; in the second case the result is one made up by PXMLostAnswerCheck. The completion
// comes last, after the refresh has been asked for and the notification posted.
void PXMMetaTraderACTManager::onOrderPlaced(const SubmitRequest& request, const PXMResponseResult& result) {
    const PXMSubmitDTO& order = *request.order;
    showSubmitSuccess(request);
    asyncPositionAndCapital();
    nlohmann::ordered_json info = {{"symbolCode", order.symbolCode}};
    // The key is absent for an order that follows none, so observers must look for it before
    // reading it.
    if (!request.followOrderId.empty()) info["followOrderId"] = request.followOrderId;
    core::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification, nullptr, info);
    const auto account = currentAccount();
    nlohmann::ordered_json params;
    params["symbolId"] = order.symbolCode;
    params["type"] = order.isPending ? "Pending" : "Market";
    params["volume"] = order.lots;
    params["direction"] = PXMMarketUtil::sideStringWithSide(order.side);
    params["accountType"] = account && account->isDemoAccount() ? "Demo" : "Live";
    params["detailVersion"] = request.version;
    PXMAnalytics::logEvent("submit_order", params);
    sdk::FacebookEvents::shared().logEvent(sdk::kAppEventNameAddedPaymentInfo, params);
    if (request.completion) request.completion(result);
}

// Finds out whether an order whose answer was lost did arrive, by searching the server's records
// for it. A match is treated as a normal success; otherwise a failure result is built from the
// outcome and given to the completion.
void PXMMetaTraderACTManager::checkLostSubmit(const std::shared_ptr<SubmitRequest>& request) {
    // Still on its way for every other order form until the check has told.
    submitting_ = true;
    if (request->controller) PXMLostAnswerCheck::showChecking(*request->controller->view());
    auto told = [this, request](PXMLostAnswerCheck::Outcome outcome) {
        // Released and uncovered first, whatever the outcome and whoever is signed in, as the
        // check is over either way.
        submitting_ = false;
        const auto& controller = request->controller;
        if (controller) dismissHUDLoading(*controller->view());
        if (isCurrent(request->generation) && outcome == PXMLostAnswerCheck::Outcome::done) {
            onOrderPlaced(*request, PXMLostAnswerCheck::success());
            return;
        }
        const PXMResponseResult result = PXMLostAnswerCheck::failure(outcome, "Trade_LostAnswer_OrderNotPlaced");
        if (isCurrent(request->generation)) {
            // The message and the refresh are for the user who placed the order; the completion
            // below runs regardless.
            if (controller) showHUDMessage(*controller->view(), result.responseMessage().value_or(""));
            asyncPositionAndCapital();
        }
        if (request->completion) request->completion(result);
    };
    // The search block holds the order by itself, since it runs after this function has returned.
    const std::shared_ptr<const PXMSubmitDTO> order = request->order;
    if (order->isPending) {
        PXMLostAnswerCheck::checkPendingOrders(
            [order](const PXMLostAnswerCheck::PendingOrders& pendings) {
                // Pending orders are recognised by their content, with the trigger price compared
                // by value, so 1.2 matches 1.20.
                return std::any_of(pendings.begin(), pendings.end(), [&order](const auto& pending) {
                    return isTheOrder(*pending, *order) &&
                           PXMMarketUtil::compare(pending->pendingPrice, order->pendingPrice) == 0;
                });
            },
            std::move(told));
        return;
    }
    PXMLostAnswerCheck::checkPositions(
        [order, heldBefore = request->heldBefore](const PXMLostAnswerCheck::Positions& positions) {
            return std::any_of(positions.begin(), positions.end(), [&](const auto& position) {
                // Without the test of held ids, an older position with the same symbol, side and
                // lots would pass for the new one. With position 7 held before, a matching
                // position 7 is skipped and a matching position 8 means the order was placed.
                return !heldBefore.count(position->orderId) && isTheOrder(*position, *order);
            });
        },
        std::move(told));
}

// Chooses one of three displays, tested in this order: the short message when the caller asked for
// it, the first-deposit alert when the bonus applies, otherwise the toast with the order's
// details.
void PXMMetaTraderACTManager::showSubmitSuccess(const SubmitRequest& request) {
    const PXMSubmitDTO& order = *request.order;
    const std::string title = BundleEx::localized("Open_Position_Success_Title");
    if (extraAsksForShortSuccessMessage(request.extra)) {
        showHUDMessage(title);
        return;
    }
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // The alert needs every condition: a live account, loaded bonus data, no live position opened
    // and no first deposit finished according to that data, a market order, and a bonus amount
    // above zero. A missing amount fails the last test, so the toast appears instead.
    const bool firstDepositPrompt = liveAccount() && bonus && !bonus->liveOpenPosition &&
                                    !bonus->finishFirstDeposit && !order.isPending &&
                                    isAboveZeroDecimalText(bonus->firstDepositMaxCashBonus.value_or(""));
    if (firstDepositPrompt) {
        PXMBaseAlertSTVW::create<PXMOpenPositionSuccessAT>()->showAlertViewStyleOnParentController(request.controller);
        // The first live position changes what the bonus offers next.
        PXMBonusInfoManager::sharedManager().getBonusWithCompletion(nullptr);
        return;
    }
    // Copied out of the request, because the toast keeps its block after this function and the
    // request are gone.
    auto gotoRecorder = request.gotoRecorder;
    PXMCommonToastVW::viewWithStyle(PXMToastStyleOpenPosition, title, successSubtitle(order), [gotoRecorder] {
        PXMRouter::openURLString(PXMOpenPositionSuccessAT::positionsLink(), nullptr);
        if (gotoRecorder) gotoRecorder();
    })->show();
}

// Both variants carry the same message and differ in the way out: a live user may cancel or go to
// deposit, a demo user is offered a live account.
void PXMMetaTraderACTManager::p_showInsufficientAmountAlertForLive(
    bool live, const std::shared_ptr<ui::ViewController>& controller) {
    PXMAlertVW::Actions actions;
    if (live) {
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0));
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_Deposit"), 1, [] {
            PXMRouter::openURLString(PXMOpenPositionSuccessAT::depositLink(), nullptr);
        }));
    } else {
        // Held weakly, so an open alert does not keep its screen alive; when the screen is gone,
        // the opening is started with a null controller.
        const std::weak_ptr<ui::ViewController> screen = controller;
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_OpenRealAccount"), 1, [screen] {
            PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(stackOf(screen.lock()));
        }));
    }
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized("Deal_Live_InsufficientAmount"), actions)
        ->showAlertViewStyleOnParentController(controller);
}
