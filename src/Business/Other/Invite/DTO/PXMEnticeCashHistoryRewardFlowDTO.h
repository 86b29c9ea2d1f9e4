#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One reward payment of a month.
struct PXMEnticeCashHistoryRewardFlowDTO : PXMBaseDTO {
    double createTime = 0;  // ms since 1970
    std::optional<std::string> money;  // decimal text
    std::optional<std::string> receiveWay;  // "AUTO", else claimed by hand

    void describeFields(Fields& fields) override;
};
