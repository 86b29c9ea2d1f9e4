/*
 * Turns the link into a fired-alert record step by step, from query to JSON object to model, and
 * stops silently at the first step that yields nothing. Only then does it choose between the
 * pop-up and the quote detail, which it opens through the router again.
 */
#include "Util/Router/PXMMarketWarningATHandler.h"

#include "Business/Quotation/DTO/PXMMarketWarningNotificationDTO.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAT.h"
#include "Extension/NSString+Base64.h"
#include "Util/Router/PXMMarketWarningLink.h"
#include "Util/Router/PXMRouter.h"

void PXMMarketWarningATHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url,
                                                             const PXMRouterItem&) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    if (!query) return;
    const auto json = PXMMarketWarningLink::firedAlertObject(*query);
    const auto alert = json ? PXMBaseDTO::modelWithJSON<PXMMarketWarningNotificationDTO>(*json) : std::nullopt;
    if (!alert) return;
    if (!PXMMarketWarningLink::opensDetail(*query)) {
        // Uses the current screen, not hostViewController, which would dismiss a presented screen
        // just to show an alert.
        PXMMarketWarningAT::viewWithModel(std::make_shared<PXMMarketWarningNotificationDTO>(std::move(*alert)))
            ->showAlertViewStyleOnParentController(PXMRouter::currentViewController());
        return;
    }
    // The code comes from the push: encoded, it stays one value of the link's query.
    PXMRouter::openURLString(std::string(kDetailLink) + zt_stringByURLEncode(alert->symbolCode.value_or("")));
}
