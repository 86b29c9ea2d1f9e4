#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The live stream the home page points at: announced or on air, with its
// host's picture. Filled by property name.
struct PXMLiveIndexInfoDTO : PXMBaseDTO {
    // The status of a stream on air.
    static constexpr const char* kStatusLiving = "LIVING";

    std::optional<std::string> id;
    std::optional<std::string> liveTeacherAvatar;
    std::optional<std::string> status;

    void describeFields(Fields& fields) override;
};
