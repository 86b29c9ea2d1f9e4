#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Trade/DTO/PXMTradeMarkDTO.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// A coupon the user may attach to a new position, as the coupon request for
// opening a position lists it: the id the order carries, the amount in the
// account currency, the name, the expiry and the mark that says what it does.
struct PXMCouponsForTradeDTO : PXMBaseDTO {
    std::string id;
    std::string rewardMoney;  // decimal text, USD
    std::string name;
    double expireTime = 0;  // milliseconds since 1970
    nlohmann::ordered_json mark;
    std::optional<PXMTradeMarkDTO> u_mark;  // the mark as a record; none without one

    // A coupon the order can carry: one with an id and an amount.
    bool isUsable() const { return !id.empty() && !rewardMoney.empty(); }

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};
