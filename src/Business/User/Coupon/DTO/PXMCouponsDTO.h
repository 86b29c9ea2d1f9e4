#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// A trading coupon as the trade records carry it: its identity, name and
// amount, what the user received from it and where it stands. The status
// arrives as text; statusType is its number, 0 for a text not known.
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
    std::string rewardMoney;   // decimal text
    std::string receiveMoney;  // decimal text
    std::string status;        // "RECEIVED", "LOSS_PROTECTION_CAN_RECEIVE" ...
    int64_t statusType = 0;

    // The number of a status text; 0 for one not known.
    static int64_t statusTypeOf(const std::string& status);

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};
