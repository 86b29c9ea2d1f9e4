#pragma once

#include <cstdint>

class TestBroker;

// The broker's coupons usable on a new position ("/redpackage/openPosition"):
// two loss-protection coupons with marks and expiry times on a live account,
// none on a demo account, 402 for a request without a signed-in user.
class TestBrokerCoupons {
public:
    static constexpr const char* kFirstCouponId = "RP-30001";
    static constexpr const char* kSecondCouponId = "RP-30002";
    // 2025-03-11 and 2025-03-22, 12:00 UTC.
    static constexpr int64_t kFirstExpireTime = 1741694400000;
    static constexpr int64_t kSecondExpireTime = 1742644800000;

    static void serve(TestBroker& broker);
};
