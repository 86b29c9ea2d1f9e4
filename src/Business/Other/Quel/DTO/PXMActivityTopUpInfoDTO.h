#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpActivityInfoDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpHistoryDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "Business/Other/Quel/DTO/PXMLimitedTimeActivityInfoDTO.h"

#include <optional>
#include <string>
#include <vector>

// The user's current deposit offer: the first-deposit offer of a new
// customer (`firstDeposit`) or a limited-time one. It carries its texts, the
// cashback factor (0.05 is 5 % of the amount), the bonus tiers, the recent
// deposits of others and the ways to pay, each list in the server's order.
// Lists the server leaves out read as empty; a sub-object it leaves out is
// absent.
struct PXMActivityTopUpInfoDTO : PXMBaseDTO {
    std::optional<std::string> bonusTag;
    std::optional<std::string> cashbackFactor;
    std::optional<std::string> u_description;  // "description"; may hold "#{bonusCap}"
    std::vector<std::string> rule;
    std::optional<std::string> title;
    bool firstDeposit = false;
    std::optional<PXMFirstTopUpActivityInfoDTO> firstDepositActivityInfo;
    std::optional<PXMLimitedTimeActivityInfoDTO> limitedTimeActivityInfo;
    std::vector<PXMFirstTopUpNoviceRechargeDTO> u_depositBonus;  // "depositBonus"
    std::vector<PXMFirstTopUpHistoryDTO> u_depositHistory;       // "depositHistory"
    std::vector<PXMChannelDTO> u_payMethod;                      // "payMethod"

    // The largest cash bonus of the tiers, whatever order they came in;
    // nothing without tiers.
    std::optional<std::string> u_maxCashBonus() const;
    // What a limited-time offer still pays in all: its limit less what the
    // user has received, never below 0; nothing for a first-deposit offer,
    // nor for a limited-time one that names no limit.
    std::optional<std::string> remainingCashBonus() const;
    // The cash bonus a tier is worth under this offer: its reward, for a
    // limited-time offer no more than it still pays (0 when it names no limit).
    std::string cashRewardOf(const PXMFirstTopUpNoviceRechargeDTO& tier) const;

    void describeFields(Fields& fields) override;
};
