#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// An announced broadcast of a live column, which the user may subscribe to.
struct PXMLiveStreamBroadcastDTO : PXMBaseDTO {
    int64_t columnId = 0;                 // what a subscription names
    std::optional<std::string> coverImage;
    int64_t id = 0;                       // the live record
    std::optional<std::string> liveTime;  // scheduled start, milliseconds since 1970 as decimal text
    int64_t pageviews = 0;
    std::optional<std::string> title;
    int64_t subscribeNumber = 0;
    std::optional<std::string> status;
    bool subscribeFlag = false;

    void describeFields(Fields& fields) override;
};
