/*
 * Extends the closed deal's decoding with the detail fields. The coupon and the margin are
 * prepared here, and the base class then finishes the fields it declares.
 */
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"

void PXMMetaTraderClosePositionDetailDTO::describeFields(Fields& fields) {
    PXMMetaTraderClosePositionDTO::describeFields(fields);
    fields("closeReason", closeReason);
    fields("orderId", orderId);
    fields("margin", margin);
    fields("bindRedpackage", bindRedpackage);
}

void PXMMetaTraderClosePositionDetailDTO::didFinishDecoding() {
    u_bindRedpackage = modelWithJSON<PXMCouponsDTO>(bindRedpackage);
    margin = tradeDecimalText(margin);
    // Without this call the inherited prices would stay as sent and u_mark would stay empty.
    PXMMetaTraderClosePositionDTO::didFinishDecoding();
}
