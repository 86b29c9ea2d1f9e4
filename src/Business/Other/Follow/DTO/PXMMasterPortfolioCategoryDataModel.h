#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One symbol category of a master's portfolio: its code and name, the
// winning and losing trades in it, and its share of all trades as a
// fraction of 1 in decimal text (0.2537 is 25.37 %).
struct PXMMasterPortfolioCategoryDataModel : PXMBaseDTO {
    std::optional<std::string> categoryCode;
    std::optional<std::string> categoryName;
    int64_t lossCount = 0;
    int64_t profitCount = 0;
    std::optional<std::string> ratio;

    // The name, a blank and the share in per cent with two decimals ("Forex 25.37%").
    std::string u_text() const;
    // The share as a number for drawing; nothing for a ratio that is no decimal or below zero.
    std::optional<double> ratioValue() const;
    // The winning share of the category's trades; 0.5 without trades.
    double winShare() const;

    void describeFields(Fields& fields) override;
};
