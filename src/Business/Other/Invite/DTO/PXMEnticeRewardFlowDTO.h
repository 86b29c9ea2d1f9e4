#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/text/AttributedString.h"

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

    // The carousel's line, made anew on each read: the nickname and the
    // masked phone run together, a space, then "+" and the money text, the
    // amount in gold in the number font.
    ui::AttributedString u_attr() const;

    void describeFields(Fields& fields) override;
};
