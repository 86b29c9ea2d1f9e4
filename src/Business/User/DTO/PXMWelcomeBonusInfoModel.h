#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The welcome bonus on offer to a new user, in steps, and the steps already
// done. Amounts are decimal strings as the server sends them: they are never
// turned into binary fractions here.
struct PXMWelcomeBonusInfoModel : PXMBaseDTO {
    std::optional<std::string> totalWelcomeBonus;
    std::optional<std::string> openAccountCashBonus;
    std::optional<std::string> openAccountCashBack;
    std::optional<std::string> kycCashBonus;
    std::optional<std::string> firstDepositMaxCashBonus;
    std::optional<std::string> limitedTimeDepositMaxCashBonus;
    std::optional<std::string> limitedTimeDepositLeftCashBonus;
    std::optional<std::string> lossMoneyCashBonus;
    std::optional<std::string> demoBonus;
    bool openLiveAccount = false;
    bool kyc = false;  // identity verification passed
    bool finishFirstDeposit = false;
    bool liveOpenPosition = false;

    void describeFields(Fields& fields) override;
};
