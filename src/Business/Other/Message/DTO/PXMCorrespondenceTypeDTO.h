#pragma once

#include "Business/Base/PXMBaseDTO.h"

class PXMResponseResult;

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

    // The announcement count of the count request's answer: only a success
    // whose data is a text of decimal digits counts; anything else is 0.
    static int64_t noticeUnreadCountFromResponse(const PXMResponseResult& response);

    void describeFields(Fields& fields) override;
};
