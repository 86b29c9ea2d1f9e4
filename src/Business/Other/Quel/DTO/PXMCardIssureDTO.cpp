#include "Business/Other/Quel/DTO/PXMCardIssureDTO.h"

void PXMCardIssureDTO::describeFields(Fields& fields) {
    fields("name", name);
    fields("value", value);
}
