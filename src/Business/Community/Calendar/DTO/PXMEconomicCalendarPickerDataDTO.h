#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// One reminder option of an event: its shown title, the minutes before the
// event at which the reminder fires (0: at publication) and the type code
// the server takes as "remindType".
struct PXMEconomicCalendarPickerDataDTO : PXMBaseDTO {
    std::string title;
    int64_t timeOffset = 0;
    std::string type;

    void describeFields(Fields& fields) override;
};
