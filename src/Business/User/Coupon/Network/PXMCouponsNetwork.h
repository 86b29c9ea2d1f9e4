#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of coupons: the one behind the session's coupon dot and
// those of the quick order ticket.
class PXMCouponsNetwork : public PXMBaseNetwork {
public:
    // "GET" "/redpackage/canReceive", no parameters: {"canReceive": whether a
    // coupon waits to be claimed}.
    static Task getRedPackageCanReceive(Completion completion);
    // "GET" "/redpackage/openPosition" with the current account's "accountId":
    // the coupons usable on a new position, records of modelClass.
    static Task getOpenPositionRedpackageWithModelClass(const ModelClass& modelClass, Completion completion);
    // "POST" "/redpackage/get" with "id": code 200 means the coupon was claimed.
    static Task getRedPacketWithId(const std::string& redPackageId, Completion completion);
};
