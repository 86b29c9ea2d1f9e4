/*
 * Binds the JSON keys of one specification row to its members.
 */
#include "Business/Quotation/Model/PXMSymbolInfoItem.h"

void PXMSymbolInfoItem::describeFields(Fields& fields) {
    fields("key", key);
    fields("value", value);
    fields("footer", footer);
    fields("help", help);
}
