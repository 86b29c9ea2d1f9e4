#include "Business/Other/Quel/DTO/PXMActivityTopUpInfoDTO.h"

#include "Extension/NSString+Decimal.h"

std::optional<std::string> PXMActivityTopUpInfoDTO::u_maxCashBonus() const {
    std::optional<std::string> largest;
    for (const auto& tier : u_depositBonus) {
        const std::string reward = tier.cashReward.value_or("0");
        if (!largest || compareDecimalOrZero(reward, *largest) > 0) largest = reward;
    }
    return largest;
}

std::optional<std::string> PXMActivityTopUpInfoDTO::remainingCashBonus() const {
    if (firstDeposit || !limitedTimeActivityInfo || !limitedTimeActivityInfo->cashBonusLimit) return std::nullopt;
    const Decimal left = decimalOrZero(*limitedTimeActivityInfo->cashBonusLimit)
                             .subtract(decimalOrZero(limitedTimeActivityInfo->acquiredCashBonus.value_or("")));
    return left.isNegative() ? std::string("0") : left.toPlainString();
}

std::string PXMActivityTopUpInfoDTO::cashRewardOf(const PXMFirstTopUpNoviceRechargeDTO& tier) const {
    const std::string reward = tier.cashReward.value_or("0");
    if (firstDeposit) return reward;
    const std::string left = remainingCashBonus().value_or("0");
    return compareDecimalOrZero(reward, left) > 0 ? left : reward;
}

void PXMActivityTopUpInfoDTO::describeFields(Fields& fields) {
    fields("bonusTag", bonusTag);
    fields("cashbackFactor", cashbackFactor);
    fields("u_description", "description", u_description);
    fields("rule", rule);
    fields("title", title);
    fields("firstDeposit", firstDeposit);
    fields("firstDepositActivityInfo", firstDepositActivityInfo);
    fields("limitedTimeActivityInfo", limitedTimeActivityInfo);
    fields("u_depositBonus", "depositBonus", u_depositBonus);
    fields("u_depositHistory", "depositHistory", u_depositHistory);
    fields("u_payMethod", "payMethod", u_payMethod);
}
