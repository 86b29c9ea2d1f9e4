/*
 * Binds the bonus amounts and step flags to keys spelled like the members. The amounts are
 * optional strings, so a missing amount can be told from "0"; the flags are plain booleans that
 * start out false.
 */
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"

void PXMWelcomeBonusInfoModel::describeFields(Fields& fields) {
    fields("totalWelcomeBonus", totalWelcomeBonus);
    fields("openAccountCashBonus", openAccountCashBonus);
    fields("openAccountCashBack", openAccountCashBack);
    fields("kycCashBonus", kycCashBonus);
    fields("firstDepositMaxCashBonus", firstDepositMaxCashBonus);
    fields("limitedTimeDepositMaxCashBonus", limitedTimeDepositMaxCashBonus);
    fields("limitedTimeDepositLeftCashBonus", limitedTimeDepositLeftCashBonus);
    fields("lossMoneyCashBonus", lossMoneyCashBonus);
    fields("demoBonus", demoBonus);
    fields("openLiveAccount", openLiveAccount);
    fields("kyc", kyc);
    fields("finishFirstDeposit", finishFirstDeposit);
    fields("liveOpenPosition", liveOpenPosition);
}
