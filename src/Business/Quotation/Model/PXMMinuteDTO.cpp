/*
 * Binds the JSON keys of one minute-line point to its members.
 */
#include "Business/Quotation/Model/PXMMinuteDTO.h"

void PXMMinuteDTO::describeFields(Fields& fields) {
    fields("c", c);
    fields("h", h);
    fields("l", l);
    fields("o", o);
    fields("t", t);
}
