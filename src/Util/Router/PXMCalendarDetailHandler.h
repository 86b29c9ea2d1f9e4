#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <memory>
#include <optional>
#include <string>

struct PXMEconomicCalendarListDTO;

// "/calendar/detail": pushes the detail screen of the event that the link's
// "jsonParam" describes (a JSON object with text "id" and
// "calendarEconomicId"), without the tab bar, on the current screen's stack.
// A link without such an object opens nothing.
class PXMCalendarDetailHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

    // The event a link's "jsonParam" text describes; none unless it is an
    // object whose "id" and "calendarEconomicId" are texts.
    static std::shared_ptr<PXMEconomicCalendarListDTO> eventFromJsonParam(const std::string& jsonParam);
    // Pushes the detail screen of the event on the current screen's stack.
    static void pushDetailOfEvent(std::shared_ptr<PXMEconomicCalendarListDTO> event);
};
