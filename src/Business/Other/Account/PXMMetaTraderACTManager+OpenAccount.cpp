#include "Business/Other/Account/PXMMetaTraderACTManager+OpenAccount.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "Business/Other/Account/View/PXMOpenLiveReviewSTVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <string>
#include <utility>

namespace {

constexpr unsigned kSecondaryAction = 0;
constexpr unsigned kPrimaryAction = 1;
constexpr const char* kOpenDemoEvent = "openDemoAccount";
// The live trading account's own page.
constexpr const char* kLiveAccountPagePath = "/app/mt5";

void openLogin(const std::shared_ptr<ui::ViewController>& from) {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath),
                             from);
}

// A user record without a demo switch, or none loaded yet, leaves demo accounts allowed.
bool demoAllowed() {
    const auto& user = PXMUserManager::sharedManager().user();
    return !user || user->u_demoSwitch();
}

void showMessage(const std::shared_ptr<ui::ViewController>& controller, const std::optional<std::string>& message) {
    const std::string text = message && !message->empty() ? *message : BundleEx::localized("Net_Error");
    if (controller) {
        showHUDMessage(*controller->view(), text);
    } else {
        showHUDMessage(text);
    }
}

// A request the person's tap depended on failed: they are told, and Retry
// asks again, rather than being left with a screen that did nothing.
void showFailedWithRetry(const std::optional<std::string>& message, std::function<void()> retry) {
    const std::string text = message && !message->empty() ? *message : BundleEx::localized("Net_Error");
    PXMAlertVW::viewWithTitle(std::nullopt, text,
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), kSecondaryAction),
                               PXMAlertAction::actionWithTitle(BundleEx::localized("Load_Btn_Retry"), kPrimaryAction,
                                                               std::move(retry))})
        ->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}

// The stack a screen stands for: itself when it is one, else the one it is in.
std::shared_ptr<ui::NavigationController> openingStackOf(const std::shared_ptr<ui::ViewController>& controller) {
    if (const auto stack = std::dynamic_pointer_cast<ui::NavigationController>(controller)) return stack;
    return controller ? controller->navigationController() : nullptr;
}

void pushOpeningScreen(const std::shared_ptr<ui::ViewController>& controller,
                       const std::shared_ptr<ui::ViewController>& screen) {
    const auto stack = openingStackOf(controller);
    if (!stack) return;
    screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen, true);
}

void showDemoOpened() {
    const auto alert = PXMBaseAlertSTVW::create<PXMMetaTraderOpenDemoFinishedAlert>();
    alert->setOnDismissBlock([] {
        if (const auto stack = CommonKit::currentNavigationViewController()) stack->popToRootViewController(true);
    });
    alert->showAlertViewStyleOnParentController(PXMRouter::currentViewController());
}

}  // namespace

PXMMetaTraderACTManager& PXMMetaTraderACTManagerOpenAccount::service() {
    return static_cast<PXMMetaTraderACTManager&>(*this);
}

std::optional<uint64_t> PXMMetaTraderACTManagerOpenAccount::beginOpening(
    const std::shared_ptr<ui::ViewController>& controller) {
    // A second tap while the first request travels would open a second account.
    if (openingTask_) return std::nullopt;
    openingTask_ = true;
    openingController_ = controller;
    if (controller) showHUDLoading(*controller->view());
    return ++openingTicket_;
}

bool PXMMetaTraderACTManagerOpenAccount::endOpening(uint64_t ticket,
                                                    const std::shared_ptr<ui::ViewController>& controller) {
    if (controller) dismissHUDLoading(*controller->view());
    if (ticket != openingTicket_) return false;
    openingTask_ = false;
    openingController_.reset();
    return true;
}

void PXMMetaTraderACTManagerOpenAccount::forgetOpening() {
    // The answer of a forgotten opening may never come: the indicator goes now.
    if (const auto controller = openingController_.lock()) dismissHUDLoading(*controller->view());
    openingController_.reset();
    openingTask_ = false;
    ++openingTicket_;
}

void PXMMetaTraderACTManagerOpenAccount::doOpenDemoAccountOnController(
    const std::shared_ptr<ui::ViewController>& controller) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        openLogin(nullptr);
        return;
    }
    if (!demoAllowed()) {
        const auto top = CommonKit::currentViewController();
        showMessage(top, kDemoUnavailableMessage);
        return;
    }
    auto& manager = service();
    // A usable live account needs no demo account; an existing demo account
    // is opened again only once it has expired and may be reset. The tap is
    // not met with silence: the accounts the person has are on their page.
    const auto live = manager.liveAccount();
    const auto demo = manager.demoAccout();
    if ((live && !live->accountId.empty() && !live->underReview) || (demo && !(demo->expired && demo->canReset))) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kLiveAccountPagePath),
                                 controller);
        return;
    }
    const auto ticket = beginOpening(controller);
    if (!ticket) return;
    // The answer may come after the screen has closed: it does not keep the screen alive.
    const std::weak_ptr<ui::ViewController> weakController = controller;
    manager.openMTAccountWithLiveStatus(false, "", [this, ticket = *ticket, weakController](const PXMResponseResult& result) {
        const auto target = weakController.lock();
        // The user changed while the account was being opened: nothing to tell.
        if (!endOpening(ticket, target)) return;
        if (!result.isSuccess() && result.responseCode() != PXMResponseResult::kCodeLocalFailure) {
            showMessage(target, result.responseMessage());
            return;
        }
        if (!result.isSuccess()) {
            // No answer came, or the server failed: it may have opened the
            // account after all, so the list is reloaded before the rules
            // decide again.
            showFailedWithRetry(result.responseMessage(), [this, weakController] {
                service().getMTAccountList([this, weakController](bool, const std::optional<std::string>&) {
                    doOpenDemoAccountOnController(weakController.lock());
                });
            });
            return;
        }
        showDemoOpened();
        service().getMTAccountList(nullptr);
        PXMAnalytics::logEvent(kOpenDemoEvent);
    });
}

bool PXMMetaTraderACTManagerOpenAccount::hasAcceptedOpeningAgreements() {
    if (core::UserDefaults::standard().boolForKey(JoinUserIDAfterLastCharacter(kAcceptProtocolsKey))) return true;
    const auto live = service().liveAccount();
    return live && (live->isUsable() || live->underReview);
}

void PXMMetaTraderACTManagerOpenAccount::doOpenLiveAccoutOnController(
    const std::shared_ptr<ui::ViewController>& controller) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        openLogin(nullptr);
        return;
    }
    const int64_t status = service().status();
    if (hasAcceptedOpeningAgreements() && status != PXMMetaTraderACTManager::kStatusNone &&
        status != PXMMetaTraderACTManager::kStatusDemoOnly) {
        // Nothing is opened again, and the tap is not met with silence: a
        // live account still in review says so, a usable one opens its page.
        const auto live = service().liveAccount();
        if (live && live->underReview) {
            showMessage(controller, BundleEx::localized("Live_Account_In_Review_Tip"));
        } else if (live && live->isUsable()) {
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kLiveAccountPagePath),
                                     controller);
        }
        return;
    }
    const auto ticket = beginOpening(controller);
    if (!ticket) return;
    const std::weak_ptr<ui::ViewController> weakController = controller;
    service().getMTOpenUserInfoOnCompletionBlock(
        [this, ticket = *ticket, weakController](bool success, const std::optional<std::string>& message) {
            const auto target = weakController.lock();
            if (!endOpening(ticket, target)) return;
            if (!success) {
                showMessage(target, message);
                return;
            }
            pushOpeningScreen(target, std::make_shared<PXMOpenACTFlowVC>());
        });
}

void PXMMetaTraderACTManagerOpenAccount::kycOnController(const std::shared_ptr<ui::ViewController>& controller) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        openLogin(nullptr);
        return;
    }
    const auto ticket = beginOpening(controller);
    if (!ticket) return;
    const std::weak_ptr<ui::ViewController> weakController = controller;
    service().getKycStatusOnCompletionBlock([this, ticket = *ticket, weakController](
                                                bool success, const std::optional<std::string>& message) {
        const auto target = weakController.lock();
        if (!endOpening(ticket, target)) return;
        // Documents in review stay in review, so the sheet is right even on
        // a failed reload; any other status may have moved on: the person is
        // told the check failed and may run it again.
        if (!success && service().openInfoStatus() != PXMMetaTraderACTManager::kOpenInfoPendingReview) {
            showFailedWithRetry(message, [this, weakController] { kycOnController(weakController.lock()); });
            return;
        }
        switch (service().openInfoStatus()) {
            case PXMMetaTraderACTManager::kOpenInfoPendingReview: showOpenLiveReviewSheet(); break;
            // Nothing is left to verify, and the user is told so.
            case PXMMetaTraderACTManager::kOpenInfoApproved:
                showMessage(target, BundleEx::localized("Kyc_Already_Verified_Tip"));
                break;
            // Not submitted yet, or rejected.
            default: pushOpeningScreen(target, std::make_shared<PXMOpenRealNameFillVC>()); break;
        }
    });
}

bool PXMMetaTraderACTManagerOpenAccount::checkHasLiveAccessAndHanleOpenLiveAccess(
    const std::shared_ptr<ui::ViewController>& controller) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        openLogin(controller);
        return false;
    }
    const auto current = service().currentAccount();
    if (!service().hasAccount() || !current || current->isDemoAccount()) {
        doOpenLiveAccoutOnController(controller);
        return false;
    }
    return true;
}

void PXMMetaTraderACTManagerOpenAccount::showOpenLiveReviewSheet(Dismissal dismissal) {
    const auto sheet = PXMBaseAlertSTVW::create<PXMOpenLiveReviewSTVW>();
    sheet->setOnDismissBlock(std::move(dismissal));
    sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

void PXMMetaTraderACTManagerOpenAccount::p_showCompletionOpenInfoAlert(
    const std::shared_ptr<ui::ViewController>& controller, Dismissal completion) {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::nullopt, BundleEx::localized("Open_Account_Alert_CompletionContent"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), kSecondaryAction),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Open_Account_Alert_Btn_Complete"), kPrimaryAction,
                                         [completion = std::move(completion)] {
                                             if (completion) completion();
                                         })});
    alert->showAlertViewStyleOnParentController(controller);
}

void PXMMetaTraderACTManagerOpenAccount::p_showReplaceDemoAccountAlert(
    const std::shared_ptr<ui::ViewController>& controller, Dismissal completion) {
    p_showCompletionOpenInfoAlert(controller, std::move(completion));
}
