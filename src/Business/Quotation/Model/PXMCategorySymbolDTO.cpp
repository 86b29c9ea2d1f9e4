/*
 * Binds each JSON key of a symbol category to its member, nested symbols included.
 */
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"

void PXMCategorySymbolDTO::describeFields(Fields& fields) {
    fields("categoryCode", categoryCode);
    fields("categoryName", categoryName);
    fields("symbolList", symbolList);
    fields("selectFlag", selectFlag);
}
