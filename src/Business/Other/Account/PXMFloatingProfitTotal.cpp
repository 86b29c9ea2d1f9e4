#include "Business/Other/Account/PXMFloatingProfitTotal.h"

#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

const Decimal& PXMFloatingProfitTotal::sumOf(const PositionList& positions) {
    if (positions.size() != counted_.size()) {
        sumAfresh(positions);
        return total_;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Counted& counted = counted_[i];
        const std::string& text = positions[i]->profit;
        if (text == counted.text) continue;
        const Decimal amount = positions[i]->profitAmount();
        total_ = total_.subtract(counted.amount).add(amount);
        counted.text = text;
        counted.amount = amount;
    }
    // Beyond the decimal's range the sum is lost: the next texts start it afresh.
    if (total_.isNaN()) sumAfresh(positions);
    return total_;
}

void PXMFloatingProfitTotal::sumAfresh(const PositionList& positions) {
    counted_.clear();
    counted_.reserve(positions.size());
    total_ = Decimal();
    for (const auto& position : positions) {
        const Decimal amount = position->profitAmount();
        total_ = total_.add(amount);
        counted_.push_back({position->profit, amount});
    }
}
