/*
 * Registers four users with the broker's user store and gives each one account in its trading
 * state, under the same id in both. Each account comes from meUsersAccount with its defaults, and
 * script then changes only what sets that user apart.
 */
#include "support/TestBrokerMeUsers.h"

#include "support/TestBroker.h"

#include <cstdint>
#include <string>

namespace {

constexpr int64_t kMeUsersDayMs = 86'400'000;
constexpr const char* kMeUsersTrustedTag = "trusted";

// Every field set here depends on live: 40002's live account is L-40002 with mtId 5140002, while
// 40003's demo account is D-40003 with mtId 5240003, can be reset and has 14 days left.
TestBrokerTrading::Account meUsersAccount(const std::string& userId, bool live) {
    TestBrokerTrading::Account account;
    account.accountId = (live ? "L-" : "D-") + userId;
    account.accountType = live ? "LIVE" : "DEMO";
    account.mtId = (live ? "51" : "52") + userId;
    account.groupId = live ? "live-std" : "demo-std";
    account.password = (live ? "Live#" : "Demo#") + userId;
    account.balance = live ? "2500" : "10000";
    account.canReset = !live;
    account.timeLeftBeforeExpire = live ? 0 : 14 * kMeUsersDayMs;
    return account;
}

}  // namespace

void TestBrokerMeUsers::script(TestBroker& broker) {
    auto& users = broker.users();
    auto& trading = broker.trading();
    users.addUser("40002", "Vera Vip", kVipEmail, TestBrokerUsers::kSamplePassword);
    users.addUser("40003", "Tim Trial", kTrialDaysEmail, TestBrokerUsers::kSamplePassword);
    users.addUser("40004", "Tess Trial", kTrialHoursEmail, TestBrokerUsers::kSamplePassword);
    users.addUser("40005", "Fay Five", kLiveFiveDaysEmail, TestBrokerUsers::kSamplePassword);

    auto vipLive = meUsersAccount("40002", true);
    vipLive.tag = kMeUsersTrustedTag;
    trading.user("40002") = {{vipLive}, "APPROVED", "0", "", {}};
    users.setVip("40002", {true, false, 0});

    trading.user("40003") = {{meUsersAccount("40003", false)}, "", "0", "", {}};
    users.setVip("40003", {true, true, 2 * kMeUsersDayMs});
    trading.user("40004") = {{meUsersAccount("40004", false)}, "", "0", "", {}};
    // Half a day is 43,200,000 ms, so less than one whole day remains.
    users.setVip("40004", {true, true, kMeUsersDayMs / 2});

    // The 0 a live account starts with is replaced below by five days less one hour, 428,400,000
    // ms.
    auto expiring = meUsersAccount("40005", true);
    expiring.tag = kMeUsersTrustedTag;
    // Counted in started days: just under five shows as five.
    expiring.timeLeftBeforeExpire = 5 * kMeUsersDayMs - kMeUsersDayMs / 24;
    trading.user("40005") = {{expiring}, "APPROVED", "0", "", {}};
}
