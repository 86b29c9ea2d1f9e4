#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// A recorded playback of a past stream.
struct PXMLiveStreamPlaybackDTO : PXMBaseDTO {
    int64_t columnId = 0;
    std::optional<std::string> coverImage;
    int64_t id = 0;
    std::optional<std::string> liveTime;  // milliseconds since 1970 as decimal text
    int64_t pageviews = 0;
    std::optional<std::string> title;
    std::optional<std::string> videoUrl;  // not read: the playback room loads its own record

    void describeFields(Fields& fields) override;
};
