#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The user's binding as an invitee: who invited them, for how long, and
// this month's volume in lots. No data arrives while the user has no inviter.
struct PXMEnticeBindInfoDTO : PXMBaseDTO {
    std::optional<std::string> nickname;
    std::optional<std::string> bindDays;  // whole days
    std::optional<std::string> monthVolume;  // lots, decimal text
    std::optional<std::string> cash;  // not shown

    void describeFields(Fields& fields) override;
};
