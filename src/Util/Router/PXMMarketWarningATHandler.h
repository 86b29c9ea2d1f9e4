#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// "/market/alarm/detail", from the app's own push messages only: the fired
// price alert travels as JSON in "jsonParam". A tapped push ("detailFlag"
// 1) opens the quote detail of the alert's symbol; a push that arrives
// while the app is open shows the fired-alert pop-up over the top screen.
// Text that is no JSON object opens nothing.
class PXMMarketWarningATHandler : public PXMRouterHandler {
public:
    static constexpr const char* kDetailLink = "vexlin://qzr/quotation/detail?symbolCode=";

    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
