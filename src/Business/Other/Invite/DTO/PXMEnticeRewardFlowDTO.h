#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One entry of the reward broadcast: who earned how much, and when.
struct PXMEnticeRewardFlowDTO : PXMBaseDTO {
    double createTime = 0;  // ms since 1970
    std::optional<std::string> mobile;  // shown masked
    std::optional<std::string> nickname;
    std::optional<std::string> money;  // decimal text
    std::optional<std::string> profilePhoto;

    void describeFields(Fields& fields) override;
};
