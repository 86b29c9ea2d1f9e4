#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <string>

// The account-opening routes: opens a demo account ("DEMO") or starts the
// live-account opening ("LIVE") on the navigation stack of the host screen.
// The account type comes from the route table's own link, so a link cannot
// turn the live route into the demo one; a route without one is live. A host
// outside a navigation stack, or another type, opens nothing.
class PXMOpenAccountHandler : public PXMRouterHandler {
public:
    static constexpr const char* kLiveType = "LIVE";
    static constexpr const char* kDemoType = "DEMO";

    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

    // The "accountType" of the route's link, "LIVE" when it has none.
    static std::string accountTypeOf(const PXMRouterItem& item);
};
