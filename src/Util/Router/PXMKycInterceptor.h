#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// Lets a route on only once the user's identity is approved; otherwise
// shows an alert that explains why. A link opened before the identity
// status has first answered (at launch, from a push) waits for it: the
// route is opened again once the status says approved, and only a status
// that says otherwise (or cannot be had) brings the alert.
class PXMKycInterceptor : public PXMRouterInterceptor {
public:
    static constexpr int64_t kStatusApproved = 3;

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

private:
    static void showVerifyAlert();
};
