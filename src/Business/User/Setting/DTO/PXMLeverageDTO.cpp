#include "Business/User/Setting/DTO/PXMLeverageDTO.h"

// Binds both members to the field names used for them.
void PXMLeverageDTO::describeFields(Fields& fields) {
    fields("current", current);
    fields("proportion", proportion);
}
