#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of coupons under "/redpackage/": the session's coupon dot,
// the coupons pages and detail, claims, and the coupons of a new position.
class PXMCouponsNetwork : public PXMBaseNetwork {
public:
    // "GET" "/redpackage/canReceive", no parameters: {"canReceive": whether a
    // coupon waits to be claimed}.
    static Task getRedPackageCanReceive(Completion completion);
    // "GET" "/redpackage/openPosition" with the current account's "accountId":
    // the coupons usable on a new position, records of modelClass.
    static Task getOpenPositionRedpackageWithModelClass(const ModelClass& modelClass, Completion completion);
    // The list type of the available coupons; any other type is the archive.
    static constexpr int64_t kListAvailable = 0;
    // The path of a list type: "/redpackage/available" for type 0,
    // "/redpackage/archive" for any other.
    static const char* couponsPathForType(int64_t type);
    // "GET" the list of type with "pageNum" (from 1) and "pageSize": a page of
    // records of modelClass and whether another follows.
    static Task requestCouponsWithType(int64_t type, int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                       Completion completionBlock);
    // "GET" "/redpackage/detail" with "id": one record of modelClass.
    static Task getRedPackDetailWithId(const std::string& redPackageId, const ModelClass& modelClass,
                                       Completion completionBlock);
    // "POST" "/redpackage/get" with "id": code 200 means the coupon was claimed.
    static Task getRedPacketWithId(const std::string& redPackageId, Completion completion);
};
