#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// Lets a route on only once the user's identity is approved; otherwise
// shows an alert that explains why.
class PXMKycInterceptor : public PXMRouterInterceptor {
public:
    static constexpr int64_t kStatusApproved = 3;

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
