/*
 * Two tables of cases call PXMUserNoticeRules directly with plain values, with no window and no
 * signed-in user. One gives what the user was last told plus the present VIP state, and expects a
 * notice key with the trial stage to store, or nothing. The other describes a live account and
 * expects the number of days to warn about, or nothing. Each row's name becomes part of its gtest
 * name, so names must differ within a table and hold only characters gtest accepts.
 */
#include "Business/User/VC/PXMUserNoticeRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A fixed clock passed into the rule, so the results do not depend on the day the tests run.
constexpr double kNow = 1'800'000'000;  // seconds since 1970
constexpr double kDay = 86'400;

struct VipCase {
    const char* name;
    bool toldVip;
    // Stage of the trial already announced: the rows use 0 for none, 1 for a running trial and 2
    // for its last day.
    int64_t toldTrial;
    bool vip;
    bool trial;
    double trialEndsIn;  // seconds after now
    // Empty when no notice is due; storedTrial is then not compared.
    std::optional<std::string> key;
    std::optional<int64_t> storedTrial;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// VipCase.
void PrintTo(const VipCase& c, std::ostream* out) { *out << c.name; }

class VipNoticeTest : public ::testing::TestWithParam<VipCase> {};

TEST_P(VipNoticeTest, TellsEachChangeOfTheVipStateOnce) {
    const VipCase& c = GetParam();
    PXMUserDTO user;
    user.vip = c.vip;
    user.trial = c.trial;
    user.trialEndTime = kNow + c.trialEndsIn;
    const auto notice = PXMUserNoticeRules::vipNotice(c.toldVip, c.toldTrial, user, kNow);
    // The assertion ends the test when only one side has a value, so *c.key below is read only
    // when it holds one.
    ASSERT_EQ(notice.has_value(), c.key.has_value());
    if (!notice) return;
    EXPECT_EQ(notice->key, *c.key);
    EXPECT_EQ(notice->trialNotice, c.storedTrial);
}

// The last day includes its boundary: 172,800 seconds left gives stage 1, exactly 86,400 gives
// stage 2, and so does a trial end that has passed while VIP is still on. A user already told of
// VIP gets no trial notice.
INSTANTIATE_TEST_SUITE_P(
    States, VipNoticeTest,
    ::testing::Values(VipCase{"becameVip", false, 0, true, false, 0, "Vip_True_Tip", std::nullopt},
                      VipCase{"stillVip", true, 0, true, false, 0, std::nullopt, std::nullopt},
                      VipCase{"trialWithTwoDaysLeft", false, 0, true, true, 2 * kDay, "Vip_Trial_True_Tip", 1},
                      VipCase{"trialAlreadyAnnounced", false, 1, true, true, 2 * kDay, std::nullopt, std::nullopt},
                      VipCase{"trialWithHalfADayLeft", false, 0, true, true, kDay / 2, "Vip_Trial_Will_Expired", 2},
                      VipCase{"trialEndingAlreadyAnnounced", false, 2, true, true, kDay / 2, std::nullopt,
                              std::nullopt},
                      VipCase{"trialOfExactlyADay", false, 1, true, true, kDay, "Vip_Trial_Will_Expired", 2},
                      VipCase{"trialPassedStillVip", false, 0, true, true, -kDay, "Vip_Trial_Will_Expired", 2},
                      VipCase{"toldVipLastDayOfTrial", true, 1, true, true, kDay / 2, std::nullopt, std::nullopt},
                      VipCase{"lostVip", true, 0, false, false, 0, "Vip_False_Tip", std::nullopt},
                      VipCase{"trialRunningWithVipNo", true, 1, false, true, 2 * kDay, std::nullopt, std::nullopt},
                      VipCase{"neverVip", false, 0, false, false, 0, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExpiryCase {
    const char* name;
    bool hasAccount;
    bool underReview;
    bool expired;
    bool warned;
    int64_t timeLeft;
    std::optional<int> days;
};

void PrintTo(const ExpiryCase& c, std::ostream* out) { *out << c.name; }

class ExpiryWarningTest : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(ExpiryWarningTest, WarnsAboutTheLiveAccountWithTheDaysRoundedUp) {
    const ExpiryCase& c = GetParam();
    // Stays empty for the row without an account, whose other fields then play no part.
    std::optional<PXMMetaTraderAccountModel> live;
    if (c.hasAccount) {
        live.emplace();
        live->accountId = "L-1";
        live->accountType = PXMMetaTraderAccountModel::kAccountTypeLive;
        live->underReview = c.underReview;
        live->expired = c.expired;
        live->timeLeftBeforeExpire = c.timeLeft;
    }
    EXPECT_EQ(PXMUserNoticeRules::expiryWarningDays(live, c.warned), c.days);
}

// Milliseconds, unlike kDay above, which is in seconds.
constexpr int64_t kDayMs = 86'400'000;

// The expected count is the whole days left plus one: 302,400,000 ms is 3.5 days and gives 4, and
// exactly ten days gives 11. Ten days is also the inclusive limit, as one millisecond more gives
// no warning. Zero means the time is unknown, while -5 still warns with 1.
INSTANTIATE_TEST_SUITE_P(
    Accounts, ExpiryWarningTest,
    ::testing::Values(ExpiryCase{"threeAndAHalfDays", true, false, false, false, kDayMs * 7 / 2, 4},
                      ExpiryCase{"tenDaysExactly", true, false, false, false, 864'000'000, 11},
                      ExpiryCase{"oneMillisecondMore", true, false, false, false, 864'000'001, std::nullopt},
                      ExpiryCase{"oneMillisecond", true, false, false, false, 1, 1},
                      ExpiryCase{"negative", true, false, false, false, -5, 1},
                      ExpiryCase{"noTimeLeftKnown", true, false, false, false, 0, std::nullopt},
                      ExpiryCase{"alreadyWarned", true, false, false, true, kDayMs, std::nullopt},
                      ExpiryCase{"alreadyExpired", true, false, true, false, kDayMs, std::nullopt},
                      // A live account in review is no usable account: a current demo
                      // account's time left is never taken for it.
                      ExpiryCase{"underReview", true, true, false, false, kDayMs, std::nullopt},
                      ExpiryCase{"noLiveAccount", false, false, false, false, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
