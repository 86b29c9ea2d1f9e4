#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One closed trade the broker publishes to everybody: who, what, at which
// prices, when, and the profit. Amounts and prices are decimal texts;
// closeTime is milliseconds since 1970 as text.
struct PXMProfitPostDTO : PXMBaseDTO {
    std::optional<std::string> nickname;
    std::optional<std::string> profilePhoto;
    std::optional<std::string> symbol;
    std::optional<std::string> openDirection;
    std::optional<std::string> volume;
    std::optional<std::string> openPrice;
    std::optional<std::string> closePrice;
    std::optional<std::string> closeTime;
    std::optional<std::string> profit;

    // A buy exactly when the side reads "BUY"; anything else is a sell.
    bool isBuy() const { return openDirection == "BUY"; }
    // The profit as dollars with its sign: "+$12.50", "-$3.20", "--" without one.
    std::string u_profitText() const;
    // Side, symbol and lots: "Buy XAUUSD 0.1 Lots" (missing parts left empty).
    std::string u_dealText() const;

    void describeFields(Fields& fields) override;
};
