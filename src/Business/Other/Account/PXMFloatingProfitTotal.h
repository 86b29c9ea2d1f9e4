#pragma once

#include "Util/Decimal.h"

#include <memory>
#include <string>
#include <vector>

struct PXMMetaTraderPositionDTO;

// The floating profit of the open positions: the sum of their profit texts
// in list order, a text that is no number counting as 0. Every quote re-prices
// a few positions and asks for the sum again; only the texts that changed
// since the last sum are read again, and the sum moves by their difference.
// The amounts are exact decimals, so the running sum equals the sum worked
// out afresh; a list of another length is summed afresh.
class PXMFloatingProfitTotal {
public:
    using PositionList = std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>>;

    const Decimal& sumOf(const PositionList& positions);

private:
    struct Counted {
        std::string text;
        Decimal amount;
    };

    void sumAfresh(const PositionList& positions);

    std::vector<Counted> counted_;
    Decimal total_;
};
