#include "Util/Router/PXMKycInterceptor.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMKycHandler.h"

namespace {

constexpr unsigned kKycPrimaryAction = 1;

}  // namespace

bool PXMKycInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&, const PXMRouterItem&) {
    if (PXMMetaTraderACTManager::shardManager().openInfoStatus() == kStatusApproved) return true;
    // "Verify now" leads into identity verification once the alert has gone.
    const auto alert = PXMAlertVW::viewWithTitle(
        std::string(), BundleEx::localized("Mine_Kyc_To_Withdraw"),
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Home_Authorization"), kKycPrimaryAction,
                                         [] { PXMKycHandler::kycOnHostStack(); })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
    return false;
}
