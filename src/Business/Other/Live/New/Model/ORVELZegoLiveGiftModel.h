#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The look of a gift's full-screen animation: the opacity of a black
// backdrop behind it, a decimal text; absent means no backdrop.
struct ORVELZegoLiveGiftStyleModel : PXMBaseDTO {
    std::optional<std::string> blackTransparency;

    void describeFields(Fields& fields) override;
};

// One entry of the real-time room's gift catalogue.
struct ORVELZegoLiveGiftModel : PXMBaseDTO {
    int64_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> type;     // the key chat gift messages name the gift by
    std::optional<std::string> amount;   // decimal text
    std::optional<std::string> icon;     // address
    std::optional<std::string> fileUrl;  // address of the animation file
    bool animation = false;
    int64_t displayTime = 0;  // seconds a banner stays; a negative one counts 0
    std::optional<ORVELZegoLiveGiftStyleModel> style;

    void describeFields(Fields& fields) override;
};
