/*
 * Maps the three fields of a reminder option to equally named keys.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarPickerDataDTO.h"

void PXMEconomicCalendarPickerDataDTO::describeFields(Fields& fields) {
    fields("title", title);
    fields("timeOffset", timeOffset);
    fields("type", type);
}
