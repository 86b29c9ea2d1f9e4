#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// A live room on air now, as the room list answers it.
struct PXMLiveStreamListDTO : PXMBaseDTO {
    nlohmann::ordered_json categoryList;  // as sent; not read
    std::optional<std::string> coverImage;
    int64_t id = 0;
    std::optional<std::string> liveTime;  // milliseconds since 1970, as decimal text
    int64_t pageviews = 0;
    std::optional<std::string> status;    // "NOTICE", "LIVING" or "END"
    int64_t subscribeFlag = 0;            // a number in this record
    std::optional<std::string> title;
    std::optional<std::string> liveTeacherAvatar;

    void describeFields(Fields& fields) override;
};
