#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// "/deposit/arrived", from the app's own push messages only (in front or
// tapped): shows what the deposit brought over the screen on top. A link
// without one valid value shows nothing.
class PXMDepositArrivedAlertHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
