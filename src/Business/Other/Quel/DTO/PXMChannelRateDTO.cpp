#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"

void PXMChannelRateDTO::describeFields(Fields& fields) {
    fields("currency", currency);
    fields("rate", rate);
    fields("digits", digits);
}
