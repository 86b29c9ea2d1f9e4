#pragma once

#include "Request/Manager/PXMNetworkRequestManager.h"

// The JSON transport: parameters of requests other than "GET" travel as a
// JSON body, and its shared instance times out after 15 seconds.
class PXMNetworkApplicationJsonManager : public PXMNetworkRequestManager {
public:
    static constexpr double kSharedTimeOutInterval = 15.0;

    // Its own instance, not the form transport's.
    static PXMNetworkApplicationJsonManager& sharedInstance();

    PXMNetworkApplicationJsonManager();
};
