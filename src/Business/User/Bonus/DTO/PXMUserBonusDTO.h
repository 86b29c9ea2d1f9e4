#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The signed-in user's trading-bonus summary: amounts and counts as decimal
// texts, exactly as the server sends them. A text is read as a number only
// through the decimal helpers, a missing or non-numeric text counting as 0.
struct PXMUserBonusDTO : PXMBaseDTO {
    std::optional<std::string> bonus;               // held, available
    std::optional<std::string> withdrawBonus;       // already received
    std::optional<std::string> convertibleBonus;    // redeemable now
    std::optional<std::string> exchangeRestCount;   // redemptions left
    std::optional<std::string> myBonus;             // earned by the user's own trading
    std::optional<std::string> cumulativeHandMonth; // lots traded this month
    std::optional<std::string> stageMoney;          // the stage amount of the own-bonus alert
    std::optional<std::string> friendBonus;         // contributed by friends' help
    std::optional<std::string> friendCount;         // helping friends

    // Whether a redemption can be asked for: both the redeemable amount and
    // the redemptions left are decimals above 0 ("0.00", "abc" and a missing
    // text are not).
    bool canRedeem() const;

    void describeFields(Fields& fields) override;
};
