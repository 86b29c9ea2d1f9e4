#pragma once

// The trading-account service holding open positions and the capital of an
// account, as after a load from the server: the quote benchmarks drive the
// service's own quote path over them.
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <string>
#include <utility>

// A balance of 100000.00 with a credit of 500 and the given margin.
inline void benchHoldAccount(const PXMMetaTraderACTManager::PositionList& positions, std::string margin) {
    PXMMetaTraderCapitalDTO capital;
    capital.balance = "100000.00";
    capital.creadit = "500";
    capital.margin = std::move(margin);
    PXMMetaTraderACTManagerTestAccess::setCapital(capital);
    PXMMetaTraderACTManagerTestAccess::setPositions(positions);
}
