/*
 * Turns the heat level into a share and adds three fields to those the base symbol lists.
 */
#include "Business/Home/DTO/PXMHotTradeSymbolDTO.h"

#include <algorithm>

double PXMHotTradeSymbolDTO::heatScore() const {
    // Clamping comes first, so -1 gives 0 and 7 gives 1; the cast keeps 2 of 3 from becoming 0 by
    // integer division.
    return static_cast<double>(std::clamp<int64_t>(hotLevel, 0, kMaxHotLevel)) / kMaxHotLevel;
}

void PXMHotTradeSymbolDTO::describeFields(Fields& fields) {
    PXMSymbolDTO::describeFields(fields);
    fields("hotLevel", hotLevel);
    fields("buy", buy);
    fields("sell", sell);
}
