/*
 * Names the JSON keys under which a quote's members arrive.
 */
#include "Util/Socket/PXMLatestMarketDTO.h"

void PXMLatestMarketDTO::describeFields(Fields& fields) {
    fields("s", s);
    fields("t", t);
    fields("a", a);
    fields("b", b);
}
