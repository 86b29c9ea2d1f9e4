#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One watch-reward milestone of a live record: the minutes of watching it
// needs, its state ("UN_RECEIVE", "CAN_RECEIVE", "RECEIVED") and its cash
// back in dollars, as the server wrote it.
struct PXMLiveStreamRewardProgressListDTO : PXMBaseDTO {
    int64_t time = 0;
    std::optional<std::string> status;
    std::optional<std::string> rewardCashBack;

    void describeFields(Fields& fields) override;
};
