#include "support/TestBrokerTrading.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestMarketSymbols.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;
using Amount = TestBrokerDecimal;

// The broker's symbol table; every symbol counts its profit in US dollars,
// the accounts' currency.
using TradedSymbol = TestMarketSymbol;

constexpr int64_t kSampleOpenTime = 1765000000000;   // a day in December 2025
constexpr int64_t kDemoLifetimeMs = 14LL * 86400000;  // a new demo runs two weeks
constexpr const char* kDemoBalance = "10000";
constexpr int kMoneyPlaces = 2;

const TradedSymbol* tradedSymbolOf(const std::string& code) { return testMarketSymbol(code); }

std::string parameterOr(const TestBrokerRequest& request, const char* name) {
    return request.parameter(name).value_or("");
}

std::optional<Amount> positiveAmount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto amount = Amount::parse(*text);
    if (!amount || !amount->isPositive()) return std::nullopt;
    return amount;
}

// An empty level means none; anything else must be a decimal.
bool isLevel(const std::optional<std::string>& text) { return !text || text->empty() || Amount::parse(*text); }

// A leverage of 1 to 9999; 100 when none is asked for.
std::optional<int64_t> leverageOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 100;
    if (text->size() > 4 || !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int64_t ratio = std::stoll(*text);
    if (ratio < 1) return std::nullopt;
    return ratio;
}

bool isDirection(const std::string& direction) { return direction == "BUY" || direction == "SELL"; }

// What a position of lots earns between two prices, to the cent.
Amount profitBetween(const TradedSymbol& symbol, const std::string& direction, const Amount& lots,
                     const Amount& openPrice, const Amount& closePrice) {
    const Amount move = direction == "BUY" ? closePrice - openPrice : openPrice - closePrice;
    return (move * lots * Amount::orZero(symbol.contractSize)).rounded(kMoneyPlaces);
}

Json positionJson(const TestBrokerTrading::Position& position) {
    const TradedSymbol* symbol = tradedSymbolOf(position.symbol);
    return {{"commission", "0"},
            {"contractSize", symbol ? symbol->contractSize : ""},
            {"currentPrice", position.currentPrice},
            {"direction", position.direction},
            {"openPrice", position.openPrice},
            {"margin", position.margin},
            {"openTime", kSampleOpenTime},
            {"orderId", position.orderId},
            {"priceScale", symbol ? symbol->scale : 0},
            {"profit", position.profit},
            {"profitAskExchangeRate", "1"},
            {"profitBidExchangeRate", "1"},
            {"profitCurrency", "USD"},
            {"sl", position.sl},
            {"storage", "0"},
            {"symbol", position.symbol},
            {"tp", position.tp},
            {"volume", position.volume},
            {"volumeSize", "0.01"},
            {"volumeScale", 2},
            {"symbolDesc", symbol ? symbol->name : ""},
            {"tradeOpen", true},
            {"nextOpenTime", 0},
            {"tickSize", symbol ? testPriceText(symbol->tick, symbol->scale) : ""},
            {"limitLevel", 10},
            {"publishOrderFlag", false}};
}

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
    if (account.stockSellSwitch) json["stockSellSwitch"] = *account.stockSellSwitch;
    return json;
}

TestBrokerTrading::Position samplePosition(int64_t orderId, const char* symbol, const char* direction,
                                           const char* volume, const char* openPrice, const char* currentPrice,
                                           int64_t leverage) {
    TestBrokerTrading::Position position;
    position.orderId = orderId;
    position.symbol = symbol;
    position.direction = direction;
    position.volume = volume;
    position.openPrice = openPrice;
    position.currentPrice = currentPrice;
    position.margin = TestBrokerTrading::margin(symbol, volume, openPrice, leverage).value_or("0");
    position.profit = profitBetween(*tradedSymbolOf(symbol), direction, Amount::orZero(volume),
                                    Amount::orZero(openPrice), Amount::orZero(currentPrice))
                          .text();
    return position;
}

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

TestBrokerTrading::Account liveAccount(const std::string& userId) {
    TestBrokerTrading::Account live;
    live.accountId = "L-" + userId;
    live.accountType = "LIVE";
    live.mtId = "51" + userId;
    live.groupId = "live-std";
    live.password = "Live#" + userId;
    return live;
}

Json openInfo(const std::string& name, bool underReview) {
    return {{"documentNo", "AB123456"}, {"documentType", "PASSPORT"}, {"email", "sample@vexlin.test"},
            {"mobile", "44-7700900123"}, {"name", name},              {"underReview", underReview}};
}

}  // namespace

void TestBrokerTrading::serve(TestBroker& broker) {
    users_.clear();
    orders_.clear();
    closes_.clear();
    nextOrderId_ = 7000101;
    nextDealId_ = 8800101;
    scriptSampleUsers();

    using Action = std::function<Reply(const std::string& userId, const TestBrokerRequest& request)>;
    // Answers for the signed-in user, or 402; records the request in tickets.
    const auto signedIn = [&broker](Action action, std::vector<Ticket>* tickets = nullptr) {
        return [&broker, action = std::move(action), tickets](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            const Reply reply = userId.empty() ? Reply{402, "Please sign in again", nullptr} : action(userId, request);
            if (tickets) tickets->push_back({userId, request.recorded.path, request.parameters, reply.code});
            return TestBroker::envelope(reply.code, reply.msg, reply.data);
        };
    };
    const auto ofOwnAccount = [this](std::function<Json(const Account&)> data) -> Action {
        return [this, data = std::move(data)](const std::string& userId, const TestBrokerRequest& request) {
            const Account* account = ownAccount(userId, request);
            if (!account) return Reply{kCodeRefused, "No such trading account", nullptr};
            return Reply{200, "success", data(*account)};
        };
    };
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
                  return Reply{200, "success", user(userId).openInfo};
              }));
    broker.on("GET", "/trade/account/capital", signedIn(ofOwnAccount(&TestBrokerTrading::capital)));
    for (const char* path : {"/trade/account/password/sendEmail", "/trade/account/password/sendSms",
                             "/trade/account/mt5/download/email"}) {
        broker.on("GET", path, signedIn(ofOwnAccount([](const Account&) { return Json(); })));
    }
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
    broker.on("GET", "/trade/query/holdPositionRealtime/list", signedIn(ofOwnAccount([](const Account& account) {
                  Json list = Json::array();
                  for (const Position& position : account.positions) list.push_back(positionJson(position));
                  return list;
              })));
    broker.on("POST", "/trade/order/open", signedIn(call(&TestBrokerTrading::openOrder), &orders_));
    broker.on("POST", "/trade/pending/add", signedIn(call(&TestBrokerTrading::addPending), &orders_));
    broker.on("POST", "/trade/order/close", signedIn(call(&TestBrokerTrading::closePosition), &closes_));
    broker.on("GET", "/trade/query/closePosition/profit", signedIn(call(&TestBrokerTrading::closeProfit)));
}

void TestBrokerTrading::scriptSampleUsers() {
    const std::string sample = TestBrokerUsers::kSampleUserId;
    Account live = liveAccount(sample);
    live.balance = "1000";
    live.credit = "50";
    live.cashBonus = "25";
    live.tag = "trusted";
    live.positions = {samplePosition(7000001, "EURUSD", "BUY", "0.1", "1.1000", "1.1050", live.leverage),
                      samplePosition(7000002, "XAUUSD", "SELL", "0.01", "2000", "2010", live.leverage)};
    live.pendings = {{7000003, "EURUSD", "BUY", "0.2", "1.0900", "", ""}};
    live.deals = {{8800001, 7000000, "GBPUSD", "BUY", "0.1", "1.2500", "1.2530", "30"}};
    Account demo = demoAccount(sample);
    demo.stockSellSwitch = false;
    users_[sample] = {{live, demo}, "APPROVED", "0", "", openInfo("Sam Sample", false)};

    users_[kNoAccountUserId] = {{}, "", "10", "", Json::object()};
    users_[kDemoOnlyUserId] = {{demoAccount(kDemoOnlyUserId)}, "", "10", "", Json::object()};

    Account inReview = liveAccount(kLiveUnderReviewUserId);
    inReview.underReview = true;
    users_[kLiveUnderReviewUserId] = {
        {inReview, demoAccount(kLiveUnderReviewUserId)}, "PENDING_REVIEW", "10", "", openInfo("Rea Review", true)};

    for (const auto& [userId, canReset] :
         {std::pair{std::string(kExpiredDemoUserId), true}, std::pair{std::string(kExpiredDemoNoResetUserId), false}}) {
        Account expired = demoAccount(userId);
        expired.expired = true;
        expired.canReset = canReset;
        expired.timeLeftBeforeExpire = 0;
        users_[userId] = {{expired}, "REJECTED", "10", "The document photo cannot be read", Json::object()};
    }
}

TestBrokerTrading::Account* TestBrokerTrading::account(const std::string& accountId) {
    for (auto& [userId, holder] : users_) {
        for (Account& each : holder.accounts) {
            if (each.accountId == accountId) return &each;
        }
    }
    return nullptr;
}

TestBrokerTrading::Account* TestBrokerTrading::ownAccount(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    const std::string accountId = parameterOr(request, "accountId");
    for (Account& each : user(userId).accounts) {
        if (!accountId.empty() && each.accountId == accountId) return &each;
    }
    return nullptr;
}

std::optional<std::string> TestBrokerTrading::margin(const std::string& symbol, const std::string& lots,
                                                     const std::string& price, int64_t leverage) {
    const TradedSymbol* found = tradedSymbolOf(symbol);
    if (!found) return std::nullopt;
    const Amount held = Amount::orZero(lots) * Amount::orZero(found->contractSize) * Amount::orZero(price) /
                        Amount::orZero(std::to_string(std::max<int64_t>(leverage, 1)));
    return held.text();
}

Json TestBrokerTrading::capital(const Account& account) {
    Amount floating;
    Amount margin;
    for (const Position& position : account.positions) {
        floating = floating + Amount::orZero(position.profit);
        margin = margin + Amount::orZero(position.margin);
    }
    const Amount equity = Amount::orZero(account.balance) + Amount::orZero(account.credit) + floating;
    const Amount hundred = Amount::orZero("100");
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
        if (!existing->expired) return {kCodeRefused, "You already have a demo account", nullptr};
        if (!existing->canReset) return {kCodeRefused, "This demo account cannot be opened again", nullptr};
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
        if (holder.openInfo.is_object()) holder.openInfo["underReview"] = true;
        return {200, "success", nullptr};
    }
    return {kCodeRefused, "Unknown account type", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::changePassword(const std::string& userId,
                                                           const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    if (parameterOr(request, "oldPassword") != account->password) {
        return {kCodeRefused, "The current password is wrong", nullptr};
    }
    const std::string newPassword = parameterOr(request, "newPassword");
    if (newPassword.empty()) return {kCodeRefused, "The new password is empty", nullptr};
    account->password = newPassword;
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::openOrder(const std::string& userId, const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview || account->expired) {
        return {kCodeRefused, "This account cannot trade", nullptr};
    }
    const std::string symbolCode = parameterOr(request, "symbol");
    const std::string direction = parameterOr(request, "direction");
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto price = positiveAmount(request.parameter("price"));
    if (!tradedSymbolOf(symbolCode) || !isDirection(direction) || !lots || !price ||
        !isLevel(request.parameter("sl")) || !isLevel(request.parameter("tp"))) {
        return {kCodeRefused, "The order is not valid", nullptr};
    }
    const std::string needed = *margin(symbolCode, lots->text(), price->text(), account->leverage);
    const Amount freeMargin = Amount::orZero(capital(*account)["freeMargin"].get<std::string>());
    if (Amount::orZero(needed) > freeMargin) return {kCodeNotEnoughMargin, "Not enough margin", nullptr};
    Position position;
    position.orderId = nextOrderId_++;
    position.symbol = symbolCode;
    position.direction = direction;
    position.volume = lots->text();
    position.openPrice = price->text();
    position.currentPrice = price->text();
    position.sl = parameterOr(request, "sl");
    position.tp = parameterOr(request, "tp");
    position.margin = needed;
    position.profit = "0";
    account->positions.push_back(position);
    return {200, "success", {{"orderId", position.orderId}, {"publishOrderFlag", false}}};
}

TestBrokerTrading::Reply TestBrokerTrading::addPending(const std::string& userId, const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview || account->expired) {
        return {kCodeRefused, "This account cannot trade", nullptr};
    }
    const std::string symbolCode = parameterOr(request, "symbol");
    const std::string direction = parameterOr(request, "direction");
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto pendingPrice = positiveAmount(request.parameter("pendingPrice"));
    if (!tradedSymbolOf(symbolCode) || !isDirection(direction) || !lots || !pendingPrice ||
        !isLevel(request.parameter("sl")) || !isLevel(request.parameter("tp"))) {
        return {kCodeRefused, "The order is not valid", nullptr};
    }
    account->pendings.push_back({nextOrderId_++, symbolCode, direction, lots->text(), pendingPrice->text(),
                                 parameterOr(request, "sl"), parameterOr(request, "tp")});
    return {200, "success", nullptr};
}

TestBrokerTrading::Reply TestBrokerTrading::closePosition(const std::string& userId,
                                                          const TestBrokerRequest& request) {
    Account* account = ownAccount(userId, request);
    if (!account || account->underReview) return {kCodeRefused, "This account cannot trade", nullptr};
    const std::string orderId = parameterOr(request, "orderId");
    const auto found = std::find_if(account->positions.begin(), account->positions.end(), [&](const Position& each) {
        return std::to_string(each.orderId) == orderId;
    });
    if (found == account->positions.end()) return {kCodeRefused, "No such position", nullptr};
    const auto lots = positiveAmount(request.parameter("volume"));
    const auto price = positiveAmount(request.parameter("price"));
    const Amount held = Amount::orZero(found->volume);
    if (!lots || *lots > held || !price) return {kCodeRefused, "The close is not valid", nullptr};

    const TradedSymbol& symbol = *tradedSymbolOf(found->symbol);
    const Amount openPrice = Amount::orZero(found->openPrice);
    const Amount profit = profitBetween(symbol, found->direction, *lots, openPrice, *price);
    account->balance = (Amount::orZero(account->balance) + profit).text();
    const int64_t dealId = nextDealId_++;
    account->deals.push_back({dealId, found->orderId, found->symbol, found->direction, lots->text(), found->openPrice,
                              price->text(), profit.text()});
    const Amount remaining = held - *lots;
    if (remaining.isZero()) {
        account->positions.erase(found);
    } else {
        found->volume = remaining.text();
        found->currentPrice = price->text();
        found->margin = margin(found->symbol, found->volume, found->openPrice, account->leverage).value_or("0");
        found->profit = profitBetween(symbol, found->direction, remaining, openPrice, *price).text();
    }
    return {200, "success", dealId};
}

TestBrokerTrading::Reply TestBrokerTrading::closeProfit(const std::string& userId, const TestBrokerRequest& request) {
    const Account* account = ownAccount(userId, request);
    if (!account) return {kCodeRefused, "No such trading account", nullptr};
    const std::string dealId = parameterOr(request, "orderId");
    for (const Deal& deal : account->deals) {
        // The profit is a number in the answer, as the broker's books send it.
        if (std::to_string(deal.dealId) == dealId) return {200, "success", Json::parse(deal.profit)};
    }
    return {kCodeRefused, "No such deal", nullptr};
}
