#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One news item of the broker's feed; every key is the field's name. A
// thumbnail makes its row an image row; the first row shows the banner
// in place of it when there is one.
struct PXMHeadlinesDTO : PXMBaseDTO {
    int64_t id = 0;
    std::optional<std::string> jumpURL;
    int64_t pageviews = 0;
    std::optional<std::string> source;
    int64_t support = 0;
    bool supportFlag = false;
    std::optional<std::string> thumbnail;
    std::optional<std::string> bannerImg;
    // Milliseconds since 1970.
    double time = 0;
    std::optional<std::string> title;

    bool hasThumbnail() const { return thumbnail && !thumbnail->empty(); }

    void describeFields(Fields& fields) override;
};
