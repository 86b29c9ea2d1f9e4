/*
 * Reads the account type from the route's row, finds a navigation stack and lets the
 * trading-account service open the matching flow on it.
 */
#include "Util/Router/PXMOpenAccountHandler.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterItem.h"
#include "ui/controller/NavigationController.h"

std::string PXMOpenAccountHandler::accountTypeOf(const PXMRouterItem& item) {
    // item.url is the table's link, not the opened one, whose query is therefore ignored.
    const auto link = item.url ? core::Url::parse(*item.url) : std::nullopt;
    const auto query = PXMRouter::queryDicFromURL(link);
    if (!query) return kLiveType;
    const auto type = query->find("accountType");
    return type == query->end() ? kLiveType : type->second;
}

void PXMOpenAccountHandler::customePageOpenHandleWithURL(const std::optional<core::Url>&, const PXMRouterItem& item) {
    const std::string type = accountTypeOf(item);
    // Tested before the host is asked for, since hostViewController may dismiss a presented
    // screen.
    if (type != kLiveType && type != kDemoType) return;
    const auto host = PXMRouter::hostViewController();
    const auto stack = host ? host->navigationController() : nullptr;
    if (!stack) return;
    auto& service = PXMMetaTraderACTManager::shardManager();
    if (type == kLiveType) {
        service.doOpenLiveAccoutOnController(stack);
    } else {
        service.doOpenDemoAccountOnController(stack);
    }
}
