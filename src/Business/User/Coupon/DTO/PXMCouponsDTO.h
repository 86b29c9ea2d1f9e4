#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// A coupon (the server's red package): a money voucher with an amount in
// USD, a kind of reward, a status that moves from waiting for a condition
// through claimable and claimed to used or expired, an expiry and the
// address its action leads to. The lists, the detail, the trade records
// and the invitation pages all read this one record.
//
// The status arrives as text; statusType() is its number (0 for a text not
// known, compared exactly), and every value derived from it is worked out
// on each read, so a record whose status is changed shows the new state.
struct PXMCouponsDTO : PXMBaseDTO {
    static constexpr int64_t kStatusInit = 1;
    static constexpr int64_t kStatusCanReceive = 2;
    static constexpr int64_t kStatusReceived = 3;
    static constexpr int64_t kStatusTimeout = 4;
    static constexpr int64_t kStatusIncomplete = 5;
    static constexpr int64_t kStatusLossProtectionCanReceive = 6;
    static constexpr int64_t kStatusToUse = 7;
    static constexpr int64_t kStatusUsed = 8;

    std::string redPackageId;  // "id" on the wire
    std::string name;
    std::string status;        // "RECEIVED", "LOSS_PROTECTION_CAN_RECEIVE" ...
    std::string rewardMoney;   // decimal text, USD
    std::string receiveType;   // "CASH_BONUS", "DEMO_ACCOUNT_BONUS", "CASH_BACK", "COUPON"
    std::string applicableUserType;
    std::string conditionDescribe;
    double expireTime = 0;     // milliseconds since 1970; 0: no expiry instant
    std::string expireDesc;    // shown instead when expireTime is 0
    double receiveTime = 0;    // 0: not claimed
    double useTime = 0;        // 0: not used
    std::string actionAddress;
    std::string actionType;
    std::string redPackageType;
    std::string receiveMoney;  // decimal text
    std::string markType;

    // The number of a status text; 0 for one not known.
    static int64_t statusTypeOf(const std::string& status);

    int64_t statusType() const { return statusTypeOf(status); }
    // Whether the coupon's button acts: to be earned, claimable or usable.
    bool u_isEnabled() const;
    // The button's localised title; "" for a status not known.
    std::string u_titleForStatus() const;
    bool u_isNewUser() const { return applicableUserType == "NEW_USER"; }
    // The localised kind of reward; "" for a kind not known.
    std::string u_receiveTypeDesc() const;
    bool isRecharge() const { return actionType == "RECHARGE"; }
    // The rules as shown: every backslash followed by "n" made a line break.
    std::string u_conditionText() const;
    // Whether the button claims the coupon (rather than opening its address).
    bool isClaimable() const;
    // Whether the button opens the coupon's action address.
    bool opensAction() const;

    void describeFields(Fields& fields) override;
};
