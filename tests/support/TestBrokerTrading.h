#pragma once

#include "support/TestAnswer.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestMarketFeed.h"
#include "support/TestMarketSymbols.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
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
// fills at the simulated feed's current ask (BUY) or bid (SELL), holds the
// margin its symbol's trading conditions work out and is refused with 803
// beyond the free margin; every position is answered at the feed's current
// quote with the floating profit there; a close of the whole or part of a position (on the lot
// step, never more than held) books its profit into the balance and writes a
// closed deal. Stop loss and take profit ("0": none) must keep the stop level
// from the closing-side price; pending orders are added, changed and
// cancelled. It also answers the queries: positions, one position, pending
// orders, closed deals and fund flow by page, one deal, the unread state, a
// symbol's positions and pending orders and its trading conditions. Every
// order and close is recorded, refused ones too; tests may script a
// refusal, a slow answer or an answer dropped after the change was made.
// A position whose stop loss or take profit the feed's quote reaches is
// closed at that quote as an "SL" or "TP" deal (unread until read) and
// announced to its user as an order event. A pending order the market
// reaches opens its position at the order's price (announced as a
// "SUCCESS" event, or dropped with a "FAIL" one when the free margin does
// not hold it). An account whose margin level falls below kMarginCallLevel
// gets one "MARGIN_CALL" event until it is back above; below
// kStopOutLevel its largest losing positions are closed as "STOP_OUT"
// deals, one by one, until the level is back at the line. A close books
// its profit, its share of the swap and of the commission, and a row of
// the fund flow.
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
    static constexpr int64_t kCodeWrongPassword = 604;
    // Every symbol's stop level in ticks, and its lot step.
    static constexpr int64_t kLimitLevel = 10;
    static constexpr const char* kVolumeStep = "0.01";
    // The most lots one order may take.
    static constexpr const char* kMaxVolume = "100";
    // Margin levels in per cent: a warning below the first, forced closes below the second.
    static constexpr int64_t kMarginCallLevel = 100;
    static constexpr int64_t kStopOutLevel = 50;

    struct Position {
        int64_t orderId = 0;
        std::string symbol;
        std::string direction;  // "BUY" or "SELL"
        std::string volume;
        std::string openPrice;
        std::string sl;
        std::string tp;
        std::string margin;
        std::string commission = "0";
        std::string storage = "0";
        bool lossProtected = false;
        // The ticket's loss-protection coupon the order used and the loss it
        // covers; none without an id.
        std::string couponId;
        std::string couponReward;
        int64_t openTime = 0;  // milliseconds since 1970; 0: the sample day
        std::string copyId;    // the master's order this position copies; "" for none
        bool publishOrderFlag = false;  // a master's position not yet published for copying
    };
    struct PendingOrder {
        int64_t orderId = 0;
        std::string symbol;
        std::string direction;
        std::string volume;
        std::string pendingPrice;
        std::string sl;
        std::string tp;
        std::string type;  // "BUY_LIMIT", "SELL_STOP" ...; worked out from the price when empty
        int64_t time = 0;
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
        std::string closeType = "MANUAL";  // "SL", "TP", "STOP_OUT" or "MANUAL"
        int64_t closeTime = 0;
        std::string sl;
        std::string tp;
        std::string storage = "0";
        std::string commission = "0";
        // The loss-protection coupon bound to the deal; none without an id.
        // "LOSS_PROTECTION_CAN_RECEIVE" until claimed, then "RECEIVED".
        std::string couponId;
        std::string couponStatus;
        std::string couponReward;
        std::string couponReceived;
        int64_t openTime = 0;  // of the position it closed; 0: the sample day
        // The margin the closed lots held; "" for a deal of the sample day,
        // whose margin is that of its opening at the opening rates.
        std::string margin;
    };
    // When a deal's position opened and when it closed, in milliseconds
    // since 1970.
    static int64_t openTimeOf(const Deal& deal);
    static int64_t closeTimeOf(const Deal& deal);
    struct Flow {
        std::string amount;  // signed
        int64_t time = 0;
        std::string desc;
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
        std::vector<Flow> flows;
        // Deals up to this one have been seen; later SL, TP and STOP_OUT ones are unread.
        int64_t lastReadDealId = 0;
        // Warned of a margin level below kMarginCallLevel, until it is back above.
        bool marginCalled = false;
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

    // A cash bonus credited to the account now, with its fund-flow row.
    void bookCashBonus(Account& account, const std::string& amount, const std::string& desc);
    // The user's account of type ("LIVE" or "DEMO"); nullptr when none.
    Account* accountOfType(const std::string& userId, const std::string& type);

    // The user's trading state; a user never scripted has no account.
    User& user(const std::string& userId) { return users_[userId]; }
    // An account of any user by its id; nullptr when none has it.
    Account* account(const std::string& accountId);

    // What the next request to path gets instead of its usual answer, once
    // each: a refusal that changes nothing, an answer that leaves delayMs
    // later, or the change made and no answer at all.
    void refuseNext(const std::string& path, int64_t code, const std::string& msg);
    void slowNext(const std::string& path, int64_t delayMs);
    void dropNextAnswer(const std::string& path);
    // The change made, then the line hung up without an answer, for the
    // user's first request to each of paths.
    void hangUpFirstAnswers(const std::string& userId, const std::vector<std::string>& paths);

    // The leverages an account may choose, lowest first.
    static constexpr int64_t kLeverageChoices[] = {50, 100, 200, 500};
    // The answer to lowering the leverage while positions are open.
    static constexpr int64_t kCodeLoweringLeverageRefused = 634;

    // The sample book of `bash scripts/run` on the account: six positions
    // over 5-, 3- and 2-digit symbols and a share (some with stop loss or
    // take profit, one loss-protected), four pending orders (two on one
    // symbol), 45 closed deals over three pages of every close type, two of
    // them loss-protected losses with a coupon (one to claim, one claimed)
    // and the last-read deal inside the first page, and the fund flow of all
    // of it: from an opening balance, every settled deposit and every
    // withdrawal (given back when it did not go out) of the account's
    // owner, every close and refund, and the cash bonus; the rows add up
    // to the balance and the cash bonus.
    void scriptSampleBook(const std::string& accountId);

    // A row of the account's fund flow, now, and the balance moved by amount:
    // every deposit, withdrawal, close or reward that reaches the balance
    // is booked through here, so that the fund flow tells how the balance
    // came to be.
    static void bookFlow(Account& account, const TestBrokerDecimal& amount, const std::string& desc);
    // Whether the account used the ticket's coupon on a position, held or closed.
    static bool usedCoupon(const Account& account, const std::string& couponId);

    // The broker's floating profit of a position at the feed's current
    // quote, to the cent; nothing for an unknown account or position.
    std::optional<std::string> profitAt(const std::string& accountId, int64_t orderId) const;

    // A position of the sample day, holding the margin an order of it at
    // openPrice takes; no stop loss or take profit.
    static Position heldPosition(int64_t orderId, const std::string& symbol, const std::string& direction,
                                 const std::string& volume, const std::string& openPrice);

    // Market and pending orders, and closes, in order of arrival.
    const std::vector<Ticket>& orders() const { return orders_; }
    const std::vector<Ticket>& closes() const { return closes_; }

    // What a symbol's margin is worked out with: the rate in dollars of the
    // currency the margin is held in, and the leverage.
    struct MarginTerms {
        TestMarketRateTexts rate;
        int64_t leverage = 1;
    };
    // The terms for an account now: the feed's current rate of the
    // currency (TestMarketFeed::pairRate, from its pair either way round) and, for pairs and the contracts other than crypto, the account's own
    // leverage; crypto and shares keep the symbol's. Without an account the
    // symbol's own leverage. Nothing for an unknown symbol.
    std::optional<MarginTerms> marginTerms(const std::string& symbol, const Account* account) const;
    // The terms for the signed-in user's own account that the request
    // names ("accountId"), or for no account when it names none of theirs.
    std::optional<MarginTerms> marginTermsOf(const std::string& userId, const TestBrokerRequest& request);
    // The margin a position opened at price holds, by the symbol's own
    // calculation type and the terms: lots x contract size at the rate (the
    // ask rate for a buy, the bid rate for a sell), "FOREX" / leverage,
    // "CFD_LEVERAGE" x price / leverage, "CFD" x price. Without terms, those
    // of the opening quotes and a leverage of 1:100. Nothing for an unknown
    // symbol.
    static std::optional<std::string> margin(const std::string& symbol, const std::string& direction,
                                             const std::string& lots, const std::string& price,
                                             const std::optional<MarginTerms>& terms = std::nullopt);
    // Balance, credit, floating profit, equity, free margin, margin level,
    // with every position at the feed's current quote: the capital object
    // the capital endpoint answers.
    nlohmann::ordered_json capital(const Account& account) const;

private:
    struct Reply {
        int64_t code = 200;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    Reply accountList(const std::string& userId);
    Reply openAccount(const std::string& userId, const TestBrokerRequest& request);
    Reply changePassword(const std::string& userId, const TestBrokerRequest& request);
    Reply leverageList(const std::string& userId, const TestBrokerRequest& request);
    Reply changeLeverage(const std::string& userId, const TestBrokerRequest& request);
    Reply openOrder(const std::string& userId, const TestBrokerRequest& request);
    Reply addPending(const std::string& userId, const TestBrokerRequest& request);
    Reply closePosition(const std::string& userId, const TestBrokerRequest& request);
    Reply closeProfit(const std::string& userId, const TestBrokerRequest& request);
    Reply updateOrder(const std::string& userId, const TestBrokerRequest& request);
    Reply updatePending(const std::string& userId, const TestBrokerRequest& request);
    Reply cancelPending(const std::string& userId, const TestBrokerRequest& request);
    Reply positionDetail(const std::string& userId, const TestBrokerRequest& request);
    Reply dealDetail(const std::string& userId, const TestBrokerRequest& request);
    // POST "/redpackage/get": claims a claimable coupon bound to one of the
    // user's deals, which then reads "RECEIVED" with the loss it refunds.
    Reply claimCoupon(const std::string& userId, const TestBrokerRequest& request);
    Reply unread(const std::string& userId, const TestBrokerRequest& request);
    Reply holdingAndPending(const std::string& userId, const TestBrokerRequest& request);
    Reply symbolInfo(const std::string& userId, const TestBrokerRequest& request);
    // Closes lots of the position at price as a deal of closeType; answers the deal's id.
    int64_t bookClose(Account& account, std::vector<Position>::iterator position, const TestBrokerDecimal& lots,
                      const TestBrokerDecimal& price, const std::string& closeType);
    // A deal's id is above every deal's and every read mark's before it, as
    // the client tells a new close from the ones read by its id.
    int64_t newDealId() const;
    // Closes every position of code whose stop loss or take profit the quote reached.
    void closeCrossedLevels(const std::string& code, const TestMarketFeed::Quote& quote);
    // Opens every pending order of code the quote reached, at the order's price.
    void fillReachedPendings(const std::string& code, const TestMarketFeed::Quote& quote);
    // Whether the quote reached the pending order's price.
    static bool reached(const PendingOrder& order, const TestMarketFeed::Quote& quote);
    // The margin call and the stop-out of every account holding code.
    void watchMarginLevels(const std::string& code);
    void watchMarginLevel(const std::string& userId, Account& account);
    // The account's margin level in per cent; nothing while no margin is held.
    std::optional<TestBrokerDecimal> marginLevel(const Account& account) const;
    // The closing-side price of a position now, from the feed.
    std::string closingPrice(const Position& position) const;
    // What a position stands at now: the closing-side price and the
    // floating profit there, worked out as the client works it out from
    // the answer (the move converted at the bid rate for a gain and at the
    // ask rate for a loss, less commission, plus swap), not rounded, so that
    // the capital answered is the sum of the rows the client shows.
    struct Valuation {
        std::string currentPrice;
        TestBrokerDecimal profit;
    };
    Valuation valuationNow(const Position& position) const;
    nlohmann::ordered_json positionJson(const Position& position) const;
    // Why a stop loss or take profit cannot stand for a side at price; "" when it can.
    static std::string levelProblem(const std::string& symbol, const std::string& direction, const std::string& price,
                                    const std::string& sl, const std::string& tp);
    // The user's own account named by the request's "accountId".
    Account* ownAccount(const std::string& userId, const TestBrokerRequest& request);

    void scriptSampleUsers();

    struct Script {
        int64_t code = 0;  // 0: answer as usual
        std::string msg;
        int64_t delayMs = 0;
        bool drop = false;
        bool hangUp = false;
    };
    std::optional<Script> takeScript(const std::string& path);

    // The fund flow of the sample book (see scriptSampleBook).
    void scriptSampleFunding(Account& book, const std::string& userId);
    // Whose account it is; "" for none.
    std::string accountOwner(const std::string& accountId) const;
    // The fund-flow text of a deal's loss-protection refund.
    static std::string refundDesc(const Deal& deal);

    TestBroker* broker_ = nullptr;
    TestMarketFeed* feed_ = nullptr;
    std::map<std::string, std::deque<Script>> scripts_;
    // Per user, the paths whose next answer is hung up.
    std::map<std::string, std::set<std::string>> hangUps_;
    std::map<std::string, User> users_;
    std::vector<Ticket> orders_;
    std::vector<Ticket> closes_;
    int64_t nextOrderId_ = 0;
};
