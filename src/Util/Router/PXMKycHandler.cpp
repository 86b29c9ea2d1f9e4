/*
 * Passes the host's navigation stack to the trading-account service, which runs the identity entry
 * on it. The link is not read, so calling the static method directly does the same as the route.
 */
#include "Util/Router/PXMKycHandler.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

void PXMKycHandler::customePageOpenHandleWithURL(const std::optional<core::Url>&, const PXMRouterItem&) {
    kycOnHostStack();
}

void PXMKycHandler::kycOnHostStack() {
    const auto host = PXMRouter::hostViewController();
    if (const auto stack = host ? host->navigationController() : nullptr) {
        PXMMetaTraderACTManager::shardManager().kycOnController(stack);
    }
}
