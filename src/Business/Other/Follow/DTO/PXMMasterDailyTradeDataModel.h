#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One day of a master's results in the period: the profit in US dollars and
// the profit rate as a fraction of 1 (0.05 is 5 %), both decimal texts, and
// the day in milliseconds since 1970.
struct PXMMasterDailyTradeDataModel : PXMBaseDTO {
    std::optional<std::string> profit;
    std::optional<std::string> profitPercent;
    std::optional<double> time;

    // Whether the point can be drawn: a day and decimal figures.
    bool isUsable() const;

    void describeFields(Fields& fields) override;
};
