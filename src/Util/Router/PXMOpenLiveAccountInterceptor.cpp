/*
 * Finds the host's navigation stack and leaves the decision to the trading-account service. Asking
 * for the host dismisses a presented screen, and this happens even when the route is then let on.
 */
#include "Util/Router/PXMOpenLiveAccountInterceptor.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

bool PXMOpenLiveAccountInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&,
                                                                         const PXMRouterItem&) {
    const auto host = PXMRouter::hostViewController();
    const auto stack = host ? host->navigationController() : nullptr;
    if (!stack) return false;
    return PXMMetaTraderACTManager::shardManager().checkHasLiveAccessAndHanleOpenLiveAccess(stack);
}
