#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// Lets a route on only while a usable live account is current. Otherwise
// the trading-account service has already opened, on the host screen's
// stack, sign-in (signed out) or the live-account opening; a host without a
// navigation stack shows nothing.
class PXMOpenLiveAccountInterceptor : public PXMRouterInterceptor {
public:
    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
