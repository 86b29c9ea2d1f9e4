/*
 * Serves the copy-trading lists of a test broker from orders computed by index instead of at
 * random. The orders, each user's copies and each user's published orders sit in function-local
 * statics shared by all brokers of the process, and serve() empties them before it registers its
 * handlers. orders() fills the order list at its first use, and order(), recordCopy() and the
 * handlers reach it that way. The feed handlers filter copies of the orders, sort them and cut out
 * one page. Published orders are kept apart from orders() and appear only in their owner's
 * mineOrder list.
 */
#include "support/TestBrokerFollow.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"
#include "support/TestMarketSymbols.h"

#include <algorithm>
#include <array>
#include <map>
#include <cstdint>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The percentages are text with differing numbers of decimals and one negative value, so
// followSorted has to compare them as numbers. The last field is passed on as the order's "master"
// flag; a master with false there still has orders.
constexpr std::array<TestBrokerFollow::Master, 6> kFollowMasters = {{
    {"M-101", "Aurora Trades", "38.25", true},
    {"M-102", "Steady Hands", "12.5", true},
    {"M-103", "Pip Hunter", "-4.75", false},
    {"M-104", "Gold Bug", "21.1", true},
    {"M-105", "Night Owl", "7.06", false},
    {"M-106", "Momentum Max", "55", true},
}};

// Each code must be known to testMarketSymbol, because followOrder dereferences the result without
// a check.
constexpr std::array<const char*, 12> kFollowSymbols = {"EURUSD", "GBPUSD", "USDJPY", "EURGBP", "XAUUSD", "XAGUSD",
                                                        "USOIL",  "US30",   "GER40",  "JPN225", "BTCUSD", "AAPL"};

// 2026-12-01 09:00 UTC; each later order opened 53 minutes after the one before.
constexpr int64_t kFirstOpenTime = 1796115600000;
// The step gives each made order its own opening time, so sorting by "TIME" has no ties among
// them.
constexpr int64_t kOpenTimeStep = 53 * 60 * 1000;

// The broker's stops level of its copyable orders, in points.
constexpr int64_t kFollowLimitLevel = 5;

// What the master's order holds, in cents as the broker books it.
std::string followMargin(const TestMarketSymbol& symbol, const std::string& direction, const std::string& lots,
                         int64_t openPoints) {
    // margin() may give no value; the order then shows a margin of zero.
    const auto held = TestBrokerTrading::margin(symbol.code, direction, lots, testPriceText(openPoints, symbol.scale));
    return TestBrokerDecimal::orZero(held.value_or("0")).rounded(2).text();
}

// Everything about an order follows from its index through remainders with different divisors,
// which mixes direction, volume, state and stops across the list. Changing one divisor therefore
// changes which orders a test finds.
Json followOrder(std::size_t index) {
    const TestBrokerFollow::Master& master = kFollowMasters[index % kFollowMasters.size()];
    // 5 and 12 share no factor, so any twelve orders in a row cover all twelve symbols: indexes 0,
    // 1, 2 and 3 give EURUSD, XAGUSD, BTCUSD and EURGBP.
    const TestMarketSymbol& symbol = *testMarketSymbol(kFollowSymbols[(index * 5) % kFollowSymbols.size()]);
    const bool buy = index % 3 != 1;
    // Opened some points off the feed's opening bid, so that orders show gains and losses.
    const int64_t offset = (static_cast<int64_t>(index % 7) - 3) * 8 * symbol.tick;
    // The offset runs from -24 ticks at index 0 through 0 at index 3 to +24 at index 6, then
    // repeats. A buy opens at the ask, one spread above this bid, and a sell at the bid itself.
    const int64_t openBid = symbol.bid + offset;
    const int64_t openPoints = buy ? openBid + symbol.spread : openBid;
    const std::string openVolume = index % 4 == 0 ? "1" : (index % 4 == 1 ? "0.5" : "0.1");
    // Every fifth order closed in full, every seventh in part.
    const bool closedInFull = index % 5 == 4;
    // Full closing wins where both patterns meet: index 24 leaves 4 when divided by 5 and 3 when
    // divided by 7, and counts as closed in full.
    const bool closedInPart = !closedInFull && index % 7 == 3;
    // What remains must be less than what was opened; 0.05 is below even the smallest volume of
    // 0.1.
    const std::string surplusVolume = closedInFull ? "0" : (closedInPart ? (openVolume == "1" ? "0.4" : "0.05") : openVolume);
    // The stop loss lies 150 ticks on the losing side of the opening price and the take profit 300
    // ticks on the winning side, mirrored for a sell. Index 0 has both, index 1 neither, index 2
    // only the take profit and index 3 only the stop loss.
    const int64_t stopPoints = 150 * symbol.tick;
    // A profit currency without a rate is converted one to one.
    const auto rate = testMarketRateOf(symbol.profitCurrency).value_or(TestMarketRateTexts{"1", "1"});
    const int64_t openTime = kFirstOpenTime + static_cast<int64_t>(index) * kOpenTimeStep;
    // The margin is that of the whole opening volume, even when part of the order is closed. The
    // multipliers 37 and 61 share no factor with 90 and 100, so the 45 orders start with 45
    // different follower counts and 45 different scores; index 1 has 37 followers and index 3 has
    // 111 - 90 = 21.
    Json order = {
        {"followOrderId", "FO-" + std::to_string(1001 + index)},
        {"userId", master.userId},
        {"nickname", master.nickname},
        {"profilePhoto", ""},
        {"profitPercent", master.profitPercent},
        {"master", master.master},
        {"symbol", symbol.code},
        {"direction", buy ? "BUY" : "SELL"},
        {"openPrice", testPriceText(openPoints, symbol.scale)},
        {"openTime", std::to_string(openTime)},
        {"orderTime", std::to_string(openTime)},
        {"lastCloseTime", closedInFull || closedInPart ? std::to_string(openTime + 3 * 60 * 60 * 1000) : ""},
        {"openVolume", openVolume},
        {"surplusVolume", surplusVolume},
        {"alreadyCloseAll", closedInFull},
        {"totalCloseProfit", closedInFull || closedInPart ? (index % 2 == 0 ? "18.4" : "-6.25") : "0"},
        {"totalBonusProfit", closedInFull ? "1.5" : "0"},
        {"followPeopleCount", static_cast<int64_t>((index * 37) % 90)},
        {"sl", index % 3 == 0 ? testPriceText(buy ? openPoints - stopPoints : openPoints + stopPoints, symbol.scale)
                              : ""},
        {"tp", index % 2 == 0 ? testPriceText(buy ? openPoints + 2 * stopPoints : openPoints - 2 * stopPoints,
                                              symbol.scale)
                              : ""},
        {"openMargin", followMargin(symbol, buy ? "BUY" : "SELL", openVolume, openPoints)},
        {"profitCurrency", symbol.profitCurrency},
        {"askExchangeRate", rate.ask},
        {"bidExchangeRate", rate.bid},
        {"storage", index % 6 == 0 ? "-0.42" : "0"},
        {"commission", "0"},
        {"contractSize", symbol.contractSize},
        {"limitLevel", kFollowLimitLevel},
        {"tickSize", testPriceText(symbol.tick, symbol.scale)},
        {"askPrice", testPriceText(symbol.bid + symbol.spread, symbol.scale)},
        {"bidPrice", testPriceText(symbol.bid, symbol.scale)},
        {"tradeOpen", true},
        {"nextOpenTime", 0},
        {"profit", "0"},
        // The broker's own ranking of the feed's "SCORE" sort; the client never reads it.
        {"score", static_cast<int64_t>((index * 61) % 100)},
    };
    return order;
}

// Sorts its own copy, highest value first. An unknown condition would leave the list as it came,
// so the feed handler checks the condition beforehand. Published orders have no "score" field and
// must not be sorted by it.
std::vector<Json> followSorted(std::vector<Json> list, const std::string& condition) {
    const auto byKey = [&list](const char* key, bool textNumber) {
        // The stable sort keeps equal orders in their incoming order: under "PROFIT" all orders of
        // one master tie, so those of M-106 lead with its oldest first.
        std::stable_sort(list.begin(), list.end(), [key, textNumber](const Json& one, const Json& two) {
            // As plain text "7.06" would rank above "55", so both sides are parsed. std::stod
            // throws on text that is no number, so these fields must never be empty.
            if (textNumber) return std::stod(one[key].get<std::string>()) > std::stod(two[key].get<std::string>());
            return one[key].get<int64_t>() > two[key].get<int64_t>();
        });
    };
    if (condition == "TIME") byKey("openTime", true);
    if (condition == "PROFIT") byKey("profitPercent", true);
    if (condition == "PEOPLE") byKey("followPeopleCount", false);
    if (condition == "SCORE" || condition.empty()) byKey("score", false);
    return list;
}

// Pages count from 1, and values below 1 are raised to 1. Of 45 orders in pages of 20, page 2
// holds 20 and reports more to come, while page 3 holds the last 5 and reports none.
Json followPage(const std::vector<Json>& list, const TestBrokerRequest& request) {
    const int64_t pageNum = std::max<int64_t>(1, request.number("pageNum", 1));
    const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", TestBrokerFollow::kPageSize));
    const auto total = static_cast<int64_t>(list.size());
    Json page = Json::array();
    // A page past the end never enters the loop and comes back empty, not as an error.
    for (int64_t at = (pageNum - 1) * pageSize; at < std::min(total, pageNum * pageSize); ++at) {
        page.push_back(list[static_cast<std::size_t>(at)]);
    }
    return TestBroker::paged(std::move(page), pageNum * pageSize < total);
}

bool followKnownCondition(const std::string& condition) {
    return condition.empty() || condition == "SCORE" || condition == "TIME" || condition == "PROFIT" ||
           condition == "PEOPLE";
}

std::string followCategoryOf(const Json& order) {
    const TestMarketSymbol* symbol = testMarketSymbol(order["symbol"].get<std::string>());
    // A symbol missing from the feed gets an empty category, which matches no category a request
    // names.
    return symbol ? symbol->category : "";
}

// The orders as the broker holds them now: made afresh at every reset, and
// counting the followers copies add.
Json& followOrdersHeld() {
    // An empty array means "not made yet": orders() fills it, so code that needs the orders must
    // go through orders() or order() before reading this directly.
    static Json all = Json::array();
    return all;
}

// The ids each user copied, in the order copied.
std::map<std::string, std::vector<std::string>>& followCopies() {
    static std::map<std::string, std::vector<std::string>> copies;
    return copies;
}

// The orders each user published from a position of their own, the latest first.
std::map<std::string, std::vector<Json>>& followPublished() {
    static std::map<std::string, std::vector<Json>> published;
    return published;
}

// A master's position as the copyable order it becomes once published.
Json followPublishedOrder(const std::string& userId, const TestBrokerTrading::Position& position) {
    // The result is a snapshot of the position at the moment of publishing; later changes to the
    // position do not reach it. A symbol the feed does not know still yields a complete order,
    // with USD as profit currency and the opening price as both bid and ask.
    const TestMarketSymbol* symbol = testMarketSymbol(position.symbol);
    const std::string profitCurrency = symbol ? symbol->profitCurrency : "USD";
    const auto rate = testMarketRateOf(profitCurrency).value_or(TestMarketRateTexts{"1", "1"});
    const int64_t openTime = position.openTime ? position.openTime : kFirstOpenTime;
    // The "FP-" prefix keeps these ids apart from the "FO-" ids of the made orders: position
    // 3000401 becomes FP-3000401.
    return Json{
        {"followOrderId", "FP-" + std::to_string(position.orderId)},
        {"userId", userId},
        {"nickname", ""},
        {"profilePhoto", ""},
        {"profitPercent", "0"},
        {"master", true},
        {"symbol", position.symbol},
        {"direction", position.direction},
        {"openPrice", position.openPrice},
        {"openTime", std::to_string(openTime)},
        {"orderTime", std::to_string(openTime)},
        {"lastCloseTime", ""},
        {"openVolume", position.volume},
        {"surplusVolume", position.volume},
        {"alreadyCloseAll", false},
        {"totalCloseProfit", "0"},
        {"totalBonusProfit", "0"},
        {"followPeopleCount", 0},
        {"sl", position.sl},
        {"tp", position.tp},
        {"openMargin", position.margin},
        {"profitCurrency", profitCurrency},
        {"askExchangeRate", rate.ask},
        {"bidExchangeRate", rate.bid},
        {"storage", position.storage},
        {"commission", position.commission},
        {"contractSize", symbol ? symbol->contractSize : "1"},
        {"limitLevel", kFollowLimitLevel},
        {"tickSize", symbol ? testPriceText(symbol->tick, symbol->scale) : "0.01"},
        {"askPrice", symbol ? testPriceText(symbol->bid + symbol->spread, symbol->scale) : position.openPrice},
        {"bidPrice", symbol ? testPriceText(symbol->bid, symbol->scale) : position.openPrice},
        {"tradeOpen", true},
        {"nextOpenTime", 0},
        {"profit", "0"},
    };
}

// The signed-in user's open position of that id on their account of that
// id; nullptr when either is not theirs.
TestBrokerTrading::Position* followOwnPosition(TestBroker& broker, const std::string& userId,
                                               const std::string& accountId, const std::string& orderId) {
    // The search is limited to the user's own accounts, so another user's ids find nothing. The
    // pointer leads into the account's position list and holds only until that list changes.
    for (TestBrokerTrading::Account& account : broker.trading().user(userId).accounts) {
        if (account.accountId != accountId) continue;
        for (TestBrokerTrading::Position& position : account.positions) {
            // The ids are compared as text, so an empty or malformed id matches nothing and needs
            // no parsing.
            if (std::to_string(position.orderId) == orderId) return &position;
        }
    }
    return nullptr;
}

// The orders are made again when next asked for: most runs of the broker
// never ask, and making them was a tenth of a short test's start.
void followReset() {
    // All three go together: a copied id kept beyond the orders' reset would lose the match that
    // mineOrder counts on.
    followOrdersHeld() = Json::array();
    followCopies().clear();
    followPublished().clear();
}

}  // namespace

const std::array<TestBrokerFollow::Master, 6>& TestBrokerFollow::masters() { return kFollowMasters; }

const nlohmann::ordered_json& TestBrokerFollow::orders() {
    Json& all = followOrdersHeld();
    // The list is filled once and afterwards changed only in place, so pointers from order() stay
    // good until the next reset.
    if (all.empty()) {
        for (std::size_t index = 0; index < kOrderCount; ++index) all.push_back(followOrder(index));
    }
    return all;
}

bool TestBrokerFollow::recordCopy(const std::string& userId, const std::string& followOrderId) {
    // This lookup also makes the orders if no one has asked for them yet, so the loop below finds
    // a filled list. It comes before the map access so that an unknown id leaves no entry behind.
    if (!order(followOrderId)) return false;
    auto& copied = followCopies()[userId];
    // Copying the same order again still succeeds, but adds neither an entry nor a follower.
    if (std::find(copied.begin(), copied.end(), followOrderId) != copied.end()) return true;
    copied.push_back(followOrderId);
    for (Json& held : followOrdersHeld()) {
        if (held["followOrderId"] == followOrderId) held["followPeopleCount"] = held["followPeopleCount"].get<int64_t>() + 1;
    }
    return true;
}

const nlohmann::ordered_json* TestBrokerFollow::order(const std::string& followOrderId) {
    for (const Json& candidate : orders()) {
        if (candidate["followOrderId"] == followOrderId) return &candidate;
    }
    return nullptr;
}

void TestBrokerFollow::serve(TestBroker& broker) {
    // The statics outlive any one broker, so without this reset a new broker would start with the
    // copies and follower counts of the one before.
    followReset();
    broker.on("GET", "/follow/order/orderList", [](const TestBrokerRequest& request) {
        const std::string condition = request.parameter("orderCondition").value_or("");
        if (!followKnownCondition(condition)) return TestBroker::envelope(400, "Unknown sort condition");
        const std::string category = request.parameter("category").value_or("");
        std::vector<Json> list;
        for (const Json& candidate : orders()) {
            // Each order is copied into the list, which leaves the held orders in the order they
            // were made.
            if (category.empty() || followCategoryOf(candidate) == category) list.push_back(candidate);
        }
        return TestBroker::envelope(200, "success", followPage(followSorted(std::move(list), condition), request));
    });
    broker.on("GET", "/follow/order/orderListBySymbolCode", [](const TestBrokerRequest& request) {
        const std::string code = request.parameter("symbolCode").value_or("");
        std::vector<Json> list;
        for (const Json& candidate : orders()) {
            // Orders closed in part stay in the symbol's list; only those closed in full drop out.
            // A missing symbolCode matches nothing and gives an empty page.
            if (candidate["symbol"] == code && !candidate["alreadyCloseAll"].get<bool>()) list.push_back(candidate);
        }
        return TestBroker::envelope(200, "success", followPage(followSorted(std::move(list), "TIME"), request));
    });
    broker.on("GET", "/follow/order/masterOrderList", [](const TestBrokerRequest& request) {
        const std::string masterUserId = request.parameter("masterUserId").value_or("");
        const std::string type = request.parameter("type").value_or("");
        if (type != "NEW" && type != "HISTORY") return TestBroker::envelope(400, "Unknown order list");
        std::vector<Json> list;
        for (const Json& candidate : orders()) {
            const bool past = candidate["alreadyCloseAll"].get<bool>();
            // The two types split a master's orders without overlap: "HISTORY" has those closed in
            // full and "NEW" all others, including the ones closed in part. An unknown master gets
            // an empty page.
            if (candidate["userId"] == masterUserId && past == (type == "HISTORY")) list.push_back(candidate);
        }
        return TestBroker::envelope(200, "success", followPage(followSorted(std::move(list), "TIME"), request));
    });
    broker.on("GET", "/follow/order/orderDetail", [](const TestBrokerRequest& request) {
        const Json* found = order(request.parameter("followOrderId").value_or(""));
        if (!found) return TestBroker::envelope(404, "The order no longer exists");
        return TestBroker::envelope(200, "success", *found);
    });
    broker.on("POST", "/follow/order/mineOrder", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string type = request.parameter("mineOrderType").value_or("");
        if (type != "FOLLOW" && type != "PUBLISH") return TestBroker::envelope(400, "Unknown order list");
        const std::string userId = broker.users().signedInUser(request);
        std::vector<Json> list;
        if (type == "FOLLOW") {
            // Each id can be dereferenced below because recordCopy stores only ids that order()
            // finds, and the copies are cleared along with the orders.
            const auto& copied = followCopies()[userId];
            // The latest copy first.
            for (auto id = copied.rbegin(); id != copied.rend(); ++id) list.push_back(*order(*id));
        } else {
            // Already latest first, since publishing inserts at the front, so the page is cut
            // without sorting.
            list = followPublished()[userId];
        }
        return TestBroker::envelope(200, "success", followPage(list, request));
    });
    // A master publishes one of his open positions for copying, once.
    broker.on("POST", "/follow/order/publishOrder", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        TestBrokerTrading::Position* position =
            followOwnPosition(broker, userId, request.parameter("accountId").value_or(""),
                              request.parameter("openOrderId").value_or(""));
        if (!position) return TestBroker::envelope(400, "No such position");
        if (!position->publishOrderFlag) return TestBroker::envelope(400, "This position cannot be published again");
        // Clearing the flag on the position itself is what makes publishing a one-time act: a
        // second request finds the same position and is turned away by the check above.
        position->publishOrderFlag = false;
        auto& published = followPublished()[userId];
        published.insert(published.begin(), followPublishedOrder(userId, *position));
        return TestBroker::envelope(200, "success");
    });
}
