/*
 * Answers from the bonus record when one is held: true after a first deposit, otherwise false with
 * the deposit alert. Without a record it answers false at once, fetches one and decides in the
 * callback, where a finished deposit opens the same link again and so passes through this check a
 * second time.
 */
#include "Util/Router/PXMDepositInterceptor.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/ViewController.h"

#include <memory>

namespace {

constexpr unsigned kDepositGatePrimaryAction = 1;

}  // namespace

bool PXMDepositInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url,
                                                                 const PXMRouterItem&) {
    auto& bonus = PXMBonusInfoManager::sharedManager();
    if (const auto& record = bonus.bonusInfoModel()) {
        if (record->finishFirstDeposit) return true;
        p_showFirstDepositAlert();
        return false;
    }
    const auto host = PXMRouter::hostViewController();
    if (host) showHUDLoading(*host->view());
    // The pending fetch holds the screen weakly, so it does not keep a closed one alive; the
    // indicator is dismissed only if the screen still exists.
    std::weak_ptr<ui::ViewController> weakHost = host;
    bonus.getBonusWithCompletion([url, weakHost] {
        const auto shown = weakHost.lock();
        if (shown) dismissHUDLoading(*shown->view());
        p_decideOnFetchedRecord(url, shown);
    });
    // The fetch decides later, so the route is stopped for now; the callback has its own copy of
    // the link for opening it again.
    return false;
}

void PXMDepositInterceptor::p_decideOnFetchedRecord(const std::optional<core::Url>& url,
                                                    const std::shared_ptr<ui::ViewController>& host) {
    // The completion carries no result, so the record is read from the manager again, and its
    // absence is the only sign of a failed fetch.
    const auto& record = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    if (!record) {
        showHUDMessage(BundleEx::localized("Net_Error"));
        return;
    }
    if (!record->finishFirstDeposit) {
        p_showFirstDepositAlert();
        return;
    }
    // The record is in now, so this time the gate lets the route on, from
    // the screen it began on while that is still there.
    if (url) PXMRouter::openURLString(url->string(), host);
}

void PXMDepositInterceptor::p_showFirstDepositAlert() {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Mine_Deposit_To_Withdraw"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Capital_Deposit"), kDepositGatePrimaryAction, [] {
            // The link is built and opened only when the action runs, so showing the alert alone
            // starts no route.
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDepositPath));
        })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}
