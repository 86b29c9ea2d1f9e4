#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One server-driven menu entry: icon, name and the link a tap opens.
struct PXMCommonMenuDTO : PXMBaseDTO {
    std::optional<std::string> icon;
    std::optional<std::string> menuName;
    std::optional<std::string> link;

    void describeFields(Fields& fields) override;
};
