#include "Business/Other/Account/DTO/PXMMetaTraderDocumentTypeDTO.h"

void PXMMetaTraderDocumentTypeDTO::describeFields(Fields& fields) {
    fields("name", name);
    fields("type", type);
}
