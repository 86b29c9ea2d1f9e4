/*
 * Works out from its arguments alone which VIP notice or expiry warning is due; reading and
 * storing what was told is left to the caller.
 */
#include "Business/User/VC/PXMUserNoticeRules.h"

#include <algorithm>

std::optional<PXMUserNoticeRules::VipNotice> PXMUserNoticeRules::vipNotice(bool toldVip, int64_t toldTrial,
                                                                          const PXMUserDTO& user, double now) {
    const bool trialRunning = user.trial && user.trialEndTime > now;
    if (toldVip) {
        // An ended VIP state is told only when no trial is running either.
        if (user.vip || trialRunning) return std::nullopt;
        return VipNotice{"Vip_False_Tip", std::nullopt};
    }
    if (!user.vip) return std::nullopt;
    if (!user.trial) return VipNotice{"Vip_True_Tip", std::nullopt};
    if (user.trialEndTime - now > kTrialLastDaySeconds) {
        if (toldTrial == 1) return std::nullopt;
        return VipNotice{"Vip_Trial_True_Tip", 1};
    }
    if (toldTrial == 2) return std::nullopt;
    return VipNotice{"Vip_Trial_Will_Expired", 2};
}

std::optional<int> PXMUserNoticeRules::expiryWarningDays(const std::optional<PXMMetaTraderAccountModel>& liveAccount,
                                                         bool warned) {
    if (!liveAccount || liveAccount->underReview || liveAccount->accountId.empty()) return std::nullopt;
    if (liveAccount->expired || warned) return std::nullopt;
    const int64_t left = liveAccount->timeLeftBeforeExpire;
    if (left == 0 || left > kWarnWithinMilliseconds) return std::nullopt;
    // Division drops the part day and the 1 puts it back: 36 hours are 129,600,000 ms, which gives
    // 1 + 1 = 2. The lower bound keeps a negative remainder from giving 0 or less.
    return std::max<int64_t>(1, left / kDayMilliseconds + 1);
}
