#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <string>

// One live quote of the feed. Prices stay the decimal texts the broker sent,
// so that no binary rounding ever reaches a price. Listeners read it and keep
// copies of what they need.
struct PXMLatestMarketDTO : PXMBaseDTO {
    std::string s;  // symbol code
    double t = 0;   // quote time, milliseconds since 1970 UTC
    std::string a;  // ask, decimal text
    std::string b;  // bid, decimal text

    void describeFields(Fields& fields) override;
};
