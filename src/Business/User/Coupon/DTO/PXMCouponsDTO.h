#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// A trading coupon as the trade records carry it: what the user received
// from it and where it stands.
struct PXMCouponsDTO : PXMBaseDTO {
    static constexpr int64_t kStatusReceived = 3;

    std::string receiveMoney;  // decimal text
    int64_t statusType = 0;

    void describeFields(Fields& fields) override;
};
