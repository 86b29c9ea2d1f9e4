#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The signed-in user's trading-bonus summary. bonus is the cash-back the
// user holds, a decimal text exactly as the server sends it.
struct PXMUserBonusDTO : PXMBaseDTO {
    std::optional<std::string> bonus;

    void describeFields(Fields& fields) override;
};
