/*
 * Answers the deposit-offer request of a test broker and works out what that offer is worth for
 * one deposit. The request handler and promiseFor both build on terms(), so the figures a test
 * compares come from the same JSON the client receives; offer() only adds the countdown of the
 * extra cashback. The object keeps two pieces of state, the limited-time switch and the moment the
 * first offer went out, and reset() clears both. The scripted users live in the broker's users and
 * trading parts instead, and reset() does not touch them.
 */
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

// A deposit channel as the offer lists it, with its logo.
Json depositOfferChannel(const TestBroker& broker, int64_t id) {
    // Each channel is taken by value, so the icon set below stays out of the deposit side's own
    // list. An unknown id gives an empty object, which promiseFor passes over because it carries
    // no id.
    for (auto channel : TestBrokerDeposit::channels()) {
        if (channel["id"].get<int64_t>() != id) continue;
        channel["icon"] = broker.url(TestBrokerDeposit::logoOf(id));
        return channel;
    }
    return Json::object();
}

// Amounts go out as text, and promiseFor depends on that: its reader treats a JSON number as
// absent.
Json depositOfferTier(int64_t id, const char* money, const char* cashBonus, const char* percent) {
    return {{"id", id}, {"money", money}, {"cashBonus", cashBonus}, {"choose", id == 1}, {"cashPercent", percent}};
}

}  // namespace

void TestBrokerDepositOffer::reset() {
    limitedTime_ = false;
    startedMs_.reset();
}

void TestBrokerDepositOffer::serve(TestBroker& broker) {
    // The handler holds this object and the broker by reference, so both must outlive the
    // registration.
    broker.on("GET", "/activity/deposit/info", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        if (!limitedTime_ && broker.users().hasFirstDepositDone(userId)) {
            return TestBroker::envelope(kCodeNoOffer, "No deposit offer for this account");
        }
        return TestBroker::envelope(200, "success", offer(broker, limitedFor(userId)));
    });
}

void TestBrokerDepositOffer::scriptFirstDepositUser(TestBroker& broker) {
    scriptNewLiveUser(broker, kFirstDepositUserId, "Fay First", kFirstDepositEmail);
    scriptNewLiveUser(broker, kLimitedOfferUserId, "Lin Limited", kLimitedOfferEmail);
    scriptNewLiveUser(broker, kFirstDepositCardUserId, "Cara Card", kFirstDepositCardEmail);
    // front() relies on scriptNewLiveUser having just given this user exactly one account.
    TestBrokerTrading::Account& live = broker.trading().user(kFirstDepositCardUserId).accounts.front();
    live.balance = "500";
    live.positions.push_back(TestBrokerTrading::heldPosition(3000401, "EURUSD", "BUY", "0.01", "1.08000"));
}

// The account's ids derive from the user id, which keeps the scripted accounts apart: user 30001
// gets account L-30001 and mtId 5130001. The closing assignment replaces the user's whole trading
// state, so extras such as a position must be added after this call.
void TestBrokerDepositOffer::scriptNewLiveUser(TestBroker& broker, const std::string& userId, const std::string& name,
                                               const std::string& email) {
    broker.users().addUser(userId, name, email, TestBrokerUsers::kSamplePassword);
    TestBrokerTrading::Account live;
    live.accountId = "L-" + userId;
    live.accountType = "LIVE";
    live.mtId = "51" + userId;
    live.groupId = "live-std";
    live.password = "Live#" + userId;
    live.balance = "0";
    broker.trading().user(userId) = {{live},
                                     "APPROVED",
                                     "0",
                                     "",
                                     {{"documentNo", "FD123456"},
                                      {"documentType", "PASSPORT"},
                                      {"email", email},
                                      {"mobile", ""},
                                      {"name", name},
                                      {"underReview", false}}};
}

bool TestBrokerDepositOffer::limitedFor(const std::string& userId) const {
    return limitedTime_ || userId == kLimitedOfferUserId;
}

// Reads terms() and not offer(), so asking for a promise never starts the countdown. A first
// deposit of 500 through the USDT channel gives a cashback of 500 * 0.05 = 25 plus the channel's
// share, and a cash bonus of 60 from the tier plus 500 * 0.01 * 1 = 5.
std::optional<TestBrokerDepositOffer::Promise> TestBrokerDepositOffer::promiseFor(TestBroker& broker,
                                                                                  const std::string& userId,
                                                                                  const std::string& money,
                                                                                  int64_t channelId) const {
    using Amount = TestBrokerDecimal;
    const bool limited = limitedFor(userId);
    if (!limited && broker.users().hasFirstDepositDone(userId)) return std::nullopt;
    const Json offered = terms(broker, limited);
    const Amount amount = Amount::orZero(money);
    // A const JSON object must not be indexed by a key it lacks, hence the contains test. The
    // local transfer, whose rewardCashbonus is erased in terms(), takes the empty-text path.
    const auto text = [](const Json& object, const char* name) {
        return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
    };
    Promise promise{amount * Amount::orZero(text(offered, "cashbackFactor")), Amount()};
    // The last tier the amount reaches, in the offer's order.
    for (const Json& tier : offered["depositBonus"]) {
        // Stopping at the first tier out of reach needs the tiers in rising order of money. With
        // 750 the tiers of 100 and 500 are passed and 1000 ends the loop, leaving 60; below 100
        // the bonus stays zero while the cashback above still counts.
        if (amount < Amount::orZero(text(tier, "money"))) break;
        promise.cashBonus = Amount::orZero(text(tier, "cashBonus"));
    }
    // The cap binds the tier's bonus only. With 70 of 100 received, 30 are left, so a deposit of
    // 500 keeps 30 of its 60 and one of 100 keeps its full 10. The channel's reward is added
    // afterwards, on top of the capped amount.
    if (limited) {
        const Json& info = offered["limitedTimeActivityInfo"];
        const Amount left = Amount::orZero(text(info, "cashBonusLimit")) - Amount::orZero(text(info, "acquiredCashBonus"));
        if (left < promise.cashBonus) promise.cashBonus = left;
    }
    const Amount hundredth = Amount::orZero("0.01");
    for (const Json& method : offered["payMethod"]) {
        if (!method.contains("id") || method["id"] != channelId) continue;
        promise.cashback = promise.cashback + amount * hundredth * Amount::orZero(text(method, "rewardCashback"));
        promise.cashBonus = promise.cashBonus + amount * hundredth * Amount::orZero(text(method, "rewardCashbonus"));
    }
    return promise;
}

Json TestBrokerDepositOffer::offer(const TestBroker& broker, bool limitedTime) {
    const int64_t now = core::RunLoop::main().clock().monotonicMs();
    // One start time serves all users, and an offer of either kind sets it.
    if (!startedMs_) startedMs_ = now;
    Json offer = terms(broker, limitedTime);
    if (!limitedTime) {
        // After 30 seconds 60000 ms are left; from 90 seconds on the clamp holds the value at 0
        // instead of letting it go negative.
        const int64_t left = std::max<int64_t>(0, kExtraCashbackMs - (now - *startedMs_));
        offer["firstDepositActivityInfo"] = {{"extraCashbackRemainingTime", left}};
    }
    return offer;
}

Json TestBrokerDepositOffer::terms(const TestBroker& broker, bool limitedTime) {
    Json card = depositOfferChannel(broker, TestBrokerDeposit::kCardChannel);
    Json local = depositOfferChannel(broker, TestBrokerDeposit::kWebPayChannel);
    local["name"] = "Local bank transfer";
    local.erase("rewardCashbonus");
    local.erase("cashbonusDeadline");
    // The two lists pair up by position at 1500 NGN to the dollar: 75000 stands for 50, 150000 for
    // 100 and 750000 for 500. A change to one list needs the same change in the other.
    local["amountList"] = {{"amount", Json::array({75000, 150000, 750000})},
                           {"amountInUSD", Json::array({50, 100, 500})},
                           {"currency", "NGN"},
                           {"currencySymbol", "\u20a6"},
                           {"customAmountDisable", true}};
    Json crypto = depositOfferChannel(broker, TestBrokerDeposit::kCryptoChannel);
    crypto["rewardCashbonus"] = "1";
    // The #{bonusCap} mark in the description goes out as it stands; nothing here fills it in.
    Json offer = {
        {"bonusTag", limitedTime ? "Limited-time bonus" : "First deposit bonus"},
        {"cashbackFactor", "0.05"},
        {"description", limitedTime ? "Earn up to #{bonusCap} in cash bonus this week"
                                     : "Get up to #{bonusCap} in cash bonus on your first deposit"},
        {"rule", Json::array({"One offer per customer.", "The cash bonus is credited within 24 hours of the deposit.",
                              "Withdrawing before trading 1 lot per 10 USD of bonus forfeits the bonus."})},
        {"title", limitedTime ? "Limited-time deposit offer" : "First deposit offer"},
        {"firstDeposit", !limitedTime},
        {"depositBonus", Json::array({depositOfferTier(1, "100", "10", "10"), depositOfferTier(2, "500", "60", "12"),
                                      depositOfferTier(3, "1000", "150", "15")})},
        {"depositHistory", Json::array({{{"icon", broker.url("/static/menu-help.png")}, {"money", "500"},
                                         {"name", "Ana"}, {"time", "3"}},
                                        {{"icon", ""}, {"money", "1000"}, {"name", "Kofi"}, {"time", "12"}}})},
        {"payMethod", Json::array({card, local, crypto})}};
    if (limitedTime) {
        // promiseFor subtracts these two amounts to find what is left of the cap. The dates are
        // fixed text and are not compared with the clock here.
        offer["limitedTimeActivityInfo"] = {{"acquiredCashBonus", "70"},
                                            {"cashBonusLimit", "100"},
                                            {"startTime", "2026-12-14 00:00:00"},
                                            {"endTime", "2026-12-21 00:00:00"}};
    }
    return offer;
}
