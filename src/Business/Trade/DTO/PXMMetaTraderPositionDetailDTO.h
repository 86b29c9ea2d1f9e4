#pragma once

#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <string>

// One open position as its detail request sends it: the position with the
// reason it was opened. Decoded and re-priced like any position.
struct PXMMetaTraderPositionDetailDTO : PXMMetaTraderPositionDTO {
    std::string openReason;

    void describeFields(Fields& fields) override;
};
