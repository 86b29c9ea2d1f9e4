#pragma once

#include "support/TestAnswer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TestBroker;
struct TestBrokerRequest;

// The broker's trading side: per user the trading accounts (at most one live
// and one demo), each with its capital, open positions, pending orders and
// closed deals, the identity-verification status and the account-opening
// information. It serves the trade-account endpoints, the open-position list,
// market and pending orders, closes and the realised profit of a close, all
// for a signed-in user only (402 otherwise) and only on that user's own
// accounts. Money is worked in the broker's own decimals: a market order
// holds lots x contract size x price / leverage of margin and is refused with
// 803 beyond the free margin; a close books its profit into the balance.
// Every order and close is recorded, refused ones too.
class TestBrokerTrading {
public:
    // Scripted users besides the sample user (a live and a demo account).
    static constexpr const char* kNoAccountUserId = "10003";
    static constexpr const char* kDemoOnlyUserId = "10004";
    // A live account still in review, and a usable demo account.
    static constexpr const char* kLiveUnderReviewUserId = "10005";
    // An expired demo account that may be opened again, and one that may not.
    static constexpr const char* kExpiredDemoUserId = "10006";
    static constexpr const char* kExpiredDemoNoResetUserId = "10007";

    static constexpr int64_t kCodeNotEnoughMargin = 803;
    static constexpr int64_t kCodeRefused = 400;

    struct Position {
        int64_t orderId = 0;
        std::string symbol;
        std::string direction;  // "BUY" or "SELL"
        std::string volume;
        std::string openPrice;
        std::string currentPrice;
        std::string sl;
        std::string tp;
        std::string margin;
        std::string profit;  // floating, at currentPrice
    };
    struct PendingOrder {
        int64_t orderId = 0;
        std::string symbol;
        std::string direction;
        std::string volume;
        std::string pendingPrice;
        std::string sl;
        std::string tp;
    };
    struct Deal {
        int64_t dealId = 0;
        int64_t orderId = 0;  // the position it closed
        std::string symbol;
        std::string direction;
        std::string volume;
        std::string openPrice;
        std::string closePrice;
        std::string profit;
    };
    struct Account {
        std::string accountId;
        std::string accountType;  // "LIVE" or "DEMO"
        std::string mtId;
        std::string groupId;
        bool underReview = false;
        bool expired = false;
        bool canReset = false;
        int64_t timeLeftBeforeExpire = 0;
        int64_t leverage = 100;
        int64_t groupLeverage = 100;
        std::string tag;
        std::optional<bool> stockSellSwitch;
        std::string password;
        std::string balance = "0";
        std::string credit = "0";
        std::string cashBonus = "0";
        std::vector<Position> positions;
        std::vector<PendingOrder> pendings;
        std::vector<Deal> deals;
    };
    struct User {
        std::vector<Account> accounts;
        std::string kycStatus;  // "APPROVED", "PENDING_REVIEW", "REJECTED" or "" (not submitted)
        std::string kycBonus = "0";
        std::string rejectReason;
        nlohmann::ordered_json openInfo = nlohmann::ordered_json::object();
    };
    // One order or close as it reached the broker, with the code it got.
    struct Ticket {
        std::string userId;
        std::string path;
        nlohmann::ordered_json parameters;
        int64_t code = 0;
    };

    // Back to the sample users, with no order or close recorded, and the
    // endpoints registered on broker; the broker calls it at every reset.
    void serve(TestBroker& broker);

    // The user's trading state; a user never scripted has no account.
    User& user(const std::string& userId) { return users_[userId]; }
    // An account of any user by its id; nullptr when none has it.
    Account* account(const std::string& accountId);

    // Market and pending orders, and closes, in order of arrival.
    const std::vector<Ticket>& orders() const { return orders_; }
    const std::vector<Ticket>& closes() const { return closes_; }

    // The margin a position holds: lots x contract size x price / leverage.
    // Nothing for an unknown symbol.
    static std::optional<std::string> margin(const std::string& symbol, const std::string& lots,
                                             const std::string& price, int64_t leverage);
    // Balance, credit, floating profit, equity, free margin, margin level:
    // the capital object the capital endpoint answers.
    static nlohmann::ordered_json capital(const Account& account);

private:
    struct Reply {
        int64_t code = 200;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    Reply accountList(const std::string& userId);
    Reply openAccount(const std::string& userId, const TestBrokerRequest& request);
    Reply changePassword(const std::string& userId, const TestBrokerRequest& request);
    Reply openOrder(const std::string& userId, const TestBrokerRequest& request);
    Reply addPending(const std::string& userId, const TestBrokerRequest& request);
    Reply closePosition(const std::string& userId, const TestBrokerRequest& request);
    Reply closeProfit(const std::string& userId, const TestBrokerRequest& request);
    // The user's own account named by the request's "accountId".
    Account* ownAccount(const std::string& userId, const TestBrokerRequest& request);

    void scriptSampleUsers();

    std::map<std::string, User> users_;
    std::vector<Ticket> orders_;
    std::vector<Ticket> closes_;
    int64_t nextOrderId_ = 0;
    int64_t nextDealId_ = 0;
};
