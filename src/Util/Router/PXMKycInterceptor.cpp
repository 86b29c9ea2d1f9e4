/*
 * Lets a route on at once when the account service reports the approved status. Otherwise it
 * answers false: with identity information held it shows the verify alert, and without it loads
 * the status first, then either shows the alert or opens the link again.
 */
#include "Util/Router/PXMKycInterceptor.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMKycHandler.h"
#include "Util/Router/PXMRouter.h"

namespace {

constexpr unsigned kKycPrimaryAction = 1;

bool identityApproved() {
    return PXMMetaTraderACTManager::shardManager().openInfoStatus() == PXMKycInterceptor::kStatusApproved;
}

}  // namespace

bool PXMKycInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem&) {
    if (identityApproved()) return true;
    auto& service = PXMMetaTraderACTManager::shardManager();
    // Held information means that the status just read can be relied on as an answer, so no
    // request is made.
    if (service.kycInfo()) {
        showVerifyAlert();
        return false;
    }
    // No status has answered yet: judging now would take a verified user
    // for one who has never verified.
    const std::optional<std::string> link = url ? url->string() : std::nullopt;
    // The callback ignores its arguments and reads the status again, so a load that brings no
    // approval, failed or not, ends in the alert. The link was copied as text because the callback
    // can run after this call has returned.
    service.getKycStatusOnCompletionBlock([link](bool, const std::optional<std::string>&) {
        if (!identityApproved()) {
            showVerifyAlert();
            return;
        }
        if (link) PXMRouter::openURLString(link);
    });
    return false;
}

void PXMKycInterceptor::showVerifyAlert() {
    // "Verify now" leads into identity verification once the alert has gone.
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Mine_Kyc_To_Withdraw"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Home_Authorization"), kKycPrimaryAction,
                                         [] { PXMKycHandler::kycOnHostStack(); })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}
