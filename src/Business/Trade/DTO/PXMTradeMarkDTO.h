#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The mark the server puts on a position, a closed deal or a coupon, such as
// loss protection, with the explanation the protection icon opens.
struct PXMTradeMarkDTO : PXMBaseDTO {
    static constexpr const char* kLossProtection = "LOSS_PROTECTION";

    std::string markType;
    std::string markTitle;
    std::string markContent;

    bool isLossProtection() const { return markType == kLossProtection; }

    // The mark record of a mark as sent; nothing when none (or no object) came.
    static std::optional<PXMTradeMarkDTO> fromMark(const nlohmann::ordered_json& mark);

    void describeFields(Fields& fields) override;
};
