#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// A country or region the user lives in.
struct PXMRegionDTO : PXMBaseDTO {
    std::optional<std::string> code;       // ISO country code in upper case, "JP"
    std::optional<std::string> desc;       // display name
    std::optional<std::string> phoneCode;  // international dialling code without "+", "81"

    void describeFields(Fields& fields) override;
    bool operator==(const PXMRegionDTO&) const = default;
};
