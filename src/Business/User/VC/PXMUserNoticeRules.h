#pragma once

#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Business/User/DTO/PXMUserDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The rules of the Me tab's one-time notices, apart from the alerts that
// show them, so that each case reads as one line of a table.
//
// The VIP notice compares the refreshed record with what was last told to
// this user: the VIP state (YES after any VIP notice) and the trial notice
// (0 none, 1 the trial was announced, 2 its end was announced).
//
// The expiry warning concerns the live account only: a live account under
// review or already expired, or none at all, is never warned about, also
// while a demo account is the current one. It is given once per account
// id, from ten days (864,000,000 ms) before the end, with the days left
// rounded up (at least 1).
class PXMUserNoticeRules {
public:
    static constexpr double kTrialLastDaySeconds = 86'400;
    static constexpr int64_t kDayMilliseconds = 86'400'000;
    static constexpr int64_t kWarnWithinMilliseconds = 10 * kDayMilliseconds;

    // What the VIP notice says, and the trial notice to store with it.
    struct VipNotice {
        std::string key;
        std::optional<int64_t> trialNotice;
    };

    PXMUserNoticeRules() = delete;

    // The notice to show for user, given what was told before, at now
    // (seconds since 1970); nothing when there is nothing to tell.
    static std::optional<VipNotice> vipNotice(bool toldVip, int64_t toldTrial, const PXMUserDTO& user, double now);
    // The days to warn about for the live account; nothing when no warning is due
    // (warned tells whether this account was warned before).
    static std::optional<int> expiryWarningDays(const std::optional<PXMMetaTraderAccountModel>& liveAccount,
                                                bool warned);
};
