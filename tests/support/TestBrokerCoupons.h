#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TestBroker;

// The broker's coupons.
//
// Usable on a new position ("/redpackage/openPosition"): two loss-protection
// coupons with marks and expiry times on a live account, none on a demo
// account, 402 for a request without a signed-in user; a coupon an order
// of the account used is offered no more.
//
// The coupons pages of each signed-in user, made on the user's first
// request: 25 available coupons ("/redpackage/available") and 8 archived
// ones ("/redpackage/archive"), 20 to a page by "pageNum". Among them every
// status, expiries 3 days, 26 hours and 30 seconds ahead, one without an
// expiry instant and a new-user coupon. "/redpackage/get" claims a
// claimable one (it turns "RECEIVED"; each claim is counted) and hands other
// ids to the trade records' coupons; "/redpackage/detail" answers one coupon.
class TestBrokerCoupons {
public:
    static constexpr const char* kFirstCouponId = "RP-30001";
    static constexpr const char* kSecondCouponId = "RP-30002";
    // 2025-03-11 and 2025-03-22, 12:00 UTC.
    static constexpr int64_t kFirstExpireTime = 1741694400000;
    static constexpr int64_t kSecondExpireTime = 1742644800000;

    static constexpr int kAvailableCount = 25;
    static constexpr int kArchiveCount = 8;
    // The first available coupon: claimable, 12.50 USD, 3 days to go.
    static constexpr const char* kClaimableCouponId = "CP-1001";
    static constexpr const char* kClaimableCouponName = "Welcome cash bonus";

    // The loss a coupon of the ticket covers; nothing for another id.
    static std::optional<std::string> tradeCouponReward(const std::string& couponId);

    void serve(TestBroker& broker);
    void reset() { wallets_.clear(); claims_.clear(); }

    // The claims of a coupon that the broker accepted.
    int claimsOf(const std::string& couponId) const;

private:
    struct Wallet {
        nlohmann::ordered_json available = nlohmann::ordered_json::array();
        nlohmann::ordered_json archive = nlohmann::ordered_json::array();
    };
    Wallet& wallet(const std::string& userId);
    nlohmann::ordered_json* coupon(const std::string& userId, const std::string& couponId);

    std::map<std::string, Wallet> wallets_;
    std::map<std::string, int> claims_;
};
