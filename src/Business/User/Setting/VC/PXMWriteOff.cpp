/*
 * Takes a user through closing the account as a chain of steps, each starting the next from a
 * server answer or an alert button. A live account first passes a status request, a look at open
 * positions and a check of the money left; others go straight to the confirmation. The
 * confirmation ends in the identity form for a live account, or in a phone code, a last question
 * and the closing request for the rest. Until the code screen takes over, the steps share only a
 * weak reference to the host page, which each locks again, stopping quietly when the page is gone.
 */
#include "Business/User/Setting/VC/PXMWriteOff.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Code/PXMCommonCodeVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Setting/VC/PXMWriteOffInfoVC.h"
#include "Business/User/Setting/VW/PXMWriteOffReviewSTVW.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <utility>

namespace {

constexpr const char* kWriteOffWithdrawalPath = "/account/withdrawal";
constexpr const char* kWriteOffCodeType = "PHONE";
constexpr const char* kWriteOffServerType = "DEMO";

// The server's message, or the network-error text when it gave none.
std::string writeOffFailureText(const PXMResponseResult& result) {
    const std::string message = result.responseMessage().value_or("");
    return message.empty() ? BundleEx::localized("Net_Error") : message;
}

// Does nothing for a page that is not in a navigation controller.
void popHostToRoot(const std::shared_ptr<ui::ViewController>& host) {
    if (const auto navigation = host->navigationController()) navigation->popToRootViewController(true);
}

void showWriteOffAlert(const std::shared_ptr<ui::ViewController>& over, std::optional<std::string> title,
                       std::string content, ui::TextAlignment align,
                       std::vector<std::shared_ptr<PXMAlertAction>> actions) {
    PXMAlertVW::viewWithTitle(std::move(title), std::move(content), align, std::move(actions))
        ->showAlertViewStyleOnParentController(over);
}

// balance - risk or (free margin - credit) - risk; nothing when a text is no number.
std::optional<std::string> writeOffDifference(const std::optional<std::string>& one,
                                              const std::optional<std::string>& two) {
    auto difference = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, one, two);
    // The result is checked as well as the inputs' presence, so callers get either a plain decimal
    // or nothing and can compare it without a further test.
    if (!difference || !isPlainDecimalText(*difference)) return std::nullopt;
    return difference;
}

}  // namespace

// Decides both the way in, in writeOff, and the way out, in endingFor, so a change here moves
// both.
bool PXMWriteOff::asksStatusFirst(int64_t status) { return status == PXMMetaTraderACTManager::kStatusLive; }

PXMWriteOff::Ending PXMWriteOff::endingFor(int64_t status) {
    return asksStatusFirst(status) ? Ending::identityForm : Ending::demoCode;
}

// Takes the smaller of balance less risk and free margin less credit less risk, and never goes
// below zero. With balance 100, free margin 90, credit 30 and risk 20 the two are 80 and 40, so
// the amount is 40; with risk 120 they are -20 and -60, and the amount is 0. A missing or
// unreadable figure gives nothing, which is kept apart from zero because zero lets the user go on.
std::optional<std::string> PXMWriteOff::p_calcuteAvaiableAmount(const std::optional<std::string>& riskAmount,
                                                                const PXMMetaTraderCapitalDTO* capital) {
    if (!capital || !riskAmount || !isPlainDecimalText(*riskAmount)) return std::nullopt;
    const auto a = writeOffDifference(capital->balance, riskAmount);
    const auto spare = writeOffDifference(capital->freeMargin, capital->creadit);
    const auto b = spare ? writeOffDifference(spare, riskAmount) : std::nullopt;
    if (!a || !b) return std::nullopt;
    // Compared as decimals, since as plain text 9 would rank above 10.
    const std::string& amount = compareDecimalOrZero(*a, *b) > 0 ? *b : *a;
    return compareDecimalOrZero(amount, "0") < 0 ? "0" : amount;
}

// Both tests are strict: an amount equal to kWithdrawFirstAbove is not above it and goes on to the
// comparison with zero.
PXMWriteOff::BalanceStep PXMWriteOff::balanceStepFor(const std::string& amount) {
    if (compareDecimalOrZero(amount, kWithdrawFirstAbove) > 0) return BalanceStep::withdrawalTip;
    if (compareDecimalOrZero(amount, "0") > 0) return BalanceStep::continueTip;
    return BalanceStep::confirm;
}

void PXMWriteOff::writeOff(const std::shared_ptr<ui::ViewController>& host) {
    if (!host) return;
    if (asksStatusFirst(PXMMetaTraderACTManager::shardManager().status())) {
        p_writeoff_request(host);
    } else {
        p_continueWriteOff(host);
    }
}

// The HUD put up here stays through the whole run of checks. Each way out of them, up to
// onRiskAnswer, has to dismiss it before showing anything else.
void PXMWriteOff::p_writeoff_request(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    showHUDLoading(*shown->view());
    PXMUserNetwork::getDestroyStatusWithCompletionBlock(
        [host](const PXMResponseResult& result) { onStatusAnswer(host, result); });
}

void PXMWriteOff::onStatusAnswer(const Host& host, const PXMResponseResult& result) {
    const auto shown = host.lock();
    if (!shown) return;
    // Tested before success and data, because this code alone means that the checks go on. The HUD
    // is left up on purpose for the steps that follow.
    if (result.responseCode() == kCodeChecksMayGoOn) {
        checkCurrentLiveAccount(host);
        return;
    }
    dismissHUDLoading(*shown->view());
    const auto* data = result.rawData();
    // Past this point the data must be a string; any other shape is reported like a failure.
    if (!result.isSuccess() || !data || !data->is_string()) {
        showHUDMessage(*shown->view(), writeOffFailureText(result));
        return;
    }
    if (data->get<std::string>() == kStatusSubmitted) {
        PXMBaseAlertSTVW::create<PXMWriteOffReviewSTVW>()->showSheetViewStyleOnParentController(shown);
        return;
    }
    // A status string other than kStatusSubmitted ends the session on this device and returns to
    // the root page. The host is popped after the logout through the locked reference, which keeps
    // it alive until then.
    PXMUserManager::sharedManager().logout();
    popHostToRoot(shown);
}

// Positions and balance matter only when the current account is not a demo one. With a demo
// account or none, the HUD comes down here and the confirmation follows at once.
void PXMWriteOff::checkCurrentLiveAccount(const Host& host) {
    const auto current = PXMMetaTraderACTManager::shardManager().currentAccount();
    if (current && !current->isDemoAccount()) {
        p_writeoff_position(host);
        return;
    }
    if (const auto shown = host.lock()) dismissHUDLoading(*shown->view());
    p_continueWriteOff(host);
}

// Works from the positions the account manager already holds and sends no request. With none it
// passes on to p_writeoff with the HUD still up; otherwise the user has to close them first, and
// this run ends.
void PXMWriteOff::p_writeoff_position(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
    if (!positions || positions->empty()) {
        p_writeoff(host);
        return;
    }
    dismissHUDLoading(*shown->view());
    showWriteOffAlert(shown, std::nullopt, BundleEx::localized("Setting_Write_Off_Position_Tip"),
                      ui::TextAlignment::center,
                      {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                       PXMAlertAction::actionWithTitle(BundleEx::localized("Position_Close"), 1, [host] {
                           // Locked again, because the alert's button may be pressed long after
                           // the step that built it has returned.
                           const auto page = host.lock();
                           if (!page) return;
                           // The link is opened while the page is still in its navigation stack,
                           // as the router is given that page to work from; the pop comes
                           // afterwards.
                           PXMRouter::openURLString(std::string(kTradeTabLink), page);
                           popHostToRoot(page);
                       })});
}

// Shows no HUD of its own: the one from p_writeoff_request is still up, and onRiskAnswer takes it
// down.
void PXMWriteOff::p_writeoff(const Host& host) {
    PXMCashOutNetwork::getRiskAmountOnCompletionBlock(
        [host](const PXMResponseResult& result) { onRiskAnswer(host, result); });
}

void PXMWriteOff::onRiskAnswer(const Host& host, const PXMResponseResult& result) {
    const auto shown = host.lock();
    if (!shown) return;
    dismissHUDLoading(*shown->view());
    if (!result.isSuccess()) {
        showHUDMessage(*shown->view(), writeOffFailureText(result));
        return;
    }
    std::optional<std::string> risk;
    const auto* data = result.rawData();
    // The amount is accepted only as a JSON string. A number or a missing field leaves risk empty,
    // so no amount can be worked out and the network-error text is shown.
    if (data && data->is_object() && data->contains("riskAmount") && (*data)["riskAmount"].is_string()) {
        risk = (*data)["riskAmount"].get<std::string>();
    }
    // Kept in a local variable so that the model outlives the raw pointer passed on the next line.
    const auto capital = PXMMetaTraderACTManager::shardManager().capitalModel();
    const auto amount = p_calcuteAvaiableAmount(risk, capital.get());
    if (!amount) {
        showHUDMessage(*shown->view(), BundleEx::localized("Net_Error"));
        return;
    }
    switch (balanceStepFor(*amount)) {
        case BalanceStep::withdrawalTip:
            // No way forward is offered here: the user can cancel or go to the withdrawal page,
            // and has to start the write-off again afterwards.
            showWriteOffAlert(
                shown, std::nullopt, BundleEx::localized("Setting_Write_Off_Balance_Tip"), ui::TextAlignment::center,
                {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                 PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_Withdrawal"), 1, [host] {
                     const auto page = host.lock();
                     if (!page) return;
                     PXMRouter::openURLString(
                         PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kWriteOffWithdrawalPath), page);
                 })});
            return;
        case BalanceStep::continueTip:
            // Here the button numbered 0 is the one that goes on and 1 is the one that puts it
            // off; in the other alerts 0 cancels.
            showWriteOffAlert(shown, std::nullopt, BundleEx::localized("Setting_Write_Off_Tip"),
                              ui::TextAlignment::center,
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Continue"), 0,
                                                               [host] { p_continueWriteOff(host); }),
                               PXMAlertAction::actionWithTitle(BundleEx::localized("First_Deposit_Later"), 1)});
            return;
        case BalanceStep::confirm: p_continueWriteOff(host); return;
    }
}

// The point where all paths meet, with the HUD already down. Nothing has been sent to close the
// account so far.
void PXMWriteOff::p_continueWriteOff(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    const std::string content = BundleEx::localized("Setting_Write_Off_Confirm_Tip1") + "\n" +
                                BundleEx::localized("Setting_Write_Off_Confirm_Tip2") + "\n" +
                                BundleEx::localized("Setting_Write_Off_Confirm_Tip3") + "\n" +
                                BundleEx::localized("Setting_Write_Off_Confirm_Tip4");
    showWriteOffAlert(shown, BundleEx::localized("Setting_Write_Off_Confirm_Title"), content, ui::TextAlignment::left,
                      {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                       PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Write_Off_Continue"), 1,
                                                       [host] { p_continueWriteOffAction(host); })});
}

void PXMWriteOff::p_continueWriteOffAction(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    // The status is read again and not carried over from writeOff, so the ending follows the
    // account as it is when the button is pressed.
    if (endingFor(PXMMetaTraderACTManager::shardManager().status()) == Ending::demoCode) {
        sendSmsCode(host);
        return;
    }
    if (const auto navigation = shown->navigationController()) {
        navigation->pushViewController(std::make_shared<PXMWriteOffInfoVC>(), true);
    }
}

// Asks for a code to the phone number of the user record, then opens the code screen if the
// request succeeded.
void PXMWriteOff::sendSmsCode(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    showHUDLoading(*shown->view());
    const auto& user = PXMUserManager::sharedManager().user();
    const std::string mobile = user ? user->mobile.value_or("") : "";
    PXMUserNetwork::sendCodeWithdest(mobile, std::string(kWriteOffCodeType), {}, [host](const PXMResponseResult& result) {
        const auto page = host.lock();
        if (!page) return;
        dismissHUDLoading(*page->view());
        std::string message = result.responseMessage().value_or("");
        if (result.isSuccess()) {
            // On success the app's own text replaces the server's message. On failure the server's
            // message is kept, and nothing is shown when it is empty.
            message = BundleEx::localized("Register_Code_Title");
            // The delay leaves the message on the page for a moment before the code screen covers
            // it. The page may close in that time, so p_toCodeController locks the host again.
            core::dispatchAfter(kCodeScreenDelayMs, [host] { p_toCodeController(host); });
        }
        if (!message.empty()) showHUDMessage(*page->view(), message);
    });
}

void PXMWriteOff::p_toCodeController(const Host& host) {
    const auto shown = host.lock();
    if (!shown) return;
    const auto navigation = shown->navigationController();
    if (!navigation) return;
    auto codeScreen = std::make_shared<PXMCommonCodeVC>();
    codeScreen->setType(PXMCommonCodeVC::kTypeWriteOff);
    // The screen owns its submitBlock, so a strong reference inside the block would make the
    // screen keep itself alive.
    const CodeScreen weakCode = codeScreen;
    codeScreen->submitBlock = [weakCode](const std::string& code) { p_writeOffAction(code, weakCode); };
    navigation->pushViewController(codeScreen, true);
}

// The entered code is not sent yet: it waits in the confirm button's action. From here on the code
// screen takes the host's place, and the action holds it strongly.
void PXMWriteOff::p_writeOffAction(const std::string& code, const CodeScreen& codeScreen) {
    const auto screen = codeScreen.lock();
    if (!screen) return;
    showWriteOffAlert(screen, std::nullopt, BundleEx::localized("Setting_Write_Off_Final_Tip"),
                      ui::TextAlignment::center,
                      {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                       PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1,
                                                       [code, screen] { p_writeOff1(code, screen); })});
}

// Sends the closing request that cannot be taken back by leaving the page. The callback holds the
// code screen strongly, so the logout after a success still happens if the user has left that
// screen in the meantime.
void PXMWriteOff::p_writeOff1(const std::string& code, const std::shared_ptr<PXMCommonCodeVC>& codeScreen) {
    showHUDLoading(*codeScreen->view());
    PXMUserNetwork::destructionWithServerType(
        std::string(kWriteOffServerType), code, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [codeScreen](const PXMResponseResult& result) {
            dismissHUDLoading(*codeScreen->view());
            const std::string message = result.responseMessage().value_or("");
            if (!message.empty()) showHUDMessage(*codeScreen->view(), message);
            // After a refusal the user stays signed in and on the code screen, where a code can be
            // entered again.
            if (!result.isSuccess()) return;
            PXMUserManager::sharedManager().logout();
            if (const auto navigation = codeScreen->navigationController()) navigation->popToRootViewController(true);
        });
}
