/*
 * Names the JSON key of each personal field; a member left out is not mapped.
 */
#include "Business/Other/Account/PXMMetaTraderOpenACTInfoDTO.h"

void PXMMetaTraderOpenACTInfoDTO::describeFields(Fields& fields) {
    fields("documentNo", documentNo);
    fields("documentType", documentType);
    fields("email", email);
    fields("mobile", mobile);
    fields("name", name);
    fields("underReview", underReview);
}
