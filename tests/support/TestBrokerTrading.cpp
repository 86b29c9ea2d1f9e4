/*
 * Plays the trading side of a broker in memory: accounts, positions, pending orders, closed deals
 * and the money flows between them. serve has to run first, since it resets the state, connects
 * the price feed and registers the requests, each wrapped in a sign-in check that can also act out
 * refusals, delays and lost answers. Requests and price quotes change the same users_ records, and
 * every close, by hand, by a level or by a stop out, goes through bookClose, which writes the
 * deal, the flow and the balance together. Valuations are worked out from the feed when asked for
 * and are not stored.
 */
#include "support/TestBrokerTrading.h"

#include "support/TestBroker.h"
#include "support/TestBrokerCoupons.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerFollow.h"
#include "support/TestMarketFeed.h"
#include "support/TestMarketSymbols.h"
#include "support/TestBrokerWithdrawal.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;
using Amount = TestBrokerDecimal;

// The broker's symbol table; a symbol counts its profit in its own profit
// currency, which the broker converts into US dollars, the accounts'
// currency, at its feed's rates.
using TradedSymbol = TestMarketSymbol;

// Also shown in answers for a record whose own time is 0.
constexpr int64_t kSampleOpenTime = 1765000000000;   // a day in December 2025
constexpr int64_t kDemoLifetimeMs = 14LL * 86400000;  // a new demo runs two weeks
constexpr const char* kDemoBalance = "10000";
// Money is rounded to this many places when a close books it; floating figures keep their full
// precision.
constexpr int kMoneyPlaces = 2;

const TradedSymbol* tradedSymbolOf(const std::string& code) { return testMarketSymbol(code); }

// A missing parameter and an empty one look the same to the caller. Where the difference between
// missing and unreadable matters, the code reads the request directly.
std::string parameterOr(const TestBrokerRequest& request, const char* name) {
    return request.parameter(name).value_or("");
}

// Missing, unreadable, zero and negative amounts all come back as nothing, so one test in the
// caller covers them.
std::optional<Amount> positiveAmount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto amount = Amount::parse(*text);
    if (!amount || !amount->isPositive()) return std::nullopt;
    return amount;
}

// A leverage of 1 to 9999; 100 when none is asked for.
std::optional<int64_t> leverageOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 100;
    // At most four digits keep the conversion below from overflowing. "0" and "0000" pass this
    // test and are turned down by the check for less than 1.
    if (text->size() > 4 || !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int64_t ratio = std::stoll(*text);
    if (ratio < 1) return std::nullopt;
    return ratio;
}

// Has to be checked before a direction is stored: the calculations below compare with "BUY" and
// treat any other text as a sell.
bool isDirection(const std::string& direction) { return direction == "BUY" || direction == "SELL"; }

// The number of rows on a page when the request names no size.
constexpr int kPageSize = 20;
constexpr const char* kNoLevel = "0";

// Every time stamped on a new record comes from the run loop's clock, not straight from the
// system's, so records and loop agree on the time.
int64_t nowMs() { return core::RunLoop::main().clock().wallMs(); }

// Where an order event's notice leads: the trade tab's pages, or the deposit entry.
constexpr const char* kPositionsLink = "vexlin://qzr/app/main?tab=trade&type=hold";
constexpr const char* kPendingLink = "vexlin://qzr/app/main?tab=trade&type=pending";
constexpr const char* kHistoryLink = "vexlin://qzr/app/main?tab=trade&type=history";
constexpr const char* kDepositLink = "vexlin://qzr/account/recharge";

// A stop loss or take profit as the broker keeps it: "" for none ("0" or
// nothing); nothing for a text that is no price.
std::optional<std::string> storedLevel(const std::optional<std::string>& text) {
    // The two kinds of "nothing" differ: an empty text means no level and is accepted, while an
    // empty optional means the request has to be refused. Only the exact text "0" stands for none;
    // "0.0" is not positive and is refused.
    if (!text || text->empty() || *text == kNoLevel) return std::string();
    const auto level = Amount::parse(*text);
    if (!level || !level->isPositive()) return std::nullopt;
    return level->text();
}

// A whole number of lot steps.
bool onVolumeStep(const Amount& lots) {
    // Divides by the step and looks for a remainder: with a step of 0.01, 0.12 lots make 12 steps
    // and pass, while 0.125 make 12.5 and fail. Zero passes too, so callers test for a positive
    // amount as well.
    const Amount steps = lots / Amount::orZero(TestBrokerTrading::kVolumeStep);
    return steps.rounded(0) == steps;
}

// A positive whole number parameter, or fallback when it is missing.
std::optional<int64_t> wholeParameter(const TestBrokerRequest& request, const char* name, int64_t fallback) {
    if (!request.parameters.contains(name)) return fallback;
    const auto& value = request.parameters[name];
    // A JSON integer is handed on as it is, even zero or negative; pageOf tests the ranges it
    // needs itself.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    // Up to 15 digits fit into 64 bits, so the conversion below cannot throw for its size. Signs
    // and blanks are turned down here as well.
    if (text.empty() || text.size() > 15 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoll(text);
}

// One page of records, newest first, within [from, to] when those are given.
template <class Record, class TimeOf, class ToJson>
std::optional<Json> pageOf(const std::vector<Record>& records, const TestBrokerRequest& request, TimeOf timeOf,
                           ToJson toJson) {
    const auto page = wholeParameter(request, "page", 1);
    const auto pageSize = wholeParameter(request, "pageSize", kPageSize);
    const auto from = wholeParameter(request, "from", 0);
    const auto to = wholeParameter(request, "to", 0);
    // A parameter that is present but unreadable refuses the whole request instead of falling back
    // to its default.
    if (!page || !pageSize || !from || !to || *page < 1 || *pageSize < 1) return std::nullopt;
    std::vector<const Record*> chosen;
    // Newest first comes only from walking backwards: the records have to be stored oldest first,
    // as appending them does.
    for (auto each = records.rbegin(); each != records.rend(); ++each) {
        const int64_t time = timeOf(*each);
        // Both ends of the range count, and a "to" of 0 leaves it open at the top.
        if (time >= *from && (*to == 0 || time <= *to)) chosen.push_back(&*each);
    }
    Json list = Json::array();
    // With 45 chosen records, page 2 of 20 starts at index 20 and lists up to 39; since 40 is
    // below 45, another page is announced. A page past the end is an empty list, not an error.
    const std::size_t first = std::size_t(*page - 1) * std::size_t(*pageSize);
    for (std::size_t i = first; i < chosen.size() && i < first + std::size_t(*pageSize); ++i) {
        list.push_back(toJson(*chosen[i]));
    }
    return TestBroker::paged(std::move(list), first + std::size_t(*pageSize) < chosen.size());
}

// The feed's rate now of a symbol's profit currency; a currency without
// one counts at 1, which the symbol table never needs.
TestMarketRateTexts profitRateOf(const TradedSymbol* symbol, const TestMarketFeed& feed) {
    // A symbol code that is not in the table arrives here as null and also counts at 1, so a
    // record with such a code can still be turned into JSON.
    if (!symbol) return {"1", "1"};
    return feed.rate(symbol->profitCurrency).value_or(TestMarketRateTexts{"1", "1"});
}

// Takes no feed: this is the rate marginTerms starts from and replaces with the pair's quote when
// the feed has one.
TestMarketRateTexts marginRateOf(const TradedSymbol& symbol) { return testMarginRateOf(symbol); }

// The leverage every new account starts with.
constexpr int64_t kOpeningLeverage = 100;

// Pairs and the contracts other than crypto take the account's leverage;
// crypto and shares keep their own.
bool followsAccountLeverage(const TradedSymbol& symbol) {
    return symbol.type == "FOREX" || (symbol.type == "CFD_LEVERAGE" && symbol.category != "CRYPTO");
}

// With an account at 200, a forex pair gets 200, while a share keeps the leverage its own table
// row gives.
int64_t accountLeverageOf(const TradedSymbol& symbol, int64_t accountLeverage) {
    return followsAccountLeverage(symbol) ? accountLeverage : symbol.leverage;
}

// What a position of lots earns between two prices, in the account's
// currency and not rounded: the move in the profit currency, a gain
// converted at the rate's bid and a loss at its ask.
Amount exactProfitBetween(const TradedSymbol& symbol, const std::string& direction, const Amount& lots,
                          const Amount& openPrice, const Amount& closePrice, const TestMarketRateTexts& rate) {
    // With a contract size of 100000, a buy of 0.1 lots from 1.2500 to 1.2530 moves 0.0030 and
    // earns 30 in the profit currency; a sell over the same prices loses 30.
    const Amount move = direction == "BUY" ? closePrice - openPrice : openPrice - closePrice;
    const Amount inProfitCurrency = move * lots * Amount::orZero(symbol.contractSize);
    // A move of exactly zero is no loss and takes the bid, which makes no difference to a result
    // of zero.
    const bool loss = (Amount() - inProfitCurrency).isPositive();
    return inProfitCurrency * Amount::orZero(loss ? rate.ask : rate.bid);
}

// The same to the cent, as a close books it.
Amount profitBetween(const TradedSymbol& symbol, const std::string& direction, const Amount& lots, const Amount& openPrice,
                     const Amount& closePrice, const TestMarketRateTexts& rate) {
    // bookClose uses this figure and valuationNow the exact one, so a floating profit and the
    // profit booked a moment later can differ by a fraction of a cent.
    return exactProfitBetween(symbol, direction, lots, openPrice, closePrice, rate).rounded(kMoneyPlaces);
}

// The current price stays empty here. The pending list request fills it in from the feed, while
// holdingAndPending sends it empty. A code that is not in the table gives empty texts and a scale
// of 0 instead of failing.
Json pendingJson(const TestBrokerTrading::PendingOrder& order, const TestMarketFeed& feed) {
    const TradedSymbol* symbol = tradedSymbolOf(order.symbol);
    return {{"pendingPrice", order.pendingPrice},
            {"currentPrice", ""},
            {"direction", order.direction},
            {"time", order.time ? order.time : kSampleOpenTime},
            {"orderId", order.orderId},
            {"sl", order.sl},
            {"symbol", order.symbol},
            {"tp", order.tp},
            {"volume", order.volume},
            {"symbolDesc", symbol ? symbol->name : ""},
            {"tradeOpen", true},
            {"nextOpenTime", 0},
            {"tickSize", symbol ? testPriceText(symbol->tick, symbol->scale) : ""},
            {"priceScale", symbol ? symbol->scale : 0},
            {"limitLevel", TestBrokerTrading::kLimitLevel},
            {"profitCurrency", symbol ? symbol->profitCurrency : "USD"},
            {"profitAskExchangeRate", profitRateOf(symbol, feed).ask},
            {"profitBidExchangeRate", profitRateOf(symbol, feed).bid},
            {"contractSize", symbol ? symbol->contractSize : ""},
            {"type", order.type}};
}

// Serves both the history list and dealDetail, which adds its own fields to this object. Times go
// through openTimeOf and closeTimeOf, so a deal without a time shows the sample day instead of 0.
Json dealJson(const TestBrokerTrading::Deal& deal) {
    const TradedSymbol* symbol = tradedSymbolOf(deal.symbol);
    Json json = {{"closePrice", deal.closePrice},
            {"closeType", deal.closeType},
            {"closeTime", TestBrokerTrading::closeTimeOf(deal)},
            {"commission", deal.commission},
            {"dealId", deal.dealId},
            {"openDirection", deal.direction},
            {"openPrice", deal.openPrice},
            {"openTime", TestBrokerTrading::openTimeOf(deal)},
            {"priceScale", symbol ? symbol->scale : 0},
            {"profit", deal.profit},
            {"sl", deal.sl},
            {"storage", deal.storage},
            {"symbol", deal.symbol},
            {"tp", deal.tp},
            {"volume", deal.volume},
            {"symbolDesc", symbol ? symbol->name : ""}};
    // The mark follows from the coupon alone, whether or not the deal lost money or the refund was
    // claimed.
    if (!deal.couponId.empty()) {
        json["mark"] = {{"markType", "LOSS_PROTECTION"},
                        {"markTitle", "Loss protection"},
                        {"markContent", "The loss of this deal is refunded up to the coupon's amount."}};
    }
    return json;
}

Json flowJson(const TestBrokerTrading::Flow& flow) {
    return {{"amount", flow.amount}, {"time", flow.time}, {"desc", flow.desc}};
}

// Money and the password are not part of this answer; the balance is asked for through the capital
// request.
Json accountJson(const TestBrokerTrading::Account& account) {
    Json json = {{"accountId", account.accountId},
                 {"accountType", account.accountType},
                 {"mtId", account.mtId},
                 {"groupId", account.groupId},
                 {"underReview", account.underReview},
                 {"expired", account.expired},
                 {"canReset", account.canReset},
                 {"timeLeftBeforeExpire", account.timeLeftBeforeExpire},
                 {"leverage", account.leverage},
                 {"groupLeverage", account.groupLeverage},
                 {"tag", account.tag}};
    // An account without this setting sends no field at all, which a client can tell apart from
    // false.
    if (account.stockSellSwitch) json["stockSellSwitch"] = *account.stockSellSwitch;
    return json;
}

// The ids are built from the user id alone, so a demo opened again gets the same account id and
// the same first password as the one it replaces.
TestBrokerTrading::Account demoAccount(const std::string& userId) {
    TestBrokerTrading::Account demo;
    demo.accountId = "D-" + userId;
    demo.accountType = "DEMO";
    demo.mtId = "52" + userId;
    demo.groupId = "demo-std";
    demo.canReset = true;
    demo.timeLeftBeforeExpire = kDemoLifetimeMs;
    demo.password = "Demo#" + userId;
    demo.balance = kDemoBalance;
    return demo;
}

// Follows the same scheme as the demo with prefixes of its own, so a user's two accounts never
// share an id. The review flag is not set here; openAccount sets it for new applications.
TestBrokerTrading::Account liveAccount(const std::string& userId) {
    TestBrokerTrading::Account live;
    live.accountId = "L-" + userId;
    live.accountType = "LIVE";
    live.mtId = "51" + userId;
    live.groupId = "live-std";
    live.password = "Live#" + userId;
    return live;
}

// The document and contact details are the same for each scripted user; the name and the review
// flag are what varies.
Json openInfo(const std::string& name, bool underReview) {
    return {{"documentNo", "AB123456"}, {"documentType", "PASSPORT"}, {"email", "sample@vexlin.test"},
            {"mobile", "44-7700900123"}, {"name", name},              {"underReview", underReview}};
}

}  // namespace

// A time of 0 means none was recorded, as in the sample deals, which are scripted without an
// opening time.
int64_t TestBrokerTrading::openTimeOf(const Deal& deal) { return deal.openTime ? deal.openTime : kSampleOpenTime; }

int64_t TestBrokerTrading::closeTimeOf(const Deal& deal) { return deal.closeTime ? deal.closeTime : kSampleOpenTime; }

void TestBrokerTrading::serve(TestBroker& broker) {
    // Everything left from an earlier run goes first, so that a broker served again starts from
    // the same state: users, recorded tickets, queued scripts and pending hang-ups.
    users_.clear();
    orders_.clear();
    closes_.clear();
    scripts_.clear();
    hangUps_.clear();
    broker_ = &broker;
    feed_ = &broker.marketFeed();
    feed_->forgetQuotes();
    feed_->setHeld(false);
    // The listener keeps a pointer to this object, so the object has to live as long as the feed
    // can send quotes to it.
    feed_->setQuoteListener(
        "trading",
        [this](const std::string& code, const TestMarketFeed::Quote& quote) {
            // The order matters. Closing at the levels first frees margin that a pending order may
            // need on the same quote. The margin check comes last, so it sees the account after
            // both. A pending order filled here has its own levels tested from the next quote on.
            closeCrossedLevels(code, quote);
            fillReachedPendings(code, quote);
            watchMarginLevels(code);
        });
    // Above the scripted ids of the sample users, which end at 7000003, and well below those of
    // the sample book, which start at 7100001, so new orders do not repeat an id.
    nextOrderId_ = 7000101;
    scriptSampleUsers();

    using Action = std::function<Reply(const std::string& userId, const TestBrokerRequest& request)>;
    // Answers for the signed-in user, or 402, as a test scripted it;
    // records the request in tickets.
    const auto signedIn = [this, &broker](Action action, std::vector<Ticket>* tickets = nullptr) {
        // The tickets pointer leads to a member list of this object, not to a local, so it is
        // still valid when a request arrives after serve has returned.
        return [this, &broker, action = std::move(action), tickets](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            // A script is taken from the queue only for a signed-in user, so a request without a
            // sign-in cannot use up an answer meant for a later one.
            std::optional<Script> script = userId.empty() ? std::nullopt : takeScript(request.recorded.path);
            // Looked at only when no script was queued for the path. Erasing the path while
            // testing it makes the hang-up happen once for this user.
            if (!script && !userId.empty() && hangUps_[userId].erase(request.recorded.path) > 0) {
                script = Script{0, "", 0, false, true};
            }
            Reply reply{402, "Please sign in again", nullptr};
            // A script with a code answers in place of the action, so a refused order leaves the
            // account untouched. With code 0 the action runs as usual and only the delivery of its
            // answer changes.
            if (script && script->code != 0) {
                reply = {script->code, script->msg, nullptr};
            } else if (!userId.empty()) {
                reply = action(userId, request);
            }
            // Recorded before the answer is dropped or hung up, and for refused and signed-out
            // requests too, so a test can see what arrived and with which code it ended.
            if (tickets) tickets->push_back({userId, request.recorded.path, request.parameters, reply.code});
            // The action has run by now: an order whose answer is lost exists on the account all
            // the same, as a client meets it when it asks again.
            if (script && script->drop) return TestAnswer::none();
            if (script && script->hangUp) return TestAnswer::hungUp();
            return TestBroker::envelope(reply.code, reply.msg, reply.data, script ? script->delayMs : 0);
        };
    };
    // Wraps a plain view of an account. The account is looked up again for each request, because a
    // reference kept from serve could go stale when accounts are added.
    const auto ofOwnAccount = [this](std::function<Json(const Account&)> data) -> Action {
        return [this, data = std::move(data)](const std::string& userId, const TestBrokerRequest& request) {
            const Account* account = ownAccount(userId, request);
            if (!account) return Reply{kCodeRefused, "No such trading account", nullptr};
            return Reply{200, "success", data(*account)};
        };
    };
    // Turns a member function into an action, so that the requests below can name their handlers
    // directly.
    const auto call = [this](Reply (TestBrokerTrading::*member)(const std::string&, const TestBrokerRequest&)) {
        return [this, member](const std::string& userId, const TestBrokerRequest& request) {
            return (this->*member)(userId, request);
        };
    };

    broker.on("GET", "/trade/account/list", signedIn([this](const std::string& userId, const TestBrokerRequest&) {
                  return accountList(userId);
              }));
    broker.on("POST", "/trade/account/open", signedIn(call(&TestBrokerTrading::openAccount)));
    broker.on("GET", "/trade/account/open/info",
              signedIn([this](const std::string& userId, const TestBrokerRequest&) {
                  // A user who never gave any details has an empty record, no e-mail bound.
                  const Json& info = user(userId).openInfo;
                  return Reply{200, "success", info.is_object() ? info : Json::object()};
              }));
    broker.on("GET", "/trade/account/capital",
              signedIn(ofOwnAccount([this](const Account& account) { return capital(account); })));
    // The password and the download link are "sent" to the addresses of the account's opening.
    const std::pair<const char*, const char*> sends[] = {
        {"/trade/account/password/sendEmail", "The password was sent to your e-mail address"},
        {"/trade/account/password/sendSms", "The password was sent to your phone by SMS"},
        {"/trade/account/mt5/download/email", "The download link was sent to your e-mail address"}};
    for (const auto& send : sends) {
        // Copied into each handler, because the table it comes from is a local of serve and is
        // gone when a request arrives.
        const std::string message = send.second;
        broker.on("GET", send.first, signedIn([this, message](const std::string& userId, const TestBrokerRequest& request) {
                      if (!ownAccount(userId, request)) return Reply{kCodeRefused, "No such trading account", nullptr};
                      return Reply{200, message, nullptr};
                  }));
    }
    broker.on("GET", "/trade/account/leverageList", signedIn(call(&TestBrokerTrading::leverageList)));
    broker.on("PUT", "/trade/account/leverage", signedIn(call(&TestBrokerTrading::changeLeverage)));
    broker.on("PUT", "/trade/account/password/change", signedIn(call(&TestBrokerTrading::changePassword)));
    broker.on("GET", "/user/info/identity/status",
              signedIn([this](const std::string& userId, const TestBrokerRequest&) {
                  const User& holder = user(userId);
                  return Reply{200,
                               "success",
                               {{"status", holder.kycStatus},
                                {"bonus", holder.kycBonus},
                                {"rejectReason", holder.rejectReason}}};
              }));
    // Each position is valued when the request comes in, so the same list asked for twice can show
    // other prices.
    broker.on("GET", "/trade/query/holdPositionRealtime/list", signedIn(ofOwnAccount([this](const Account& account) {
                  Json list = Json::array();
                  for (const Position& position : account.positions) list.push_back(positionJson(position));
                  return list;
              })));
    // Market and pending orders write to one ticket list, which therefore keeps the order in which
    // the two kinds arrived; closes have a list of their own.
    broker.on("POST", "/trade/order/open", signedIn(call(&TestBrokerTrading::openOrder), &orders_));
    broker.on("POST", "/trade/pending/add", signedIn(call(&TestBrokerTrading::addPending), &orders_));
    broker.on("POST", "/trade/order/close", signedIn(call(&TestBrokerTrading::closePosition), &closes_));
    broker.on("GET", "/trade/query/closePosition/profit", signedIn(call(&TestBrokerTrading::closeProfit)));
    broker.on("PUT", "/trade/order/update", signedIn(call(&TestBrokerTrading::updateOrder)));
    broker.on("PUT", "/trade/pending/update", signedIn(call(&TestBrokerTrading::updatePending)));
    broker.on("PUT", "/trade/pending/cancel", signedIn(call(&TestBrokerTrading::cancelPending)));
    broker.on("GET", "/trade/query/holdPosition/detail", signedIn(call(&TestBrokerTrading::positionDetail)));
    broker.on("GET", "/trade/query/closePosition/detail", signedIn(call(&TestBrokerTrading::dealDetail)));
    broker.on("GET", "/trade/query/closePosition/unread", signedIn(call(&TestBrokerTrading::unread)));
    broker.on("POST", "/redpackage/get", signedIn(call(&TestBrokerTrading::claimCoupon)));
    broker.on("GET", "/trade/query/holdingAndPending", signedIn(call(&TestBrokerTrading::holdingAndPending)));
    broker.on("GET", "/trade/symbol/info", signedIn(call(&TestBrokerTrading::symbolInfo)));
    broker.on("GET", "/trade/query/pendingRealtime/list", signedIn(ofOwnAccount([this](const Account& account) {
                  Json list = Json::array();
                  for (const PendingOrder& order : account.pendings) {
                      Json json = pendingJson(order, *feed_);
                      // Priced at the side the order would open on.
                      if (const auto quote = feed_->quote(order.symbol)) {
                          json["currentPrice"] = order.direction == "BUY" ? quote->ask : quote->bid;
                      }
                      list.push_back(std::move(json));
                  }
                  return list;
              })));
    // The pages of the account's history; a page that cannot be read is refused.
    const auto pages = [this](auto records, auto timeOf, auto toJson) -> Action {
        // The record list is passed as a pointer to a member, so the same code pages through the
        // deals and the flows of whichever account the request names.
        return [this, records, timeOf, toJson](const std::string& userId, const TestBrokerRequest& request) {
            const Account* account = ownAccount(userId, request);
            if (!account) return Reply{kCodeRefused, "No such trading account", nullptr};
            auto page = pageOf(account->*records, request, timeOf, toJson);
            if (!page) return Reply{kCodeRefused, "The page is not valid", nullptr};
            return Reply{200, "success", std::move(*page)};
        };
    };
    broker.on("GET", "/trade/query/closePosition/list",
              signedIn(pages(&Account::deals, [](const Deal& deal) { return deal.closeTime; }, dealJson)));
    broker.on("GET", "/trade/query/capitalFlow/list",
              signedIn(pages(&Account::flows, [](const Flow& flow) { return flow.time; }, flowJson)));
}

// Scripts queue up per path and are used one per request, first in, first out, by whichever
// signed-in user asks next. The code must not be 0, since that value lets the action run.
void TestBrokerTrading::refuseNext(const std::string& path, int64_t code, const std::string& msg) {
    scripts_[path].push_back({code, msg, 0, false});
}

// The action still runs at once; only its answer is held back. A test can therefore find the
// account changed before the client hears of it.
void TestBrokerTrading::slowNext(const std::string& path, int64_t delayMs) {
    scripts_[path].push_back({0, "", delayMs, false});
}

// The request is carried out and recorded, but no answer goes out.
void TestBrokerTrading::dropNextAnswer(const std::string& path) { scripts_[path].push_back({0, "", 0, true}); }

// Unlike the scripts above, this belongs to one user, and each path hangs up once even when it is
// named twice. A script queued for the same path goes first and leaves the hang-up for the next
// request.
void TestBrokerTrading::hangUpFirstAnswers(const std::string& userId, const std::vector<std::string>& paths) {
    hangUps_[userId].insert(paths.begin(), paths.end());
}

// Looks the path up without creating an entry, and removes the script it returns, so asking is the
// same as using it up.
std::optional<TestBrokerTrading::Script> TestBrokerTrading::takeScript(const std::string& path) {
    const auto found = scripts_.find(path);
    if (found == scripts_.end() || found->second.empty()) return std::nullopt;
    Script script = found->second.front();
    found->second.pop_front();
    return script;
}

void TestBrokerTrading::scriptSampleUsers() {
    const std::string sample = TestBrokerUsers::kSampleUserId;
    Account live = liveAccount(sample);
    live.balance = "1000";
    live.cashBonus = "25";
    live.tag = "trusted";
    // Their margins are worked out at the opening leverage, from the opening prices given here,
    // and do not depend on the feed's quotes.
    live.positions = {heldPosition(7000001, "EURUSD", "BUY", "0.1", "1.1000"),
                      heldPosition(7000002, "XAUUSD", "SELL", "0.01", "2000")};
    // The sample user is a master: this position may still be published for copying.
    live.positions[1].publishOrderFlag = true;
    // No time is given, so answers show the sample day for this order.
    live.pendings = {{7000003, "EURUSD", "BUY", "0.2", "1.0800", "", "", "BUY_LIMIT"}};
    live.deals = {{8800001, 7000000, "GBPUSD", "BUY", "0.1", "1.2500", "1.2530", "30"}};
    Account demo = demoAccount(sample);
    demo.stockSellSwitch = false;
    users_[sample] = {{live, demo}, "APPROVED", "0", "", openInfo("Sam Sample", false)};

    // A user with nothing opened and no identity check begun. The details are an empty object, not
    // null, so a first live application can put its review flag into them.
    users_[kNoAccountUserId] = {{}, "", "10", "", Json::object()};
    users_[kDemoOnlyUserId] = {{demoAccount(kDemoOnlyUserId)}, "", "10", "", Json::object()};

    // The flag on the account blocks trading, and the one in the details tells the opening page;
    // openAccount sets both the same way for a new application.
    Account inReview = liveAccount(kLiveUnderReviewUserId);
    inReview.underReview = true;
    users_[kLiveUnderReviewUserId] = {
        {inReview, demoAccount(kLiveUnderReviewUserId)}, "PENDING_REVIEW", "10", "", openInfo("Rea Review", true)};

    // The two users differ only in whether the demo may be opened again, which covers both answers
    // openAccount has for an expired demo. A remaining time of 0 goes with the expired flag, as
    // nothing here derives one from the other.
    for (const auto& [userId, canReset] :
         {std::pair{std::string(kExpiredDemoUserId), true}, std::pair{std::string(kExpiredDemoNoResetUserId), false}}) {
        Account expired = demoAccount(userId);
        expired.expired = true;
        expired.canReset = canReset;
        expired.timeLeftBeforeExpire = 0;
        users_[userId] = {{expired}, "REJECTED", "10", "The document photo cannot be read", Json::object()};
    }
}

// Searches all users and returns null when none has the id. The pointer leads into the user's own
// list, so do not keep it across the opening of another account.
TestBrokerTrading::Account* TestBrokerTrading::account(const std::string& accountId) {
    for (auto& [userId, holder] : users_) {
        for (Account& each : holder.accounts) {
            if (each.accountId == accountId) return &each;
        }
    }
    return nullptr;
}

// Goes to the bonus and not to the balance, and therefore does not raise the equity that capital
// works out. The flow is written all the same, so the history adds up to balance and bonus
// together.
void TestBrokerTrading::bookCashBonus(Account& account, const std::string& amount, const std::string& desc) {
    account.cashBonus = (Amount::orZero(account.cashBonus) + Amount::orZero(amount)).text();
    account.flows.push_back({Amount::orZero(amount).text(), nowMs(), desc});
}

// The first match is enough, because openAccount refuses a second account of the same type. Null
// means the user has none.
TestBrokerTrading::Account* TestBrokerTrading::accountOfType(const std::string& userId, const std::string& type) {
    for (Account& each : user(userId).accounts) {
        if (each.accountType == type) return &each;
    }
    return nullptr;
}

TestBrokerTrading::Account* TestBrokerTrading::ownAccount(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    // Searches only the signed-in user's accounts, so another user's id gets the same answer as
    // one that does not exist. A request without an id matches nothing.
    const std::string accountId = parameterOr(request, "accountId");
    for (Account& each : user(userId).accounts) {
        if (!accountId.empty() && each.accountId == accountId) return &each;
    }
    return nullptr;
}

// Returns the margin for an order in US dollars, or nothing for an unknown symbol. With a contract
// size of 100000, a rate of 1.10 and a leverage of 100, 0.1 lots of a forex pair take 0.1 * 100000
// * 1.10 / 100 = 110.
std::optional<std::string> TestBrokerTrading::margin(const std::string& symbol, const std::string& direction,
                                                     const std::string& lots, const std::string& price,
                                                     const std::optional<MarginTerms>& terms) {
    const TradedSymbol* found = tradedSymbolOf(symbol);
    if (!found) return std::nullopt;
    // Without terms the symbol's own rate and the opening leverage are used, which makes the
    // result independent of the feed and of any account.
    const MarginTerms used = terms.value_or(MarginTerms{marginRateOf(*found), accountLeverageOf(*found, kOpeningLeverage)});
    // Worked out as the client works out an order's margin from the trading
    // conditions (whose initial margin rate is 1 on every symbol), so that
    // what a ticket shows is what the order takes.
    const Amount base = Amount::orZero(lots) * Amount::orZero(found->contractSize) *
                        Amount::orZero(direction == "SELL" ? used.rate.bid : used.rate.ask);
    // The lower bound of 1 keeps a leverage of 0 from dividing by zero.
    const Amount leverage = Amount::orZero(std::to_string(std::max<int64_t>(used.leverage, 1)));
    // A pair needs no price, since the rate already turns its lots into dollars. The two contract
    // types below multiply by the price, one with leverage and one at full value, and any other
    // type takes the converted lots as they are.
    if (found->type == "FOREX") return (base / leverage).text();
    if (found->type == "CFD_LEVERAGE") return (base * Amount::orZero(price) / leverage).text();
    if (found->type == "CFD") return (base * Amount::orZero(price)).text();
    return base.text();
}

// Gives the rate and leverage an order would be margined at now. The leverage is the account's
// where the symbol follows it, and the symbol's own without an account. The feed's pair rate
// replaces the table's when there is one; before serve there is no feed and the table's rate
// stands.
std::optional<TestBrokerTrading::MarginTerms> TestBrokerTrading::marginTerms(const std::string& symbol,
                                                                             const Account* account) const {
    const TradedSymbol* found = tradedSymbolOf(symbol);
    if (!found) return std::nullopt;
    MarginTerms terms{marginRateOf(*found), account ? accountLeverageOf(*found, account->leverage) : found->leverage};
    // A currency is worth what its pair quotes now.
    if (feed_) terms.rate = feed_->pairRate(testMarginCurrency(*found)).value_or(terms.rate);
    return terms;
}

// An empty user id stands for nobody signed in and leads to the symbol's own leverage, as does an
// account id that is not the user's.
std::optional<TestBrokerTrading::MarginTerms> TestBrokerTrading::marginTermsOf(const std::string& userId,
                                                                               const TestBrokerRequest& request) {
    return marginTerms(parameterOr(request, "symbolCode"), userId.empty() ? nullptr : ownAccount(userId, request));
}

// For scripting only: it leaves out the checks openOrder makes. The margin assumes the opening
// leverage, so it suits accounts that still have that leverage. A symbol that is not in the table
// gets a margin of "0".
TestBrokerTrading::Position TestBrokerTrading::heldPosition(int64_t orderId, const std::string& symbol,
                                                            const std::string& direction, const std::string& volume,
                                                            const std::string& openPrice) {
    Position position;
    position.orderId = orderId;
    position.symbol = symbol;
    position.direction = direction;
    position.volume = volume;
    position.openPrice = openPrice;
    position.margin = margin(symbol, direction, volume, openPrice).value_or("0");
    return position;
}

// Works the figures out afresh from the positions at the feed's prices. With a balance of 1000, no
// credit, a floating loss of 50 and a margin of 200, the equity is 950, the free margin 750 and
// the level 475.00.
Json TestBrokerTrading::capital(const Account& account) const {
    Amount floating;
    Amount margin;
    for (const Position& position : account.positions) {
        // This profit already contains the position's commission and storage, so they must not be
        // taken off again below.
        floating = floating + valuationNow(position).profit;
        margin = margin + Amount::orZero(position.margin);
    }
    // The cash bonus is reported beside these figures but does not enter the equity.
    const Amount equity = Amount::orZero(account.balance) + Amount::orZero(account.credit) + floating;
    const Amount hundred = Amount::orZero("100");
    // Without any margin held the level would be a division by zero and is sent as "0". That is
    // not a level of nothing left, which is why marginLevel tests the margin itself.
    return {{"balance", account.balance},
            {"creadit", account.credit},
            {"equity", equity.text()},
            {"floatProfitLoss", floating.text()},
            {"freeMargin", (equity - margin).text()},
            {"margin", margin.text()},
            {"marginLevel", margin.isPositive() ? (equity / margin * hundred).fixed(kMoneyPlaces) : "0"},
            {"cashBonusBalance", account.cashBonus},
            {"cashBonusDescContent", "A cash bonus counts towards your margin and can be withdrawn after trading."},
            {"cashBonusUseRuleTips", account.accountType == "LIVE" ? "Trade 1 lot for every 10 USD of bonus." : ""}};
}

TestBrokerTrading::Reply TestBrokerTrading::accountList(const std::string& userId) {
    Json list = Json::array();
    for (const Account& each : user(userId).accounts) list.push_back(accountJson(each));
    return {200, "success", list};
}

TestBrokerTrading::Reply TestBrokerTrading::openAccount(const std::string& userId,
                                                        const TestBrokerRequest& request) {
    const std::string type = parameterOr(request, "accountType");
    // Any ratio from 1 to 9999 is taken here, whereas changeLeverage accepts only the choices
    // offered. It is checked before the account type, so a bad ratio is reported first.
    const auto ratio = leverageOf(request.parameter("leverage"));
    if (!ratio) return {kCodeRefused, "The leverage is not valid", nullptr};
    User& holder = user(userId);
    const auto existing = std::find_if(holder.accounts.begin(), holder.accounts.end(),
                                       [&type](const Account& each) { return each.accountType == type; });
    if (type == "DEMO") {
        if (existing == holder.accounts.end()) {
            Account demo = demoAccount(userId);
            demo.leverage = *ratio;
            holder.accounts.push_back(demo);
            return {200, "success", nullptr};
        }
        // A demo that still runs blocks a second one, and an expired one can be replaced only
        // while its reset flag allows it.
        if (!existing->expired) return {kCodeRefused, "You already have a demo account", nullptr};
        if (!existing->canReset) return {kCodeRefused, "This demo account cannot be opened again", nullptr};
        // The new demo takes the old one's place under the same id, with a fresh balance and
        // without the old positions, deals, flows or changed password.
        Account renewed = demoAccount(userId);
        renewed.leverage = *ratio;
        *existing = renewed;
        return {200, "success", nullptr};
    }
    if (type == "LIVE") {
        if (existing != holder.accounts.end()) return {kCodeRefused, "You already have a live account", nullptr};
        Account live = liveAccount(userId);
        live.leverage = *ratio;
        live.underReview = true;  // every application is reviewed first
        holder.accounts.push_back(live);
        // A record that is still null stays null: writing a key into it would turn it into an
        // object that looks like details the user had given.
        if (holder.openInfo.is_object()) holder.openInfo["underReview"] = true;
        return {200, "success", nullptr};
    }
    return {kCodeRefused, "Unknown account type", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::changePassword(const std::string& userId,
                                                           const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    // The old password is checked before the new one is looked at, so a request wrong in both ways
    // gets the code for the wrong password.
    if (parameterOr(request, "oldPassword") != account->password) {
        return {kCodeWrongPassword, "The current trading password is wrong", nullptr};
    }
    const std::string newPassword = parameterOr(request, "newPassword");
    if (newPassword.empty()) return {kCodeRefused, "The new password is empty", nullptr};
    account->password = newPassword;
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::leverageList(const std::string& userId, const TestBrokerRequest& request) {
    // Without an account (an opening in progress) the broker proposes 1:100.
    const Account* account = ownAccount(userId, request);
    // An account opened at a ratio that is not among the choices has no entry marked as current.
    const int64_t current = account ? account->leverage : 100;
    Json list = Json::array();
    for (const int64_t choice : kLeverageChoices) {
        list.push_back({{"proportion", std::to_string(choice)}, {"current", choice == current}});
    }
    return {200, "success", list};
}

TestBrokerTrading::Reply TestBrokerTrading::changeLeverage(const std::string& userId,
                                                           const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    const std::string asked = parameterOr(request, "leverage");
    int64_t chosen = 0;
    // Compared as text, so only the exact spelling of a choice matches; "0100" does not count as
    // 100. A chosen value of 0 means no match.
    for (const int64_t choice : kLeverageChoices) chosen = asked == std::to_string(choice) ? choice : chosen;
    if (chosen == 0) return {kCodeRefused, "This leverage is not offered", nullptr};
    // A lower leverage raises the margin of what is held, so it is refused while anything is open.
    // Raising it only frees margin and is allowed with open positions.
    if (chosen < account->leverage && !account->positions.empty()) {
        return {kCodeLoweringLeverageRefused, "Close every position before lowering the leverage", nullptr};
    }
    // The margin of what is held follows the new leverage.
    for (Position& position : account->positions) {
        const TradedSymbol* symbol = tradedSymbolOf(position.symbol);
        // Symbols with a leverage of their own keep the margin they have.
        if (!symbol || !followsAccountLeverage(*symbol)) continue;
        // Multiplying by the old leverage gives back the full value, and dividing by the new one
        // gives the new margin: 110 at 100 becomes 55 at 200.
        position.margin = (Amount::orZero(position.margin) * Amount::orZero(std::to_string(account->leverage)) /
                           Amount::orZero(std::to_string(chosen)))
                              .text();
    }
    // Set only after the loop, which still needs the old leverage.
    account->leverage = chosen;
    return {200, "success", nullptr};
}

// Every check comes before the first change, so a refused order leaves the account, its coupon and
// the copied order as they were.
TestBrokerTrading::Reply TestBrokerTrading::openOrder(const std::string& userId, const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview || account->expired) {
        return {kCodeRefused, "This account cannot trade", nullptr};
    }
    const std::string symbolCode = parameterOr(request, "symbol");
    const std::string direction = parameterOr(request, "direction");
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto asked = positiveAmount(request.parameter("price"));
    const auto sl = storedLevel(request.parameter("sl"));
    const auto tp = storedLevel(request.parameter("tp"));
    const auto quote = feed_->quote(symbolCode);
    // The quote and the parsed values are read without further tests below, which this line makes
    // possible. A symbol the feed has no quote for is refused here.
    if (!quote || !isDirection(direction) || !lots || !asked || !sl || !tp || !onVolumeStep(*lots)) {
        return {kCodeRefused, "The order is not valid", nullptr};
    }
    if (*lots > Amount::orZero(kMaxVolume)) {
        return {kCodeRefused, std::string("An order takes at most ") + kMaxVolume + " lots", nullptr};
    }
    // A coupon is one the ticket offers this account and not used yet.
    const std::string couponId = parameterOr(request, "userRedpackageId");
    const auto couponReward = couponId.empty() ? std::nullopt : TestBrokerCoupons::tradeCouponReward(couponId);
    // A coupon id that is sent has to hold on all counts: known, on a live account and not used on
    // it before. An order without an id skips the whole test.
    if (!couponId.empty() && (!couponReward || account->accountType != "LIVE" || usedCoupon(*account, couponId))) {
        return {kCodeRefused, "This coupon cannot be used", nullptr};
    }
    const std::string copyId = parameterOr(request, "copyId");
    if (!copyId.empty() && !TestBrokerFollow::order(copyId)) return {kCodeRefused, "No such order to copy", nullptr};
    // The order fills at the market's price now, whatever the client saw;
    // its limits keep the stop level from the price it would close at now.
    const std::string price = Amount::orZero(direction == "BUY" ? quote->ask : quote->bid).text();
    // A buy opens at the ask but closes at the bid, so its levels are measured from the bid; a
    // sell is the mirror image.
    const std::string closing = direction == "BUY" ? quote->bid : quote->ask;
    const std::string problem = levelProblem(symbolCode, direction, closing, *sl, *tp);
    if (!problem.empty()) return {kCodeRefused, problem, nullptr};
    // levelProblem has already refused an unknown symbol, so the margin has a value here. The
    // terms use the account's present leverage and the pair's rate now.
    const std::string needed = *margin(symbolCode, direction, lots->text(), price, marginTerms(symbolCode, account));
    const Amount freeMargin = Amount::orZero(capital(*account)["freeMargin"].get<std::string>());
    // An order that takes exactly the free margin still goes through.
    if (Amount::orZero(needed) > freeMargin) return {kCodeNotEnoughMargin, "Not enough margin", nullptr};
    Position position;
    // Pending orders draw from the same counter, so an order id stays unique when a pending order
    // turns into a position.
    position.orderId = nextOrderId_++;
    position.symbol = symbolCode;
    position.direction = direction;
    position.volume = lots->text();
    position.openPrice = price;
    position.sl = *sl;
    position.tp = *tp;
    position.margin = needed;
    position.openTime = nowMs();
    position.copyId = copyId;
    // The reward is copied onto the position, so that a later close carries the amount that held
    // at the opening.
    if (couponReward) {
        position.lossProtected = true;
        position.couponId = couponId;
        position.couponReward = *couponReward;
    }
    account->positions.push_back(position);
    // Counted only once the position exists; a copy refused above leaves no trace at the copied
    // order.
    if (!copyId.empty()) TestBrokerFollow::recordCopy(userId, copyId);
    return {200, "success", {{"orderId", position.orderId}, {"publishOrderFlag", false}}};
}

// Takes no margin yet. The order waits free of charge, and fillReachedPendings checks the margin
// when the price is reached, cancelling the order if there is not enough.
TestBrokerTrading::Reply TestBrokerTrading::addPending(const std::string& userId, const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview || account->expired) {
        return {kCodeRefused, "This account cannot trade", nullptr};
    }
    const std::string symbolCode = parameterOr(request, "symbol");
    const std::string direction = parameterOr(request, "direction");
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto pendingPrice = positiveAmount(request.parameter("pendingPrice"));
    const auto sl = storedLevel(request.parameter("sl"));
    const auto tp = storedLevel(request.parameter("tp"));
    const auto quote = feed_->quote(symbolCode);
    if (!quote || !isDirection(direction) || !lots || !pendingPrice || !sl || !tp || !onVolumeStep(*lots)) {
        return {kCodeRefused, "The order is not valid", nullptr};
    }
    // The levels are measured from the pending price and not from the market, because that is
    // where the position will open.
    const std::string problem = levelProblem(symbolCode, direction, pendingPrice->text(), *sl, *tp);
    if (!problem.empty()) return {kCodeRefused, problem, nullptr};
    // A buy waits for a lower price (limit) or a higher one (stop); a sell the other way.
    const bool buy = direction == "BUY";
    // The type comes out of two yes-or-no values. With the market at 1.1000, a price of 1.0800 is
    // below: for a buy the two agree and make BUY_LIMIT, for a sell they differ and make
    // SELL_STOP. A price equal to the market counts as not below.
    const bool below = *pendingPrice < Amount::orZero(buy ? quote->ask : quote->bid);
    const std::string type = direction + (below == buy ? "_LIMIT" : "_STOP");
    account->pendings.push_back(
        {nextOrderId_++, symbolCode, direction, lots->text(), pendingPrice->text(), *sl, *tp, type, nowMs()});
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::closePosition(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    // An expired account may still close what it holds, though openOrder refuses it new orders.
    if (!account || account->underReview) return {kCodeRefused, "This account cannot trade", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    const auto found = std::find_if(account->positions.begin(), account->positions.end(), [&](const Position& each) {
        return std::to_string(each.orderId) == orderId;
    });
    if (found == account->positions.end()) return {kCodeRefused, "No such position", nullptr};
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto price = positiveAmount(request.parameter("price"));
    const Amount held = Amount::orZero(found->volume);
    // Any part up to the whole position may be closed, in whole steps. The close is booked at the
    // price the client sends, unlike an opening, which fills at the feed's quote.
    if (!lots || *lots > held || !onVolumeStep(*lots) || !price) return {kCodeRefused, "The close is not valid", nullptr};

    return {200, "success", bookClose(*account, found, *lots, *price, "MANUAL")};
}

// Moves lots out of a position into a new deal and returns the deal's id. The position's symbol
// has to be in the table, and lots must lie above zero and at most at the volume held. Closing all
// of it erases the position, so the iterator passed in and those after it are no longer valid
// afterwards.
int64_t TestBrokerTrading::bookClose(Account& account, std::vector<Position>::iterator position, const Amount& lots,
                                     const Amount& price, const std::string& closeType) {
    const TradedSymbol& symbol = *tradedSymbolOf(position->symbol);
    const Amount openPrice = Amount::orZero(position->openPrice);
    const Amount profit = profitBetween(symbol, position->direction, lots, openPrice, price, profitRateOf(&symbol, *feed_));
    const Amount held = Amount::orZero(position->volume);
    // Exactly zero when the whole position closes, which decides below between erasing it and
    // keeping the rest.
    const Amount remaining = held - lots;
    // The part closed takes its share of the charges to the cent; what stays
    // open keeps the rest, so that the whole is booked once in all.
    const auto shareOf = [&](const std::string& total) {
        // With a commission of 0.35, closing 0.1 of 0.3 lots takes 0.12 and leaves 0.23. The last
        // part takes whatever remains without rounding, so the parts add up to 0.35 again.
        return remaining.isZero() ? Amount::orZero(total) : (Amount::orZero(total) * lots / held).rounded(kMoneyPlaces);
    };
    const Amount commission = shareOf(position->commission);
    const Amount storage = shareOf(position->storage);
    const int64_t dealId = newDealId();
    // Everything the deal needs is copied now, because the position may be erased further down.
    Deal deal{dealId, position->orderId, position->symbol, position->direction, lots.text(),
              position->openPrice, price.text(), profit.text(), closeType, nowMs(), position->sl,
              position->tp};
    deal.openTime = position->openTime;
    // Closing 0.2 of 0.5 lots with a margin of 100 puts 40 on the deal and leaves 60 on the
    // position.
    deal.margin = (Amount::orZero(position->margin) * lots / held).text();
    deal.storage = storage.text();
    // A position holds its commission as a charge; the deal books it as money taken.
    deal.commission = (Amount() - commission).text();
    // The coupon goes with the deal even when it made a profit, so that usedCoupon still finds it
    // after the position is gone.
    if (!position->couponId.empty()) {
        deal.couponId = position->couponId;
        deal.couponReward = position->couponReward;
        deal.couponReceived = "0";
        // Decided by the profit alone, before commission and storage. A deal that broke even or
        // gained gets an empty status and nothing to claim.
        deal.couponStatus = (Amount() - profit).isPositive() ? "LOSS_PROTECTION_CAN_RECEIVE" : "";
    }
    account.deals.push_back(deal);
    // The three parts reach the balance as one flow: a profit of 30, a storage of -0.12 and a
    // commission of 0.35 add 29.53.
    bookFlow(account, profit + storage - commission,
             "Closed " + position->symbol + " " + position->direction + " " + lots.text());
    if (remaining.isZero()) {
        account.positions.erase(position);
    } else {
        // What stays open keeps its share of the margin taken at the opening.
        position->margin = (Amount::orZero(position->margin) * remaining / held).text();
        // Less exactly what the deal took, after rounding. Working out the share anew could lose
        // or add a cent over several closes.
        position->commission = (Amount::orZero(position->commission) - commission).text();
        position->storage = (Amount::orZero(position->storage) - storage).text();
        position->volume = remaining.text();
    }
    return dealId;
}

void TestBrokerTrading::closeCrossedLevels(const std::string& code, const TestMarketFeed::Quote& quote) {
    for (auto& [userId, holder] : users_) {
        for (Account& account : holder.accounts) {
            // The loop moves on by hand, since a close erases the current position.
            for (auto position = account.positions.begin(); position != account.positions.end();) {
                const bool buy = position->direction == "BUY";
                // Valued and closed at the bid for a buy, at the ask for a sell.
                const auto price = Amount::parse(buy ? quote.bid : quote.ask);
                const auto sl = Amount::parse(position->sl);
                const auto tp = Amount::parse(position->tp);
                // A level counts when the price touches it or has gone past. An empty level is
                // never reached, so a position without levels stays open.
                const auto reached = [&](const std::optional<Amount>& level, bool above) {
                    return price && level && level->isPositive() && (above ? *price >= *level : *price <= *level);
                };
                // A buy's stop loss lies below the price and its take profit above; a sell's the other way.
                const char* closeType = reached(sl, !buy) ? "SL" : reached(tp, buy) ? "TP" : nullptr;
                // The levels were compared with this quote even for positions in other symbols, so
                // the result counts only when the codes match. If both levels are reached at once,
                // the stop loss wins.
                if (position->symbol != code || !closeType) {
                    ++position;
                    continue;
                }
                // The price as the feed quotes it, at the symbol's digits.
                const std::string text = position->symbol + " " + position->direction + " " + position->volume +
                                         " closed at " + (buy ? quote.bid : quote.ask);
                // Lots and message are taken before the close, because the position no longer
                // exists after it.
                const Amount lots = Amount::orZero(position->volume);
                // Erasing makes the iterator invalid, so the place is kept as a number. After
                // closing place 1 of three, place 1 holds the former third position, and none is
                // skipped.
                const auto next = position - account.positions.begin();
                // Closed at the quote and not at the level: a stop loss at 1.0750 met by a bid of
                // 1.0740 closes at 1.0740.
                bookClose(account, position, lots, *price, closeType);
                position = account.positions.begin() + next;
                feed_->publishUserEvent(userId, closeType,
                                        std::string(closeType) == "SL" ? "Stop loss reached" : "Take profit reached",
                                        text, kHistoryLink);
            }
        }
    }
}

void TestBrokerTrading::fillReachedPendings(const std::string& code, const TestMarketFeed::Quote& quote) {
    for (auto& [userId, holder] : users_) {
        for (Account& account : holder.accounts) {
            for (auto order = account.pendings.begin(); order != account.pendings.end();) {
                if (order->symbol != code || !reached(*order, quote)) {
                    ++order;
                    continue;
                }
                // A copy, because the next line removes the order from the list. It is gone from
                // there whether it fills or is cancelled for lack of margin.
                const PendingOrder filled = *order;
                order = account.pendings.erase(order);
                const std::string summary =
                    filled.symbol + " " + filled.direction + " " + filled.volume + " at " + filled.pendingPrice;
                const auto needed = margin(filled.symbol, filled.direction, filled.volume, filled.pendingPrice,
                                           marginTerms(filled.symbol, &account));
                // Worked out anew for each order, so one filled a moment ago on the same quote
                // already takes its share of the free margin.
                const Amount freeMargin = Amount::orZero(capital(account)["freeMargin"].get<std::string>());
                if (!needed || Amount::orZero(*needed) > freeMargin) {
                    feed_->publishUserEvent(userId, "FAIL", "Pending order cancelled", summary + ": not enough margin",
                                            kPendingLink);
                    continue;
                }
                Position position;
                // The position keeps the id of the pending order, so a client can follow it from
                // one list to the other.
                position.orderId = filled.orderId;
                position.symbol = filled.symbol;
                position.direction = filled.direction;
                position.volume = filled.volume;
                // Opened at the price the order asked for, even when the quote has jumped past it.
                position.openPrice = filled.pendingPrice;
                position.sl = filled.sl;
                position.tp = filled.tp;
                position.margin = *needed;
                position.openTime = nowMs();
                account.positions.push_back(position);
                feed_->publishUserEvent(userId, "SUCCESS", "Pending order filled", summary, kPositionsLink);
            }
        }
    }
}

// Tells whether a pending order opens at this quote; the caller has already matched the symbol.
// Touching the price is enough: a buy limit at 1.0800 opens with the ask at 1.0800 or below, a buy
// stop at 1.0800 with the ask at 1.0800 or above.
bool TestBrokerTrading::reached(const PendingOrder& order, const TestMarketFeed::Quote& quote) {
    // A buy opens at the ask, a sell at the bid; a limit waits for a better
    // price than the market's, a stop for a worse one.
    const bool buy = order.direction == "BUY";
    const auto market = Amount::parse(buy ? quote.ask : quote.bid);
    const auto price = Amount::parse(order.pendingPrice);
    if (!market || !price) return false;
    if (order.type == "BUY_LIMIT" || order.type == "SELL_STOP") return !(*price < *market);
    if (order.type == "BUY_STOP" || order.type == "SELL_LIMIT") return !(*market < *price);
    // An order of an unknown type never fills and waits until it is cancelled.
    return false;
}

// Looks only at accounts that hold the quoted symbol now, after the closes and fills made on the
// same quote.
void TestBrokerTrading::watchMarginLevels(const std::string& code) {
    for (auto& [userId, holder] : users_) {
        for (Account& account : holder.accounts) {
            const bool holdsCode = std::any_of(account.positions.begin(), account.positions.end(),
                                               [&code](const Position& each) { return each.symbol == code; });
            if (holdsCode) watchMarginLevel(userId, account);
        }
    }
}

// Sends a margin call once per fall below the first line, then closes positions while the level is
// under the second.
void TestBrokerTrading::watchMarginLevel(const std::string& userId, Account& account) {
    const auto below = [this, &account](int64_t line) {
        // Worked out again at each call, since the closes below change it. An account without
        // margin has no level and counts as not below, which ends the loop once nothing is held.
        const auto level = marginLevel(account);
        return level && *level < Amount::orZero(std::to_string(line));
    };
    if (!below(kMarginCallLevel)) {
        // Back above the line, the next fall is a new one and is announced again.
        account.marginCalled = false;
        return;
    }
    // Without this flag each quote during one fall would send another notice.
    if (!account.marginCalled) {
        account.marginCalled = true;
        feed_->publishUserEvent(userId, "MARGIN_CALL", "Margin call",
                                "Your margin level is " + marginLevel(account)->fixed(kMoneyPlaces) +
                                    "%. Deposit or close positions: below " + std::to_string(kStopOutLevel) +
                                    "% positions are closed.",
                                kDepositLink);
    }
    // Each pass closes one whole position, so the loop ends. A level under the line means margin
    // is held, so there is at least one position to pick.
    while (below(kStopOutLevel)) {
        // The largest loss goes first.
        auto worst = account.positions.begin();
        // Compared with charges included; between equal losses the one opened first goes.
        for (auto each = account.positions.begin(); each != account.positions.end(); ++each) {
            if (valuationNow(*each).profit < valuationNow(*worst).profit) worst = each;
        }
        // The text has to be put together before the close, which erases the position it
        // describes.
        const std::string text = worst->symbol + " " + worst->direction + " " + worst->volume + " closed at " +
                                 closingPrice(*worst);
        bookClose(account, worst, Amount::orZero(worst->volume), Amount::orZero(closingPrice(*worst)), "STOP_OUT");
        feed_->publishUserEvent(userId, "STOP_OUT", "Stop out", text, kHistoryLink);
    }
    // The closes may have lifted the level above the first line again, in which case the next fall
    // deserves a notice of its own.
    if (!below(kMarginCallLevel)) account.marginCalled = false;
}

// Reads equity and margin from capital and divides them again, because the level in that answer is
// limited to two places and a comparison with a line needs the full value. Nothing comes back when
// no margin is held.
std::optional<TestBrokerDecimal> TestBrokerTrading::marginLevel(const Account& account) const {
    const Json figures = capital(account);
    const Amount held = Amount::orZero(figures["margin"].get<std::string>());
    if (!held.isPositive()) return std::nullopt;
    return Amount::orZero(figures["equity"].get<std::string>()) / held * Amount::orZero("100");
}

// Balance and flow change together, which keeps the history adding up to the balance. A negative
// amount takes money out.
void TestBrokerTrading::bookFlow(Account& account, const TestBrokerDecimal& amount, const std::string& desc) {
    account.balance = (Amount::orZero(account.balance) + amount).text();
    account.flows.push_back({amount.text(), nowMs(), desc});
}

// A coupon counts as used from the opening on, through the open position first and later through
// its deals, whether or not its refund was claimed.
bool TestBrokerTrading::usedCoupon(const Account& account, const std::string& couponId) {
    return std::any_of(account.positions.begin(), account.positions.end(),
                       [&couponId](const Position& each) { return each.couponId == couponId; }) ||
           std::any_of(account.deals.begin(), account.deals.end(),
                       [&couponId](const Deal& each) { return each.couponId == couponId; });
}

TestBrokerTrading::Reply TestBrokerTrading::closeProfit(const std::string& userId, const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    // The parameter is called orderId but carries a deal's id, the one closePosition answered
    // with.
    const std::string dealId = parameterOr(request, "orderId");
    for (const Deal& deal : account->deals) {
        // The profit is a number in the answer, as the broker's books send it.
        if (std::to_string(deal.dealId) == dealId) return {200, "success", Json::parse(deal.profit)};
    }
    return {kCodeRefused, "No such deal", nullptr};
}

Json TestBrokerTrading::positionJson(const Position& position) const {
    const TradedSymbol* symbol = tradedSymbolOf(position.symbol);
    // Valued once, so that the price and the profit in this answer belong to the same quote.
    const Valuation now = valuationNow(position);
    Json json = {{"commission", position.commission},
            {"contractSize", symbol ? symbol->contractSize : ""},
            {"currentPrice", now.currentPrice},
            {"direction", position.direction},
            {"openPrice", position.openPrice},
            {"margin", position.margin},
            {"openTime", position.openTime ? position.openTime : kSampleOpenTime},
            {"orderId", position.orderId},
            {"priceScale", symbol ? symbol->scale : 0},
            {"profit", now.profit.text()},
            {"profitAskExchangeRate", profitRateOf(symbol, *feed_).ask},
            {"profitBidExchangeRate", profitRateOf(symbol, *feed_).bid},
            {"profitCurrency", symbol ? symbol->profitCurrency : "USD"},
            {"sl", position.sl},
            {"storage", position.storage},
            {"symbol", position.symbol},
            {"tp", position.tp},
            {"volume", position.volume},
            {"volumeSize", "0.01"},
            {"volumeScale", 2},
            {"symbolDesc", symbol ? symbol->name : ""},
            {"tradeOpen", true},
            {"nextOpenTime", 0},
            {"tickSize", symbol ? testPriceText(symbol->tick, symbol->scale) : ""},
            {"limitLevel", kLimitLevel},
            {"publishOrderFlag", position.publishOrderFlag}};
    if (!position.copyId.empty()) json["copyId"] = position.copyId;
    if (position.lossProtected) {
        // A protected position without a coupon, as the sample book has one, is shown with a cover
        // of 50.
        const std::string cover = position.couponId.empty() ? "50" : position.couponReward;
        json["mark"] = {{"markType", "LOSS_PROTECTION"},
                        {"markTitle", "Loss protection"},
                        {"markContent", "A loss on this position is refunded up to " + cover + " USD."}};
    }
    return json;
}

// One above the highest id in any account, so ids are unique across users and grow with time. The
// read markers count as well, so that a new deal always lies above its account's marker and starts
// as unread.
int64_t TestBrokerTrading::newDealId() const {
    int64_t highest = 0;
    for (const auto& [userId, holder] : users_) {
        for (const Account& each : holder.accounts) {
            highest = std::max(highest, each.lastReadDealId);
            for (const Deal& deal : each.deals) highest = std::max(highest, deal.dealId);
        }
    }
    return highest + 1;
}

std::string TestBrokerTrading::closingPrice(const Position& position) const {
    const auto quote = feed_->quote(position.symbol);
    // Without a quote the position is valued at its own opening price, which leaves a profit of
    // zero before charges.
    if (!quote) return position.openPrice;
    return position.direction == "BUY" ? quote->bid : quote->ask;
}

// Gives the price a position would close at and its profit after charges. Without a table row for
// the symbol the profit is zero.
TestBrokerTrading::Valuation TestBrokerTrading::valuationNow(const Position& position) const {
    const std::string price = closingPrice(position);
    const TradedSymbol* symbol = tradedSymbolOf(position.symbol);
    if (!symbol) return {price, Amount()};
    const Amount floating = exactProfitBetween(*symbol, position.direction, Amount::orZero(position.volume),
                                               Amount::orZero(position.openPrice), Amount::orZero(price),
                                               profitRateOf(symbol, *feed_));
    // The commission is kept as a positive charge and the storage with its sign, so 0.35 and -0.12
    // together lower the profit by 0.47.
    return {price, floating - Amount::orZero(position.commission) + Amount::orZero(position.storage)};
}

std::string TestBrokerTrading::levelProblem(const std::string& symbolCode, const std::string& direction,
                                            const std::string& price, const std::string& sl, const std::string& tp) {
    const TradedSymbol* symbol = tradedSymbolOf(symbolCode);
    if (!symbol) return "No such symbol";
    const Amount distance =
        Amount::orZero(testPriceText(symbol->tick, symbol->scale)) * Amount::orZero(std::to_string(kLimitLevel));
    const Amount reference = Amount::orZero(price);
    const Amount below = reference - distance;
    const Amount above = reference + distance;
    const bool buy = direction == "BUY";
    // A buy's stop loss lies below the price and its take profit above; a sell's the other way.
    if (!sl.empty() && (buy ? Amount::orZero(sl) > below : Amount::orZero(sl) < above)) {
        return "The stop loss is inside the stop level";
    }
    if (!tp.empty() && (buy ? Amount::orZero(tp) < above : Amount::orZero(tp) > below)) {
        return "The take profit is inside the stop level";
    }
    return "";
}

TestBrokerTrading::Reply TestBrokerTrading::updateOrder(const std::string& userId, const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview) return {kCodeRefused, "This account cannot trade", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    const auto found = std::find_if(account->positions.begin(), account->positions.end(), [&](const Position& each) {
        return std::to_string(each.orderId) == orderId;
    });
    if (found == account->positions.end()) return {kCodeRefused, "No such position", nullptr};
    // Both levels are replaced together. One that is missing from the request reads as none, so a
    // client that changes one has to send the other along or lose it.
    const auto sl = storedLevel(request.parameter("sl"));
    const auto tp = storedLevel(request.parameter("tp"));
    if (!sl || !tp) return {kCodeRefused, "The levels are not valid", nullptr};
    // Measured from the price the position would close at now, not from its opening price, so a
    // stop loss may be moved into profit.
    const std::string problem = levelProblem(found->symbol, found->direction, closingPrice(*found), *sl, *tp);
    if (!problem.empty()) return {kCodeRefused, problem, nullptr};
    // Stored only after both have passed, so a refusal keeps the old pair.
    found->sl = *sl;
    found->tp = *tp;
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::updatePending(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview) return {kCodeRefused, "This account cannot trade", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    const auto found = std::find_if(account->pendings.begin(), account->pendings.end(),
                                    [&](const PendingOrder& each) { return std::to_string(each.orderId) == orderId; });
    if (found == account->pendings.end()) return {kCodeRefused, "No such pending order", nullptr};
    // The price has to be sent even when only the levels change, and a level left out is removed,
    // as in updateOrder.
    const auto pendingPrice = positiveAmount(request.parameter("pendingPrice"));
    const auto sl = storedLevel(request.parameter("sl"));
    const auto tp = storedLevel(request.parameter("tp"));
    if (!pendingPrice || !sl || !tp) return {kCodeRefused, "The order is not valid", nullptr};
    const std::string problem = levelProblem(found->symbol, found->direction, pendingPrice->text(), *sl, *tp);
    if (!problem.empty()) return {kCodeRefused, problem, nullptr};
    // A buy limit or a sell stop waits at least the stop level below the
    // order's side of the market, every other type as far above it.
    const auto quote = feed_->quote(found->symbol);
    const TradedSymbol* traded = tradedSymbolOf(found->symbol);
    // Without a quote there is no market to measure from, and the distance is not checked.
    if (quote && traded) {
        const Amount market = Amount::orZero(found->direction == "BUY" ? quote->ask : quote->bid);
        const Amount distance =
            Amount::orZero(testPriceText(traded->tick, traded->scale)) * Amount::orZero(std::to_string(kLimitLevel));
        const bool waitsBelow = found->type == "BUY_LIMIT" || found->type == "SELL_STOP";
        // The type stays what it was at the placing, so the new price has to stay on its side.
        // With an ask of 1.1000 and a distance of 0.0020, a buy limit may go up to 1.0980 and a
        // buy stop down to 1.1020.
        if (waitsBelow ? *pendingPrice > market - distance : *pendingPrice < market + distance) {
            return {kCodeRefused, "The pending price is too close to the market", nullptr};
        }
    }
    found->pendingPrice = pendingPrice->text();
    found->sl = *sl;
    found->tp = *tp;
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::cancelPending(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview) return {kCodeRefused, "This account cannot trade", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    const auto found = std::find_if(account->pendings.begin(), account->pendings.end(),
                                    [&](const PendingOrder& each) { return std::to_string(each.orderId) == orderId; });
    if (found == account->pendings.end()) return {kCodeRefused, "No such pending order", nullptr};
    // A waiting order holds no margin, so removing it is all there is to do: no deal and no flow
    // come of it.
    account->pendings.erase(found);
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::positionDetail(const std::string& userId,
                                                           const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    for (const Position& position : account->positions) {
        // The id is compared as text, so one that is no number simply matches nothing and needs no
        // check of its own.
        if (std::to_string(position.orderId) != orderId) continue;
        Json detail = positionJson(position);
        detail["openReason"] = "Opened by you";
        return {200, "success", std::move(detail)};
    }
    return {kCodeRefused, "No such position", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::dealDetail(const std::string& userId, const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    // A missing id reads as 0, which newDealId never gives out, and so ends in the refusal at the
    // bottom like an unreadable one.
    const auto dealId = wholeParameter(request, "dealId", 0);
    for (const Deal& deal : account->deals) {
        if (!dealId || deal.dealId != *dealId) continue;
        Json detail = dealJson(deal);
        detail["orderId"] = deal.orderId;
        detail["closeReason"] = deal.closeType == "MANUAL"     ? "Closed by you"
                                : deal.closeType == "STOP_OUT" ? "Stop out: margin level below 50%, so the largest losing position was closed"
                                                               : "Closed by the server: " + deal.closeType;
        if (!deal.couponId.empty()) {
            detail["bindRedpackage"] = {{"id", deal.couponId},
                                        {"name", "Loss protection"},
                                        {"rewardMoney", deal.couponReward},
                                        {"receiveMoney", deal.couponReceived},
                                        {"status", deal.couponStatus}};
        }
        // Deals booked by bookClose bring their share of the margin. For scripted ones without it,
        // the margin is worked out at the opening terms.
        detail["margin"] =
            deal.margin.empty() ? margin(deal.symbol, deal.direction, deal.volume, deal.openPrice).value_or("0") : deal.margin;
        return {200, "success", std::move(detail)};
    }
    return {kCodeRefused, "No such deal", nullptr};
}

// Pays the refund of a loss-protected deal. The request names the coupon and no account, so all
// the user's accounts are searched, and the money goes to the one that made the deal.
TestBrokerTrading::Reply TestBrokerTrading::claimCoupon(const std::string& userId, const TestBrokerRequest& request) {
    const std::string id = parameterOr(request, "id");
    for (Account& account : user(userId).accounts) {
        for (Deal& deal : account.deals) {
            if (id.empty() || deal.couponId != id) continue;
            // Also stops a coupon whose deal made no loss, since its status is empty.
            if (deal.couponStatus != "LOSS_PROTECTION_CAN_RECEIVE") return {kCodeRefused, "The coupon was claimed already", nullptr};
            // The refund is the loss, at most the coupon's amount.
            const Amount loss = Amount::orZero("0") - Amount::orZero(deal.profit);
            const Amount reward = Amount::orZero(deal.couponReward);
            // A loss of 30 under a coupon of 50 pays 30, a loss of 72.5 pays 50. Commission and
            // storage are not refunded.
            deal.couponReceived = (loss < reward ? loss : reward).text();
            // From here on a second request for the same coupon is refused, so the refund is
            // booked once.
            deal.couponStatus = "RECEIVED";
            bookFlow(account, Amount::orZero(deal.couponReceived), refundDesc(deal));
            return {200, "success", nullptr};
        }
    }
    return {kCodeRefused, "No such coupon", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::unread(const std::string& userId, const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    // A close by hand is no news to the user and does not count. Asking changes nothing: the
    // marker stays where it is.
    const bool haveUnread = std::any_of(account->deals.begin(), account->deals.end(), [account](const Deal& deal) {
        return deal.dealId > account->lastReadDealId && deal.closeType != "MANUAL";
    });
    return {200, "success", {{"haveUnread", haveUnread}, {"lastReadDealId", account->lastReadDealId}}};
}

TestBrokerTrading::Reply TestBrokerTrading::holdingAndPending(const std::string& userId,
                                                              const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    const std::string symbol = parameterOr(request, "symbol");
    Json holding = Json::array();
    Json pending = Json::array();
    // Without an account there is nothing held.
    if (account) {
        for (const Position& position : account->positions) {
            if (position.symbol == symbol) holding.push_back(positionJson(position));
        }
        for (const PendingOrder& order : account->pendings) {
            // These rows go out with an empty current price; the pending list request is the one
            // that fills it in.
            if (order.symbol == symbol) pending.push_back(pendingJson(order, *feed_));
        }
    }
    return {200, "success", {{"holding", std::move(holding)}, {"pending", std::move(pending)}}};
}

TestBrokerTrading::Reply TestBrokerTrading::symbolInfo(const std::string& userId, const TestBrokerRequest& request) {
    const TradedSymbol* symbol = tradedSymbolOf(parameterOr(request, "symbolCode"));
    if (!symbol) return {kCodeRefused, "No such symbol", nullptr};
    // The symbol was found just above and the same parameter is read again, so the terms have a
    // value. They are the terms openOrder uses, so with the same account and quotes a ticket's
    // margin agrees with the order's.
    const MarginTerms terms = *marginTermsOf(userId, request);
    return {200,
            "success",
            {{"symbolCode", symbol->code},
             {"contractSize", symbol->contractSize},
             {"tickSize", testPriceText(symbol->tick, symbol->scale)},
             {"priceScale", symbol->scale},
             {"limitLevel", kLimitLevel},
             {"leverage", terms.leverage},
             {"type", symbol->type},
             {"volumeSize", kVolumeStep},
             {"volumeScale", 2},
             {"minVolume", kVolumeStep},
             {"maxVolume", kMaxVolume},
             {"volumeInterval", "0.01,0.1,0.5,1"},
             {"profitCurrency", symbol->profitCurrency},
             {"profitAskExchangeRate", profitRateOf(symbol, *feed_).ask},
             {"profitBidExchangeRate", profitRateOf(symbol, *feed_).bid},
             {"initialMarginRate", "1"},
             {"marginAskExchangeRate", terms.rate.ask},
             {"marginBidExchangeRate", terms.rate.bid},
             {"tradeOpen", true},
             {"nextOpenTime", 0}}};
}

// Lets a test compare what a client shows with the value at the feed's present price, charges
// included and with two decimals. Nothing comes back for an unknown account or position.
std::optional<std::string> TestBrokerTrading::profitAt(const std::string& accountId, int64_t orderId) const {
    for (const auto& [userId, holder] : users_) {
        for (const Account& each : holder.accounts) {
            if (each.accountId != accountId) continue;
            for (const Position& position : each.positions) {
                if (position.orderId == orderId) return valuationNow(position).profit.fixed(kMoneyPlaces);
            }
        }
    }
    return std::nullopt;
}

// Replaces the positions, pending orders, deals and flows of an account with a larger fixed set.
// The account has to exist already; for an unknown id nothing happens.
void TestBrokerTrading::scriptSampleBook(const std::string& accountId) {
    Account* book = account(accountId);
    if (!book) return;
    // Funded well enough to hold all of it.
    book->balance = "25000";
    book->positions = {heldPosition(7100001, "EURUSD", "BUY", "0.5", "1.08210"),
                       heldPosition(7100002, "GBPUSD", "SELL", "0.2", "1.27010"),
                       heldPosition(7100003, "USDJPY", "BUY", "0.01", "150.125"),
                       heldPosition(7100004, "XAUUSD", "SELL", "0.05", "2041.20"),
                       heldPosition(7100005, "AAPL", "BUY", "10", "190.25"),
                       heldPosition(7100006, "EURJPY", "SELL", "0.02", "161.842")};
    // These lines address the positions by their place in the list above, so a change to its order
    // has to be followed here.
    book->positions[0].sl = "1.07500";
    book->positions[0].tp = "1.09500";
    book->positions[1].tp = "1.25000";
    book->positions[3].sl = "2060.00";
    // Protected without a coupon, which positionJson shows with its default cover.
    book->positions[4].lossProtected = true;
    // The sample user is a master: two positions may still be published for copying.
    book->positions[1].publishOrderFlag = true;
    book->positions[4].publishOrderFlag = true;
    // Together the two charges lower each floating profit by 0.47.
    for (Position& position : book->positions) {
        position.commission = "0.35";
        position.storage = "-0.12";
    }
    book->pendings = {{7100011, "EURUSD", "BUY", "0.1", "1.07000", "1.06500", "", "BUY_LIMIT", kSampleOpenTime},
                      {7100012, "XAUUSD", "SELL", "0.02", "2060.00", "", "2000.00", "SELL_LIMIT", kSampleOpenTime},
                      {7100013, "EURUSD", "SELL", "0.3", "1.09900", "1.10500", "1.09000", "SELL_LIMIT",
                       kSampleOpenTime + 3600000},
                      {7100014, "AAPL", "BUY", "5", "180.00", "", "", "BUY_LIMIT", kSampleOpenTime + 7200000}};
    // The close types repeat every four deals and the symbols every five, so 20 deals pass before
    // a pair returns. The moves belong to the symbols by place and have to stay in step with them.
    static const char* const kCloseTypes[] = {"SL", "TP", "STOP_OUT", "MANUAL"};
    static const char* const kSymbols[] = {"EURUSD", "USDJPY", "XAUUSD", "AAPL", "GBPUSD"};
    static const char* const kMoves[] = {"-0.00150", "0.450", "12.30", "-3.15", "0.00220"};
    // Two losing loss-protected deals: the newer still to claim, the older claimed.
    const auto couponOf = [](int i) -> const char* {
        if (i == 42) return "LOSS_PROTECTION_CAN_RECEIVE";
        if (i == 37) return "RECEIVED";
        return nullptr;
    };
    book->deals.clear();
    for (int i = 0; i < 45; ++i) {
        const TradedSymbol& symbol = *tradedSymbolOf(kSymbols[i % 5]);
        const char* coupon = couponOf(i);
        const std::string openPrice = testPriceText(symbol.bid, symbol.scale);
        // A deal with a coupon is made a buy, and the line on the move turns its price downwards,
        // so that it is sure to lose and has something to refund.
        const std::string direction = coupon ? "BUY" : i % 3 == 0 ? "SELL" : "BUY";
        Amount move = Amount::orZero(kMoves[i % 5]);
        if (coupon && !(move < Amount::orZero("0"))) move = Amount::orZero("0") - move;
        const std::string closePrice = (Amount::orZero(openPrice) + move).text();
        const std::string lots = i % 2 ? "0.1" : "0.02";
        // Id and closing time grow together, one hour per deal, which keeps the list oldest first
        // as the paging needs it. The profit uses a rate taken without the feed, so the scripted
        // deals do not change with its quotes.
        Deal deal{8810001 + i, 7090001 + i, symbol.code, direction, lots, openPrice, closePrice,
                  profitBetween(symbol, direction, Amount::orZero(lots), Amount::orZero(openPrice),
                                Amount::orZero(closePrice), testProfitRateOf(symbol))
                      .text(),
                  kCloseTypes[i % 4], kSampleOpenTime + int64_t(i) * 3600000};
        // Negative, because a deal books its commission as money taken, whereas the positions
        // above hold it as a positive charge.
        deal.commission = i % 2 ? "-0.35" : "0";
        deal.storage = i % 3 ? "-0.12" : "0";
        if (coupon) {
            deal.couponId = "RP-4" + std::to_string(8810001 + i);
            deal.couponStatus = coupon;
            deal.couponReward = "50";
            deal.couponReceived = coupon == std::string("RECEIVED") ? (Amount::orZero("0") - Amount::orZero(deal.profit)).text() : "0";
        }
        book->deals.push_back(deal);
    }
    // The newest page holds read and unread deals.
    book->lastReadDealId = 8810040;
    // Comes last, since the flows are worked out from the balance, the bonus and the deals set
    // above.
    scriptSampleFunding(*book, accountOwner(accountId));
}

// Walks the accounts to find the user they belong to, as an account does not carry its owner. An
// empty text means no user has it.
std::string TestBrokerTrading::accountOwner(const std::string& accountId) const {
    for (const auto& [userId, holder] : users_) {
        for (const Account& each : holder.accounts) {
            if (each.accountId == accountId) return userId;
        }
    }
    return "";
}

// Used by both the claim and the scripted history, so that a refund reads the same in either.
std::string TestBrokerTrading::refundDesc(const Deal& deal) { return "Loss protection refund " + deal.couponId; }

// Rebuilds the history so that its rows add up to what the account holds. Deposits, withdrawals,
// closes and bonus are collected first, then sorted, and the opening balance is worked out last as
// whatever is still missing.
void TestBrokerTrading::scriptSampleFunding(Account& book, const std::string& userId) {
    book.flows.clear();
    const auto row = [&book](const Amount& amount, int64_t time, const std::string& desc) {
        book.flows.push_back({amount.text(), time, desc});
    };
    // The owner's settled deposits, as a settlement books them.
    for (const auto& [number, order] : broker_->deposit().orders()) {
        // Only settled deposits moved money; the others leave no row.
        if (order.userId == userId && order.status == "SUCCESS") {
            row(Amount::orZero(order.recharge), order.orderTime, "Deposit " + number);
        }
    }
    // A withdrawal takes its amount when it is made; a revoked, failed,
    // expired or refunded one gives it back.
    for (const TestBrokerWithdrawal::Withdrawal& withdrawal : broker_->withdrawal().samples()) {
        if (withdrawal.userId != userId) continue;
        const Amount money = Amount::orZero(withdrawal.money);
        // The withdrawal itself stays in the history even when the money comes back: the two rows
        // cancel each other out, an hour apart.
        row(Amount() - money, withdrawal.createTime, "Withdrawal " + withdrawal.withdrawNo);
        const std::string& status = withdrawal.status;
        if (status == "CANCEL") row(money, withdrawal.createTime + 3'600'000, "Withdrawal " + withdrawal.withdrawNo + " revoked");
        if (status == "FAIL" || status == "TIMEOUT" || status == "REFUNDED") {
            row(money, withdrawal.createTime + 3'600'000, "Withdrawal " + withdrawal.withdrawNo + " returned");
        }
    }
    // Every close with its charges, and the refund of a claimed loss protection.
    for (const Deal& deal : book.deals) {
        // All three are added here, as the deal holds its commission as a negative amount.
        row(Amount::orZero(deal.profit) + Amount::orZero(deal.storage) + Amount::orZero(deal.commission),
            closeTimeOf(deal), "Closed " + deal.symbol + " " + deal.direction + " " + deal.volume);
        // One minute after the close, so that sorting puts the refund behind the loss it covers.
        if (deal.couponStatus == "RECEIVED") row(Amount::orZero(deal.couponReceived), closeTimeOf(deal) + 60'000, refundDesc(deal));
    }
    // The cash bonus the account holds came in as a cash bonus, beside the balance.
    if (Amount::orZero(book.cashBonus).isPositive()) {
        row(Amount::orZero(book.cashBonus), kSampleOpenTime - 86'400'000, "Cash bonus");
    }
    // The rows were collected by kind, but the paging walks them backwards as newest first, and
    // the code below takes the first row as the earliest.
    std::sort(book.flows.begin(), book.flows.end(), [](const Flow& left, const Flow& right) { return left.time < right.time; });
    // What the account held before all of these, so that the rows add up
    // to the balance and the cash bonus.
    Amount moved;
    for (const Flow& flow : book.flows) moved = moved + Amount::orZero(flow.amount);
    // With a balance of 25000, a bonus of 25 and rows that sum to 4000, the account must have
    // begun with 21025.
    const Amount opening = Amount::orZero(book.balance) + Amount::orZero(book.cashBonus) - moved;
    const int64_t first = book.flows.empty() ? kSampleOpenTime : book.flows.front().time;
    // Placed one day before the earliest row, so that it stays first in time as well as in the
    // list.
    book.flows.insert(book.flows.begin(), Flow{opening.text(), first - 86'400'000, "Opening balance"});
}
