/*
 * Derives a label, a number for drawing and a winning share from the ratio text and the trade
 * counts.
 */
#include "Business/Other/Follow/DTO/PXMMasterPortfolioCategoryDataModel.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <algorithm>
#include <cmath>

std::string PXMMasterPortfolioCategoryDataModel::u_text() const {
    const std::optional<Decimal> share = plainDecimalValue(ratio.value_or(""));
    // The multiplication stays in decimal, so "0.2537" gives 25.37 without binary rounding; a
    // missing or unreadable ratio shows as 0.00.
    const std::string percent = share ? share->multiply(Decimal::hundred()).toFixedString(2) : "0.00";
    return categoryName.value_or("") + " " + percent + "%";
}

std::optional<double> PXMMasterPortfolioCategoryDataModel::ratioValue() const {
    if (!ratio || !plainDecimalValue(*ratio)) return std::nullopt;
    const double value = doubleValueOf(*ratio);
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

double PXMMasterPortfolioCategoryDataModel::winShare() const {
    // Counts below zero are raised to 0 first, which keeps the result between 0 and 1: 3 wins and
    // 1 loss give 0.75.
    const auto wins = static_cast<double>(std::max<int64_t>(0, profitCount));
    const double sum = wins + static_cast<double>(std::max<int64_t>(0, lossCount));
    return sum > 0 ? wins / sum : 0.5;
}

void PXMMasterPortfolioCategoryDataModel::describeFields(Fields& fields) {
    fields("categoryCode", categoryCode);
    fields("categoryName", categoryName);
    fields("lossCount", lossCount);
    fields("profitCount", profitCount);
    fields("ratio", ratio);
}
