#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <string>

// One live exchange rate of the feed: the currency that positions' profit
// currencies are matched against, and its ask and bid as decimal texts.
struct PXMLatestRateDTO : PXMBaseDTO {
    std::string c;  // currency code
    std::string a;  // ask rate, decimal text
    std::string b;  // bid rate, decimal text

    void describeFields(Fields& fields) override;
};
