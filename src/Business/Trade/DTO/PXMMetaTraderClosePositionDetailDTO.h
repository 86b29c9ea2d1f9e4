#pragma once

#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// A closed deal as its detail request sends it: the closed-deal fields, how
// it was closed in words, its order, margin and the coupon used with it.
struct PXMMetaTraderClosePositionDetailDTO : PXMMetaTraderClosePositionDTO {
    std::string closeReason;
    int64_t orderId = 0;
    std::string margin;
    nlohmann::ordered_json bindRedpackage;
    std::optional<PXMCouponsDTO> u_bindRedpackage;  // none without a coupon

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};
