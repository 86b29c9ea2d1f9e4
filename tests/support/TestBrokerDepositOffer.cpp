#include "support/TestBrokerDepositOffer.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerUsers.h"
#include "support/TestBrokerWithdrawal.h"

#include "core/Clock.h"
#include "core/RunLoop.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

Json depositOfferChannel(int64_t id) {
    for (const auto& channel : TestBrokerDeposit::channels()) {
        if (channel["id"].get<int64_t>() == id) return channel;
    }
    return Json::object();
}

Json depositOfferTier(int64_t id, const char* money, const char* cashBonus, const char* percent) {
    return {{"id", id}, {"money", money}, {"cashBonus", cashBonus}, {"choose", id == 1}, {"cashPercent", percent}};
}

}  // namespace

void TestBrokerDepositOffer::reset() {
    limitedTime_ = false;
    startedMs_.reset();
}

void TestBrokerDepositOffer::serve(TestBroker& broker) {
    broker.on("GET", "/activity/deposit/info", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        if (!limitedTime_ && userId == TestBrokerUsers::kSampleUserId) {
            return TestBroker::envelope(kCodeNoOffer, "No deposit offer for this account");
        }
        return TestBroker::envelope(200, "success", offer(broker));
    });
}

void TestBrokerDepositOffer::scriptFirstDepositUser(TestBroker& broker) {
    broker.users().addUser(kFirstDepositUserId, "Fay First", kFirstDepositEmail, TestBrokerUsers::kSamplePassword);
    TestBrokerTrading::Account live;
    live.accountId = std::string("L-") + kFirstDepositUserId;
    live.accountType = "LIVE";
    live.mtId = std::string("51") + kFirstDepositUserId;
    live.groupId = "live-std";
    live.password = std::string("Live#") + kFirstDepositUserId;
    live.balance = "0";
    broker.trading().user(kFirstDepositUserId) = {{live},
                                                  "APPROVED",
                                                  "0",
                                                  "",
                                                  {{"documentNo", "FD123456"},
                                                   {"documentType", "PASSPORT"},
                                                   {"email", kFirstDepositEmail},
                                                   {"mobile", ""},
                                                   {"name", "Fay First"},
                                                   {"underReview", false}}};
    broker.withdrawal().setNoDeposit(kFirstDepositUserId, true);
}

Json TestBrokerDepositOffer::offer(const TestBroker& broker) {
    const int64_t now = core::RunLoop::main().clock().monotonicMs();
    if (!startedMs_) startedMs_ = now;
    Json card = depositOfferChannel(TestBrokerDeposit::kCardChannel);
    card["icon"] = broker.url("/static/menu-deposit.png");
    Json local = depositOfferChannel(TestBrokerDeposit::kWebPayChannel);
    local["name"] = "Local bank transfer";
    local["icon"] = broker.url("/static/menu-copy.png");
    local.erase("rewardCashbonus");
    local.erase("cashbonusDeadline");
    local["amountList"] = {{"amount", Json::array({75000, 150000, 750000})},
                           {"amountInUSD", Json::array({50, 100, 500})},
                           {"currency", "NGN"},
                           {"currencySymbol", "\u20a6"},
                           {"customAmountDisable", true}};
    Json crypto = depositOfferChannel(TestBrokerDeposit::kCryptoChannel);
    crypto["icon"] = broker.url("/static/menu-coupon.png");
    crypto["rewardCashbonus"] = "1";
    Json offer = {
        {"bonusTag", limitedTime_ ? "Limited-time bonus" : "First deposit bonus"},
        {"cashbackFactor", "0.05"},
        {"description", limitedTime_ ? "Earn up to #{bonusCap} in cash bonus this week"
                                     : "Get up to #{bonusCap} in cash bonus on your first deposit"},
        {"rule", Json::array({"One offer per customer.", "The cash bonus is credited within 24 hours of the deposit.",
                              "Withdrawing before trading 1 lot per 10 USD of bonus forfeits the bonus."})},
        {"title", limitedTime_ ? "Limited-time deposit offer" : "First deposit offer"},
        {"firstDeposit", !limitedTime_},
        {"depositBonus", Json::array({depositOfferTier(1, "100", "10", "10"), depositOfferTier(2, "500", "60", "12"),
                                      depositOfferTier(3, "1000", "150", "15")})},
        {"depositHistory", Json::array({{{"icon", broker.url("/static/menu-help.png")}, {"money", "500"},
                                         {"name", "Ana"}, {"time", "3"}},
                                        {{"icon", ""}, {"money", "1000"}, {"name", "Kofi"}, {"time", "12"}}})},
        {"payMethod", Json::array({card, local, crypto})}};
    if (limitedTime_) {
        offer["limitedTimeActivityInfo"] = {{"acquiredCashBonus", "70"},
                                            {"cashBonusLimit", "100"},
                                            {"startTime", "2026-12-14 00:00:00"},
                                            {"endTime", "2026-12-21 00:00:00"}};
    } else {
        const int64_t left = std::max<int64_t>(0, kExtraCashbackMs - (now - *startedMs_));
        offer["firstDepositActivityInfo"] = {{"extraCashbackRemainingTime", left}};
    }
    return offer;
}
