#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The capital of the current trading account: decimal texts in the account's
// currency, never binary fractions. Balance, credit and margin are the
// server's; equity, free margin, floating profit and margin level are worked
// out again by the trading-account service on every quote.
struct PXMMetaTraderCapitalDTO : PXMBaseDTO {
    std::optional<std::string> balance;
    // Credit granted by the broker (the server's own spelling).
    std::optional<std::string> creadit;
    std::optional<std::string> equity;
    std::optional<std::string> floatProfitLoss;
    std::optional<std::string> freeMargin;
    std::optional<std::string> margin;
    // Percent, two decimals; "0" while no margin is in use.
    std::optional<std::string> marginLevel;
    std::optional<std::string> cashBonusBalance;
    std::optional<std::string> cashBonusDescContent;
    // The bonus rules are offered only when this text is not empty.
    std::optional<std::string> cashBonusUseRuleTips;

    void describeFields(Fields& fields) override;
};
