#pragma once

#include "Util/Decimal.h"

#include <memory>
#include <string>
#include <string_view>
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

    // An amount as the sums count it: empty and non-numeric texts ("null",
    // "abc") count as 0, so that one bad value never turns a sum into NaN.
    static Decimal amountOf(std::string_view text);

private:
    struct Counted {
        std::string text;
        Decimal amount;
    };

    void sumAfresh(const PositionList& positions);

    std::vector<Counted> counted_;
    Decimal total_;
};
