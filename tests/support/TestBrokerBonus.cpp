/*
 * Keeps a bonus book for each user and answers the bonus routes from it. The first request that
 * needs a book creates it, either with a seeded history or empty, and later requests read and
 * change that same book. The summary is computed anew from the records and redemptions each time,
 * so a redemption has to update both lists and the terms together. The claim route wraps the
 * coupon handler registered before it, so the coupons have to be served first for other ids to
 * reach them.
 */
#include "support/TestBrokerBonus.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerRequest.h"

#include "core/RunLoop.h"

#include <array>

namespace {

using Json = nlohmann::ordered_json;

// Used when a request names no page size.
constexpr int64_t kBonusPageSize = 20;
// 2026-12-01 00:00 UTC, and a day.
constexpr int64_t kBonusBaseMs = 1796083200000;
constexpr int64_t kBonusDayMs = 24 * 3600 * 1000LL;

using Amount = TestBrokerDecimal;

// These titles are also the records' "type", by which isEarned and summaryOf tell the entries
// apart, so two kinds must not share a title.
constexpr const char* kOwnTradingTitle = "Trading bonus";
constexpr const char* kMonthlyLotsTitle = "Monthly lots bonus";
constexpr const char* kFriendsHelpTitle = "Friends' help bonus";
constexpr const char* kRedeemedTitle = "Redeemed bonus";
constexpr const char* kExpired = "TIMEOUT";
constexpr const char* kPaid = "Paid";

// The bonus a user with a live account earned, newest first, a day apart
// between the redemptions: what each entry brought and, for one that
// expired, what of it was still unused then (none: still running).
struct EarnedBonus {
    const char* title;
    const char* money;
    // Null marks an entry that is still running; a text marks it expired, with that much lost.
    const char* leftAtExpiry;
};
// The length is tied to the counts in the header: 20 earned entries and 25 redemptions make the 45
// records. With fewer entries here, seedHistory would read past the last redemption. The friends'
// entries add up to 325.00, the same as the help listed by bonusFriends.
constexpr std::array<EarnedBonus, 20> kEarned{{
    {kOwnTradingTitle, "5.00", nullptr},     {kFriendsHelpTitle, "25.00", nullptr},
    {kMonthlyLotsTitle, "6.00", nullptr},    {kOwnTradingTitle, "7.00", nullptr},
    {kOwnTradingTitle, "5.00", "0.50"},      {kMonthlyLotsTitle, "8.00", nullptr},
    {kFriendsHelpTitle, "50.00", nullptr},   {kOwnTradingTitle, "5.00", nullptr},
    {kMonthlyLotsTitle, "6.00", nullptr},    {kOwnTradingTitle, "6.00", "5.50"},
    {kOwnTradingTitle, "7.00", nullptr},     {kFriendsHelpTitle, "75.00", nullptr},
    {kMonthlyLotsTitle, "8.00", nullptr},    {kFriendsHelpTitle, "100.00", nullptr},
    {kOwnTradingTitle, "7.00", "6.50"},      {kOwnTradingTitle, "5.00", nullptr},
    {kMonthlyLotsTitle, "6.00", nullptr},    {kFriendsHelpTitle, "75.00", nullptr},
    {kOwnTradingTitle, "7.00", nullptr},     {kMonthlyLotsTitle, "8.00", "7.50"},
}};

// Amounts are stored as text. A missing key reads as an empty text, while a number stored under
// the key would make value() throw.
Amount amountOf(const Json& record, const char* key) { return Amount::orZero(record.value(key, "")); }

// Any type but the redeemed one counts as earned.
bool isEarned(const Json& record) { return record.value("type", "") != kRedeemedTitle; }
bool isExpired(const Json& record) { return record.value("status", "") == kExpired; }

// A redemption takes its amount from the oldest bonus still running.
void takeFromOldest(std::vector<Json>& records, Amount amount) {
    // The records run newest first, so the reverse walk meets the oldest entry first. It stops as
    // soon as the amount is used up.
    for (auto record = records.rbegin(); record != records.rend() && amount.isPositive(); ++record) {
        // An expired entry keeps its surplus, which tells what was lost, and redeemed entries have
        // none to take.
        if (!isEarned(*record) || isExpired(*record)) continue;
        const Amount left = amountOf(*record, "surplus");
        // Taking the smaller of the two keeps a surplus from going below zero. An entry used up
        // earlier gives 0 and the walk goes on to the next newer one.
        const Amount taken = left < amount ? left : amount;
        (*record)["surplus"] = (left - taken).fixed(2);
        amount = amount - taken;
    }
}

Json redemptionRecord(const std::string& id, int64_t time, const std::string& money, const char* status) {
    return {{"id", id}, {"createTime", std::to_string(time)}, {"money", money}, {"status", status}};
}

// Its "surplus" left out: a redemption leaves nothing to use.
Json redeemedEntry(const std::string& id, int64_t time, const Amount& money) {
    // The money is negated, so a redemption of 12.50 appears as -12.50. It expires at the moment
    // it was made, having nothing left to run.
    return {{"id", id},
            {"createTime", std::to_string(time)},
            {"expireTime", std::to_string(time)},
            {"money", (Amount() - money).fixed(2)},
            {"source", "TRADE"},
            {"type", kRedeemedTitle},
            {"status", "NORMAL"}};
}

// Newest first: every second day back a redemption (every third of 12.5,
// the others of 10.00, every sixth still being paid), between them the
// earned bonus; each redemption is also a negative record of the bonus.
void seedHistory(TestBrokerBonus::Book& book) {
    // Adds up what was redeemed, less what expired entries had given, so that the rest can be
    // taken from the running entries at the end.
    Amount redeemed;
    for (int index = 0; index < TestBrokerBonus::kExchangeCount; ++index) {
        const std::string money = index % 3 == 0 ? "12.5" : "10.00";
        // Redemption 0 is 12.5 and paid on the base day; redemption 5 is 10.00, ten days earlier
        // and still processing. All 25 come to 272.50, of which 232.50 is paid.
        book.exchanges.push_back(redemptionRecord("BX-" + std::to_string(500 + index),
                                                  kBonusBaseMs - index * 2 * kBonusDayMs, money,
                                                  index % 6 == 5 ? "Processing" : kPaid));
        redeemed = redeemed + Amount::orZero(money);
    }
    std::size_t redemption = 0;
    std::size_t earned = 0;
    for (int index = 0; index < TestBrokerBonus::kRecordCount; ++index) {
        const std::string id = "BR-" + std::to_string(1000 + index);
        // Even indexes are redemptions and odd ones earned entries until the 20 earned ones run
        // out at index 40; the last five records are then redemptions too.
        const bool redemptionDay = earned == kEarned.size() || (redemption < book.exchanges.size() && index % 2 == 0);
        if (redemptionDay) {
            const Json& made = book.exchanges[redemption++];
            // Time and amount are copied from the redemption, so the two histories agree.
            book.records.push_back(redeemedEntry(id, std::stoll(made["createTime"].get<std::string>()), amountOf(made, "money")));
            continue;
        }
        const EarnedBonus& bonus = kEarned[earned];
        // Earned entries fall on the odd days back, 1, 3, 5 and so on, between the redemptions on
        // days 0, 2, 4. This keeps the records newest first, as takeFromOldest needs.
        const int64_t created = kBonusBaseMs - (2 * static_cast<int64_t>(earned) + 1) * kBonusDayMs;
        ++earned;
        const bool expired = bonus.leftAtExpiry != nullptr;
        // What an expired entry lost was unused; what it had given before
        // went into the redemptions.
        if (expired) redeemed = redeemed - (Amount::orZero(bonus.money) - Amount::orZero(bonus.leftAtExpiry));
        // Measured from the base day, the newest expired entry was made 9 days back and ended 2
        // days back, while 90 days carry the oldest running one, made 37 days back, well past it.
        // A running entry starts with its whole money as surplus.
        book.records.push_back({{"id", id},
                                {"createTime", std::to_string(created)},
                                {"expireTime", std::to_string(created + (expired ? 7 : 90) * kBonusDayMs)},
                                {"money", bonus.money},
                                {"source", "TRADE"},
                                {"type", bonus.title},
                                {"status", expired ? kExpired : "NORMAL"},
                                {"surplus", expired ? bonus.leftAtExpiry : bonus.money}});
    }
    // Has to come after the loop, when all entries exist. The four expired entries had given 6.00,
    // so 272.50 - 6.00 = 266.50 is taken here. That empties the older running entries, leaves 9.50
    // of the newer 75.00 one and 128.50 in all.
    takeFromOldest(book.records, redeemed);
    book.helpedByFriends = true;
    // Terms are texts like the other amounts, since amountOf reads them when redeeming.
    book.terms = {{"convertibleBonus", "12.50"}, {"exchangeRestCount", "3"}, {"cumulativeHandMonth", "3"}, {"stageMoney", "25"}};
}

// The claimed flag changes nothing but the status of the claimable task; the other three are
// fixed.
Json bonusTasks(const TestBroker& broker, bool claimed) {
    return Json::array({{{"id", "BT-1"}, {"name", "First deposit"}, {"type", "DEPOSIT"}, {"reward", "5"},
                         {"status", "INIT"}, {"url", TestBrokerBonus::kOpenTaskLink},
                         {"icon", broker.url("/static/bonus-task-deposit.png")}},
                        {{"id", "BT-2"}, {"name", "Verify identity"}, {"type", "KYC"}, {"reward", "3"},
                         {"status", "FINISH"}, {"url", ""}, {"icon", broker.url("/static/bonus-task-verify.png")}},
                        {{"id", TestBrokerBonus::kClaimableTaskId}, {"name", "Trade 1 lot"}, {"type", "TRADE"},
                         {"reward", TestBrokerBonus::kClaimableTaskReward}, {"status", claimed ? "RECEIVED" : "CAN_RECEIVE"}, {"url", ""},
                         {"icon", broker.url("/static/bonus-task-trade.png")}},
                        {{"id", "BT-4"}, {"name", "Invite a friend"}, {"type", "INVITE"}, {"reward", "10"},
                         {"status", "RECEIVED"}, {"url", ""}, {"icon", broker.url("/static/bonus-task-invite.png")}}});
}

// What the friend ranked index helped the user redeem.
std::string friendHelp(int index) { return std::to_string(25 - index) + ".00"; }

// The friends who helped the user; none for a book without them.
Json bonusFriends(const TestBrokerBonus::Book& book) {
    Json list = Json::array();
    // The flag is part of the loop's condition, so a book without friends gives an empty array and
    // a count of 0.
    for (int index = 0; book.helpedByFriends && index < TestBrokerBonus::kFriendCount; ++index) {
        // Runs from 1000 to 1888 for the 25 friends, so there are four digits for the name's tail
        // and no two friends share one.
        const std::string tail = std::to_string(1000 + index * 37);
        // The help falls from 25.00 to 1.00 and sums to 325.00, matching the friends' entries in
        // kEarned. Changing either side alone would make the summary and the friends' detail
        // disagree.
        list.push_back({{"friendIcon", ""},
                        {"friendName", "138****" + tail.substr(tail.size() - 4)},
                        {"transactionHands", std::to_string(30 - index) + ".5"},
                        {"helpExchange", friendHelp(index)}});
    }
    return list;
}

// The sum of the rows' field.
Amount sumOf(const Json& rows, const char* key) {
    Amount total;
    for (const Json& row : rows) total = total + amountOf(row, key);
    return total;
}

// The summary is worked out from the user's records: what is held is what
// the running entries still have, what was received what the paid
// redemptions paid, the own and the friends' bonus what those entries
// brought.
Json summaryOf(const TestBrokerBonus::Book& book) {
    // A freshly seeded book gives 128.50 held, 232.50 received, 96.00 own and 325.00 from friends.
    Amount held;
    Amount own;
    Amount fromFriends;
    for (const Json& record : book.records) {
        if (!isEarned(record)) continue;
        // Expired entries still count towards what was brought below, but their surplus is lost
        // and so not held.
        if (!isExpired(record)) held = held + amountOf(record, "surplus");
        const bool byFriends = record.value("type", "") == kFriendsHelpTitle;
        (byFriends ? fromFriends : own) = (byFriends ? fromFriends : own) + amountOf(record, "money");
    }
    Amount received;
    for (const Json& made : book.exchanges) {
        // Redemptions still processing are left out, which keeps the four seeded ones of 10.00
        // from counting as received.
        if (made.value("status", "") == kPaid) received = received + amountOf(made, "money");
    }
    const Json friends = bonusFriends(book);
    Json summary{{"bonus", held.fixed(2)}, {"withdrawBonus", received.fixed(2)}};
    // The terms are added in two steps because ordered JSON keeps insertion order, and this places
    // them between the computed fields.
    for (const char* term : {"convertibleBonus", "exchangeRestCount"}) summary[term] = book.terms.value(term, "0");
    summary["myBonus"] = own.fixed(2);
    for (const char* term : {"cumulativeHandMonth", "stageMoney"}) summary[term] = book.terms.value(term, "0");
    summary["friendBonus"] = fromFriends.fixed(2);
    summary["friendCount"] = std::to_string(friends.size());
    return summary;
}

Json bonusPage(const std::vector<Json>& records, const TestBrokerRequest& request) {
    return TestBroker::pageInOrder(Json(records), request.number("pageNum", 1), request.number("pageSize", kBonusPageSize));
}

}  // namespace

// The returned reference stays valid while other users' books are added, as a std::map does not
// move its elements; reset() ends it.
TestBrokerBonus::Book& TestBrokerBonus::bookOf(TestBroker& broker, const std::string& userId) {
    const auto found = books_.find(userId);
    if (found != books_.end()) return found->second;
    // The account is looked at just once, when the book is made. A user who opens a live account
    // later keeps the empty book until the reset.
    Book& book = books_[userId];
    // Bonus is earned by trading on a live account: without one the book starts empty.
    if (broker.trading().accountOfType(userId, "LIVE")) {
        seedHistory(book);
    } else {
        book.terms = {{"convertibleBonus", "0.00"}, {"exchangeRestCount", "0"}, {"cumulativeHandMonth", "0"}, {"stageMoney", "25"}};
    }
    return book;
}

int TestBrokerBonus::redemptionsOf(const std::string& userId) const {
    // Looks up without inserting, so asking about an unknown user gives 0 and adds no entry.
    const auto found = redemptions_.find(userId);
    return found == redemptions_.end() ? 0 : found->second;
}

// The handlers hold this object and the broker by reference, so both have to outlive the routes.
void TestBrokerBonus::serve(TestBroker& broker) {
    broker.on("GET", "/activity/bonus/bonusInfo", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", summaryOf(bookOf(broker, userId)));
    });
    broker.on("POST", "/activity/bonus/bonusExchange", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        Book& book = bookOf(broker, userId);
        const auto amount = amountOf(book.terms, "convertibleBonus");
        const auto left = amountOf(book.terms, "exchangeRestCount");
        // All refusals come before the first change, so a refused redemption leaves account, book
        // and counter as they were.
        if (!amount.isPositive() || !left.isPositive()) return TestBroker::envelope(1001, "No bonus to redeem now");
        // Paid into the live account as cash.
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        if (!live) return TestBroker::envelope(1001, "Open a live account to redeem your bonus");
        TestBrokerTrading::bookFlow(*live, amount, "Trading bonus redeemed");
        // The counter is also the number in the new ids, such as BX-R1 and BR-R1, which keeps them
        // apart from the seeded ones.
        const int made = ++redemptions_[userId];
        // The newest redemption heads both histories; what it paid out is
        // taken from the oldest bonus still running.
        const int64_t now = core::RunLoop::main().clock().wallMs();
        book.exchanges.insert(book.exchanges.begin(),
                              redemptionRecord("BX-R" + std::to_string(made), now, amount.fixed(2), kPaid));
        // For the seeded book, 12.50 takes the last 9.50 of the oldest entry with anything left
        // and 3.00 of the next one's 7.00, so 128.50 held becomes 116.00.
        takeFromOldest(book.records, amount);
        book.records.insert(book.records.begin(), redeemedEntry("BR-R" + std::to_string(made), now, amount));
        // With nothing redeemable left, the next redemption is refused until setTerms gives new
        // terms, even though the count has just gone from 3 to 2.
        book.terms["convertibleBonus"] = "0.00";
        book.terms["exchangeRestCount"] = (left - Amount::orZero("1")).text();
        return TestBroker::envelope(200, "success", summaryOf(book));
    });
    broker.on("POST", "/activity/bonus/bonusRecord", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", bonusPage(bookOf(broker, userId).records, request));
    });
    broker.on("POST", "/activity/bonus/exchangeRecord", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", bonusPage(bookOf(broker, userId).exchanges, request));
    });
    broker.on("GET", "/activity/bonus/recommendTask", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        // Reading through the map's operator adds a false entry for a new user, which means not
        // claimed.
        return TestBroker::envelope(200, "success", bonusTasks(broker, claimedTasks_[userId]));
    });
    broker.on("GET", "/activity/bonus/friendHelpDetail", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        const Json friends = bonusFriends(bookOf(broker, userId));
        const std::vector<Json> rows(friends.begin(), friends.end());
        // Just the ranking is cut to a page; the total and the count cover all the friends
        // whichever page is asked for.
        const Json page = bonusPage(rows, request);
        return TestBroker::envelope(200, "success",
                                    {{"friendBonus", sumOf(friends, "helpExchange").fixed(2)},
                                     {"friendCount", std::to_string(friends.size())},
                                     {"friendRankingList", page.value("list", Json::array())}});
    });
    // The claimable task's coupon; other ids go to the coupons.
    const TestBroker::Handler coupons = broker.handler("POST", "/redpackage/get");
    // The earlier handler is held by copy, so it still answers after this registration takes over
    // its path.
    broker.on("POST", "/redpackage/get", [this, &broker, coupons](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        // A signed-out request goes to the coupons too, even with the claimable task's id.
        if (request.parameter("id") != kClaimableTaskId || userId.empty()) {
            return coupons ? coupons(request) : TestBroker::envelope(1001, "No such coupon");
        }
        if (claimedTasks_[userId]) return TestBroker::envelope(1001, "The coupon was claimed already");
        // The task's reward is a cash bonus on the live account.
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        if (!live) return TestBroker::envelope(1001, "Open a live account to receive this reward");
        broker.trading().bookCashBonus(*live, kClaimableTaskReward, "Task reward: Trade 1 lot");
        // Set after the payment, so a refusal for want of a live account leaves the reward
        // claimable, and a second claim is refused above.
        claimedTasks_[userId] = true;
        return TestBroker::envelope(200, "success");
    });
}
