#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The exchange rate of one deposit channel.
struct PXMChannelRateDTO : PXMBaseDTO {
    std::optional<std::string> currency;  // the local currency; "USD": no conversion is shown
    std::optional<std::string> rate;      // local units per US dollar
    int64_t digits = 0;                   // decimal places of a converted amount

    void describeFields(Fields& fields) override;
};
