#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One server-placed banner: its picture and the link a tap opens.
struct PXMBannerDTO : PXMBaseDTO {
    std::optional<std::string> img;
    std::optional<std::string> link;

    void describeFields(Fields& fields) override;
};
