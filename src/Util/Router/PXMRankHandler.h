#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// The leaderboard's route: signed in, pushes the leaderboard on the host
// screen's stack, on its master tab when the query has "type=master";
// signed out, opens sign-in instead.
class PXMRankHandler : public PXMRouterHandler {
public:
    static constexpr int kMasterTab = 1;

    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
