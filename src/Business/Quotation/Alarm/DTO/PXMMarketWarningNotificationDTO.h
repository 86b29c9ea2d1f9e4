#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// A price alert that fired, as its push carries it: the symbol, the bid and
// ask when it fired, and the condition that was met. Prices are decimal texts.
struct PXMMarketWarningNotificationDTO : PXMBaseDTO {
    std::optional<std::string> symbolCode;
    std::optional<std::string> bidPrice;
    std::optional<std::string> askPrice;
    std::optional<std::string> direction;
    std::optional<std::string> compareOperator;
    std::optional<std::string> price;
    std::optional<int64_t> time;  // milliseconds since 1970

    void describeFields(Fields& fields) override;
};
