/*
 * Adds openReason to the base position's field list.
 */
#include "Business/Trade/DTO/PXMMetaTraderPositionDetailDTO.h"

void PXMMetaTraderPositionDetailDTO::describeFields(Fields& fields) {
    PXMMetaTraderPositionDTO::describeFields(fields);
    fields("openReason", openReason);
}
