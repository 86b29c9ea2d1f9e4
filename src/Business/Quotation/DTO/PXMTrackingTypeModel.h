#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One page of the tracking pager: its localised title and its tracking type;
// the first page starts selected.
struct PXMTrackingTypeModel : PXMBaseDTO {
    std::optional<std::string> title;
    std::optional<std::string> type;
    bool isSelected = false;

    void describeFields(Fields& fields) override;
};
