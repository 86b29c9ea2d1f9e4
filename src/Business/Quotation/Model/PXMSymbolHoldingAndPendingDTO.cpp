/*
 * Binds the two lists of a holdings answer to their members.
 */
#include "Business/Quotation/Model/PXMSymbolHoldingAndPendingDTO.h"

void PXMSymbolHoldingAndPendingDTO::describeFields(Fields& fields) {
    fields("holding", holding);
    fields("pending", pending);
}
