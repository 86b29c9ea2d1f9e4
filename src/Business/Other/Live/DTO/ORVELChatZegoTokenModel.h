#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The real-time room's login answer: who the room knows the user as, and
// the room token the server issued.
struct ORVELChatZegoTokenModel : PXMBaseDTO {
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    std::optional<std::string> zegoToken;

    void describeFields(Fields& fields) override;
};
