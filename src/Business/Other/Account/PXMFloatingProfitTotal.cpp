#include "Business/Other/Account/PXMFloatingProfitTotal.h"

#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

const Decimal& PXMFloatingProfitTotal::sumOf(const PositionList& positions) {
    if (positions.size() != counted_.size()) {
        sumAfresh(positions);
        return total_;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) recount(*positions[i], counted_[i]);
    // Beyond the decimal's range the sum is lost: the next texts start it afresh.
    if (total_.isNaN()) sumAfresh(positions);
    return total_;
}

const Decimal& PXMFloatingProfitTotal::sumOfChanged(const PositionList& positions,
                                                    const std::vector<std::size_t>& changed) {
    if (positions.size() != counted_.size()) {
        sumAfresh(positions);
        return total_;
    }
    for (const std::size_t i : changed) {
        if (i < positions.size()) recountValue(*positions[i], counted_[i]);
    }
    if (total_.isNaN()) sumAfresh(positions);
    return total_;
}

void PXMFloatingProfitTotal::recount(const PXMMetaTraderPositionDTO& position, Counted& counted) {
    const std::string& text = position.profit;
    if (counted.textKnown && text == counted.text) return;
    recountValue(position, counted);
    counted.text = text;
    counted.textKnown = true;
}

void PXMFloatingProfitTotal::recountValue(const PXMMetaTraderPositionDTO& position, Counted& counted) {
    const Decimal amount = position.profitAmount();
    total_ = total_.subtract(counted.amount).add(amount);
    counted.amount = amount;
    counted.textKnown = false;
}

void PXMFloatingProfitTotal::sumAfresh(const PositionList& positions) {
    counted_.clear();
    counted_.reserve(positions.size());
    total_ = Decimal();
    for (const auto& position : positions) {
        const Decimal amount = position->profitAmount();
        total_ = total_.add(amount);
        counted_.push_back({position->profit, true, amount});
    }
}
