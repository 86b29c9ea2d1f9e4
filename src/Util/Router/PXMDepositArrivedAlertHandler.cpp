/*
 * Copies the link's query into a JSON object, reads the deposit model from it and shows the alert
 * on the current screen. A missing query, no model or an empty display text ends the route without
 * an alert.
 */
#include "Util/Router/PXMDepositArrivedAlertHandler.h"

#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"

void PXMDepositArrivedAlertHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url,
                                                                 const PXMRouterItem&) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    if (!query) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Every value goes in as a JSON string, even one that looks like a number.
    for (const auto& [name, value] : *query) values[name] = value;
    const auto model = PXMBaseDTO::modelWithJSON<PXMArriveDepositInfoModel>(values);
    if (!model || model->u_attr().string().empty()) {
        core::Log::info("router", "a deposit-arrived link with nothing to show");
        return;
    }
    PXMArriveTopUpAT::viewWithModel(*model)->showAlertViewStyleOnParentController(PXMRouter::currentViewController());
}
