#include "Business/Other/Quel/DTO/PXMCardPrivacyInfoDTO.h"

void PXMCardPrivacyInfoDTO::describeFields(Fields& fields) {
    fields("firstName", firstName);
    fields("lastName", lastName);
    fields("expiryMonth", expiryMonth);
    fields("expiryYear", expiryYear);
    fields("cvv2", cvv2);
}
