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

    // Looks at every position of the list.
    const Decimal& sumOf(const PositionList& positions);
    // Looks only at the positions at these places of the list: for a list
    // summed before whose other positions kept their profit since (a quote
    // re-priced the positions of its symbol, no more). Their profit has
    // nearly always moved, so it is taken as a value without comparing
    // texts. Places beyond the list are passed over.
    const Decimal& sumOfChanged(const PositionList& positions, const std::vector<std::size_t>& changed);

private:
    struct Counted {
        // The text counted; compared by the next walk only while textKnown.
        std::string text;
        bool textKnown = false;
        Decimal amount;
    };

    void sumAfresh(const PositionList& positions);
    // Moves the sum to the position's profit when its text changed since it was counted.
    void recount(const PXMMetaTraderPositionDTO& position, Counted& counted);
    // Moves the sum to the position's profit, whatever its text.
    void recountValue(const PXMMetaTraderPositionDTO& position, Counted& counted);

    std::vector<Counted> counted_;
    Decimal total_;
};
