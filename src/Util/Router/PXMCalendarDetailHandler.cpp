/*
 * Reads an event out of the link's "jsonParam" text and pushes its detail page on the host's
 * navigation stack. Parsing and pushing are separate static steps, and a null event from the first
 * stops the route before the second.
 */
#include "Util/Router/PXMCalendarDetailHandler.h"

#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDetailVC.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Log.h"
#include "ui/controller/NavigationController.h"

#include <nlohmann/json.hpp>

void PXMCalendarDetailHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url,
                                                            const PXMRouterItem&) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    std::shared_ptr<PXMEconomicCalendarListDTO> event;
    if (query && query->contains("jsonParam")) event = eventFromJsonParam(query->at("jsonParam"));
    if (!event) {
        core::Log::error("router", "calendar link without an event: nothing opened");
        return;
    }
    pushDetailOfEvent(std::move(event));
}

std::shared_ptr<PXMEconomicCalendarListDTO> PXMCalendarDetailHandler::eventFromJsonParam(const std::string& jsonParam) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so ends in null on the next line.
    const auto json = nlohmann::ordered_json::parse(jsonParam, nullptr, false);
    if (!json.is_object()) return nullptr;
    for (const char* key : {"id", "calendarEconomicId"}) {
        // The key is looked for before it is read, because reading a missing key of a const JSON
        // value is undefined. An id of 12 is refused, while "12" passes.
        if (!json.contains(key) || !json[key].is_string() || json[key].get<std::string>().empty()) return nullptr;
    }
    auto event = PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(json);
    return event ? std::make_shared<PXMEconomicCalendarListDTO>(std::move(*event)) : nullptr;
}

void PXMCalendarDetailHandler::pushDetailOfEvent(std::shared_ptr<PXMEconomicCalendarListDTO> event) {
    const auto host = PXMRouter::hostViewController();
    const auto stack = host ? host->navigationController() : nullptr;
    if (!stack) return;
    auto page = std::make_shared<PXMEconomicCalendarDetailVC>();
    // The bar flag and the event are set before the push, so the page has both when the stack
    // takes it.
    page->setHidesBottomBarWhenPushed(true);
    page->setListModel(std::move(event));
    stack->pushViewController(page, true);
}
