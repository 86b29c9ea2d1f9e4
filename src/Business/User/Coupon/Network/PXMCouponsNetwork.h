#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of coupons; so far the one behind the session's coupon dot.
class PXMCouponsNetwork : public PXMBaseNetwork {
public:
    // "GET" "/redpackage/canReceive", no parameters: {"canReceive": whether a
    // coupon waits to be claimed}.
    static Task getRedPackageCanReceive(Completion completion);
};
