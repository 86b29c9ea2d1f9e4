#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One industry of the share categories; its code filters a symbol page.
struct PXMIndustryDTO : PXMBaseDTO {
    std::optional<std::string> industryCode;
    std::optional<std::string> industryName;

    void describeFields(Fields& fields) override;
};
