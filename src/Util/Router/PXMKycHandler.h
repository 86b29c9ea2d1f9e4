#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// The identity-verification route: the trading-account service's identity
// entry on the navigation stack of the host screen; nothing outside a stack.
class PXMKycHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

    // The identity entry on the host screen's stack, as the route opens it;
    // the identity gate's alert leads here too.
    static void kycOnHostStack();
};
