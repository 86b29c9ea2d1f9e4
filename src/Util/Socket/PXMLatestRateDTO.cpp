/*
 * Names the JSON keys under which a rate's members arrive.
 */
#include "Util/Socket/PXMLatestRateDTO.h"

void PXMLatestRateDTO::describeFields(Fields& fields) {
    fields("c", c);
    fields("a", a);
    fields("b", b);
}
