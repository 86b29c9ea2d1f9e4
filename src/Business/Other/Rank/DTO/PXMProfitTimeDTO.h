#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One day the daily profit ranking offers: how many days back it lies,
// handed back unchanged to ask for its ranking, and its label as the server
// writes it.
struct PXMProfitTimeDTO : PXMBaseDTO {
    int64_t daysAgo = 0;
    std::optional<std::string> time;

    void describeFields(Fields& fields) override;
};
