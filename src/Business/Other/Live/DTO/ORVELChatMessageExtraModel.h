#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The extra part of a chat message: the gift a "GIFT" message carries, or
// the count of waiting co-host requests of a "MIC_COUNT" one.
struct ORVELChatMessageExtraModel : PXMBaseDTO {
    int64_t giftId = 0;
    int64_t giftCount = 0;
    std::optional<std::string> giftType;
    int64_t micCount = 0;

    // For log lines: the kind and counts only.
    std::string description() const;

    void describeFields(Fields& fields) override;
};
