#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"

void PXMMetaTraderPendingDTO::describeFields(Fields& fields) {
    fields("orderId", orderId);
    fields("symbol", symbol);
}
