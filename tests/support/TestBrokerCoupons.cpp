/*
 * Offers a fixed pair of coupons for new positions, less those the account has used, and a wallet
 * of sample coupons per user that can be listed, viewed and claimed. wallet() fills both lists on
 * the user's first request, with times counted from the run loop's clock. A claim finds the stored
 * entry through coupon(), books the reward on a trading account and marks the entry in place, so
 * later lists show it. Claims of ids the wallet lacks go to the handler registered earlier for the
 * same path.
 */
#include "support/TestBrokerCoupons.h"

#include "core/RunLoop.h"
#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"

#include <algorithm>
#include <array>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kCouponSecondMs = 1000;
constexpr int64_t kCouponHourMs = 3600 * kCouponSecondMs;
constexpr int64_t kCouponDayMs = 24 * kCouponHourMs;
constexpr int64_t kCouponPageSize = 20;

Json tradeCoupon(const char* id, const char* amount, const char* name, int64_t expireTime, const char* markTitle) {
    return Json{{"id", id},
                {"rewardMoney", amount},
                {"name", name},
                {"expireTime", expireTime},
                {"mark", {{"markType", "LOSS_PROTECTION"}, {"markTitle", markTitle},
                          {"markContent", "Covers the loss of this order up to the coupon's amount"}}}};
}

// The coupons a new position may use; the mark names its amount as money,
// in the account's currency.
struct TradeCoupon {
    const char* id;
    const char* amount;
    const char* name;
    int64_t expireTime;
    const char* markTitle;
};
// The mark title repeats the amount as fixed text, so a changed amount has to be changed in both
// places. tradeCouponReward() reads the amount from here as well.
constexpr TradeCoupon kTradeCoupons[] = {
    {TestBrokerCoupons::kFirstCouponId, "10.50", "Loss protection", TestBrokerCoupons::kFirstExpireTime,
     "Loss protection $10.50"},
    {TestBrokerCoupons::kSecondCouponId, "100", "Big loss protection", TestBrokerCoupons::kSecondExpireTime,
     "Loss protection $100.00"},
};

struct SampleCoupon {
    const char* name;
    const char* status;
    const char* amount;
    const char* receiveType;
    int64_t expiresInMs;  // 0: no expiry instant
    bool newUser;
};

// The available coupons' first rows; the rest repeat the statuses.
constexpr std::array<SampleCoupon, 9> kSampleCoupons{{
    {"Welcome cash bonus", "CAN_RECEIVE", "12.50", "CASH_BONUS", 3 * kCouponDayMs, false},
    {"Deposit reward", "INIT", "20", "CASH_BONUS", 26 * kCouponHourMs, false},
    {"Flash coupon", "TO_USE", "5", "COUPON", 30 * kCouponSecondMs, false},
    {"Loss protection", "LOSS_PROTECTION_CAN_RECEIVE", "8.8", "CASH_BACK", 2 * kCouponDayMs + kCouponHourMs, false},
    {"New user gift", "CAN_RECEIVE", "50", "DEMO_ACCOUNT_BONUS", 5 * kCouponDayMs, true},
    {"Trading cashback", "INCOMPLETE", "15", "CASH_BACK", 0, false},
    {"Weekend bonus", "RECEIVED", "10", "CASH_BONUS", 4 * kCouponDayMs, false},
    {"Spring voucher", "USED", "30", "COUPON", 6 * kCouponDayMs, false},
    {"Expired voucher", "TIMEOUT", "25", "COUPON", 7 * kCouponDayMs, false},
}};

// expiresInMs is added to now: the 26-hour sample expires at now + 93600000. A sample with 0 keeps
// an expireTime of 0 and has a text in expireDesc instead.
Json couponJson(const std::string& id, const SampleCoupon& sample, int64_t now) {
    Json json{{"id", id},
              {"name", sample.name},
              {"status", sample.status},
              {"rewardMoney", sample.amount},
              {"receiveType", sample.receiveType},
              {"applicableUserType", sample.newUser ? "NEW_USER" : "ALL"},
              {"conditionDescribe", "Trade 1 lot within 7 days.\\nThe bonus is paid into your live account."},
              {"expireTime", sample.expiresInMs > 0 ? now + sample.expiresInMs : 0},
              {"expireDesc", sample.expiresInMs > 0 ? "" : "Valid until the task is done"},
              {"receiveTime", 0},
              {"useTime", 0},
              {"actionAddress", "vexlin://qzr/account/recharge"},
              {"actionType", "RECHARGE"}};
    // Only a used coupon starts with receive and use times; a "RECEIVED" sample keeps 0 for both.
    if (std::string(sample.status) == "USED") {
        json["receiveTime"] = now - 2 * kCouponDayMs;
        json["useTime"] = now - kCouponDayMs;
    }
    return json;
}

Json couponPage(const Json& coupons, const TestBrokerRequest& request) {
    return TestBroker::pageInOrder(coupons, request.number("pageNum", 1), request.number("pageSize", kCouponPageSize));
}

}  // namespace

// Expiry times are fixed when the wallet is made and do not move with later requests, so a test
// that advances the clock can pass the 30-second coupon's expiry. The returned reference stays
// valid while other users are added, until reset().
TestBrokerCoupons::Wallet& TestBrokerCoupons::wallet(const std::string& userId) {
    const auto found = wallets_.find(userId);
    if (found != wallets_.end()) return found->second;
    Wallet& made = wallets_[userId];
    const int64_t now = core::RunLoop::main().clock().wallMs();
    for (int index = 0; index < kAvailableCount; ++index) {
        // The nine rows repeat: index 9 uses row 0 again, so CP-1010 is a second welcome bonus.
        // Row 0 has to stay the claimable 12.50 bonus, as kClaimableCouponId names CP-1001.
        const SampleCoupon& sample = kSampleCoupons[static_cast<std::size_t>(index) % kSampleCoupons.size()];
        made.available.push_back(couponJson("CP-" + std::to_string(1001 + index), sample, now));
    }
    for (int index = 0; index < kArchiveCount; ++index) {
        // Takes rows 6 to 8, the received, used and timed-out ones; index 4 gives row 7, so
        // CP-2005 is a used voucher. Reordering the rows would change what the archive holds.
        SampleCoupon sample = kSampleCoupons[6 + static_cast<std::size_t>(index) % 3];
        // Ten days back puts the expiries in the past: these rows last 4, 6 and 7 days, so they
        // ended 6, 4 and 3 days ago.
        made.archive.push_back(couponJson("CP-" + std::to_string(2001 + index), sample, now - 10 * kCouponDayMs));
    }
    return made;
}

// Points into the wallet, so a change through it is kept; null means neither list has the id. A
// new user's wallet is made first.
Json* TestBrokerCoupons::coupon(const std::string& userId, const std::string& couponId) {
    Wallet& coupons = wallet(userId);
    for (Json* list : {&coupons.available, &coupons.archive}) {
        for (Json& each : *list) {
            if (each["id"] == couponId) return &each;
        }
    }
    return nullptr;
}

std::optional<std::string> TestBrokerCoupons::tradeCouponReward(const std::string& couponId) {
    for (const TradeCoupon& each : kTradeCoupons) {
        if (couponId == each.id) return std::string(each.amount);
    }
    return std::nullopt;
}

int TestBrokerCoupons::claimsOf(const std::string& couponId) const {
    const auto found = claims_.find(couponId);
    return found == claims_.end() ? 0 : found->second;
}

void TestBrokerCoupons::serve(TestBroker& broker) {
    broker.on("GET", "/redpackage/openPosition", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto* account = broker.trading().account(request.parameter("accountId").value_or(""));
        Json list = Json::array();
        // An unknown account and a demo account get an empty list with code 200, not an error.
        if (account && account->accountType == "LIVE") {
            for (const TradeCoupon& each : kTradeCoupons) {
                if (TestBrokerTrading::usedCoupon(*account, each.id)) continue;
                list.push_back(tradeCoupon(each.id, each.amount, each.name, each.expireTime, each.markTitle));
            }
        }
        return TestBroker::envelope(200, "success", list);
    });
    const std::pair<const char*, bool> lists[] = {{"/redpackage/available", true}, {"/redpackage/archive", false}};
    for (const auto& [path, available] : lists) {
        // Copied to a plain bool that the handler keeps by value, as the array ends with this
        // call.
        const bool isAvailable = available;
        broker.on("GET", path, [this, &broker, isAvailable](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            const Wallet& coupons = wallet(userId);
            return TestBroker::envelope(200, "success",
                                        couponPage(isAvailable ? coupons.available : coupons.archive, request));
        });
    }
    broker.on("GET", "/redpackage/detail", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const Json* found = coupon(userId, request.parameter("id").value_or(""));
        if (!found) return TestBroker::envelope(1001, "No such coupon");
        return TestBroker::envelope(200, "success", *found);
    });
    // The trade records' coupons keep their own claims.
    const TestBroker::Handler dealCoupons = broker.handler("POST", "/redpackage/get");
    // The earlier handler is fetched before this one takes its path, so whatever registers it has
    // to run first; without one, an unknown id gets 1001. A request without a signed-in user goes
    // the same way.
    broker.on("POST", "/redpackage/get", [this, &broker, dealCoupons](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        const std::string id = request.parameter("id").value_or("");
        Json* found = userId.empty() ? nullptr : coupon(userId, id);
        if (!found) return dealCoupons ? dealCoupons(request) : TestBroker::envelope(1001, "No such coupon");
        const std::string status = (*found)["status"].get<std::string>();
        // A claimed coupon is "RECEIVED" by now, so a second claim ends here and neither pays nor
        // counts.
        if (status != "CAN_RECEIVE" && status != "LOSS_PROTECTION_CAN_RECEIVE") {
            return TestBroker::envelope(1001, "The coupon was claimed already");
        }
        // What the coupon pays reaches the account it names: a cash bonus
        // or cashback the live account, a demo bonus the demo account.
        const std::string kind = found->value("receiveType", "");
        const bool pays = kind == "CASH_BONUS" || kind == "CASH_BACK" || kind == "DEMO_ACCOUNT_BONUS";
        const std::string accountType = kind == "DEMO_ACCOUNT_BONUS" ? "DEMO" : "LIVE";
        TestBrokerTrading::Account* account = broker.trading().accountOfType(userId, accountType);
        // Checked before the booking, which dereferences the account, and before the status
        // changes, so the coupon stays claimable. A kind that pays nothing, such as "COUPON",
        // needs no account.
        if (pays && !account) return TestBroker::envelope(1001, "Open an account to receive this reward");
        const std::string amount = found->value("rewardMoney", "0");
        const std::string name = found->value("name", "");
        if (kind == "CASH_BONUS") broker.trading().bookCashBonus(*account, amount, name);
        if (kind == "CASH_BACK" || kind == "DEMO_ACCOUNT_BONUS") TestBrokerTrading::bookFlow(*account, TestBrokerDecimal::orZero(amount), name);
        // Reached by accepted claims alone, so claimsOf() leaves out refusals and ids passed to
        // the earlier handler.
        ++claims_[id];
        (*found)["status"] = "RECEIVED";
        (*found)["receiveTime"] = core::RunLoop::main().clock().wallMs();
        return TestBroker::envelope(200, "success");
    });
}
