#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One message type of the user, with how many of its messages are unread.
struct PXMCorrespondenceTypeDTO : PXMBaseDTO {
    std::optional<std::string> typeCode;  // sent as "type" to the list request
    std::optional<std::string> typeDesc;  // the row text and the list's title
    std::optional<std::string> icon;
    std::optional<std::string> latestMessageContent;
    int64_t unreadCount = 0;
    double time = 0;
    std::optional<std::string> switchStatus;

    void describeFields(Fields& fields) override;
};
