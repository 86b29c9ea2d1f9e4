#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <vector>

// The user's open positions and pending orders on one symbol.
struct PXMSymbolHoldingAndPendingDTO : PXMBaseDTO {
    std::vector<PXMMetaTraderPositionDTO> holding;
    std::vector<PXMMetaTraderPendingDTO> pending;

    void describeFields(Fields& fields) override;
};
