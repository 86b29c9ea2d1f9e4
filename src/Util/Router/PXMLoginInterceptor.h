#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// Lets a route on only for a signed-in user; otherwise opens sign-in, which
// opens the route once the user has signed in there.
class PXMLoginInterceptor : public PXMRouterInterceptor {
public:
    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
