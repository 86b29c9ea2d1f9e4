#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One redemption of trading bonus: when (milliseconds since 1970), how much
// and the server's own display text of its state, shown as it came.
struct PXMUserBonusCashOutRecordDTO : PXMBaseDTO {
    std::optional<std::string> createTime;
    std::optional<std::string> id;
    std::optional<std::string> money;
    std::optional<std::string> status;

    std::string statusText() const { return status.value_or(""); }

    void describeFields(Fields& fields) override;
};
