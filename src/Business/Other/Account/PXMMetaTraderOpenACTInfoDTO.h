#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The personal data the broker holds for the user's live-account opening.
// The trading-account service loads it and holds the one copy screens read.
struct PXMMetaTraderOpenACTInfoDTO : PXMBaseDTO {
    std::optional<std::string> documentNo;
    // The code of the identity document's type.
    std::optional<std::string> documentType;
    // Absent or empty while no address is bound.
    std::optional<std::string> email;
    std::optional<std::string> mobile;
    std::optional<std::string> name;
    bool underReview = false;

    void describeFields(Fields& fields) override;
};
