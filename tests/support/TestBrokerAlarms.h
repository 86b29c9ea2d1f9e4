#pragma once

#include "support/TestMarketFeed.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TestBroker;

// The users' price alerts under "/market/alarm/": at most kLimit each (the
// next add is answered 1501), listed per symbol, grouped by symbol with the
// feed's bid, ask and tick size ("allAlarm", narrowed by "categoryCode"),
// switched, changed and deleted ("ids" as "12,15"). The sample user starts
// with alerts on four symbols of four categories, far from their prices.
//
// The broker watches its own feed: a switched-on alert whose price the
// watched side reaches ("SELL" the bid, "BUY" the ask; "GE" at or above,
// "LE" at or below, compared as exact decimals) fires. "ONLY_ONCE" then
// switches it off, "DAY_ONCE" fires once per UTC day of the run loop's
// clock, "EVERY_ONCE" each time the condition becomes true again. Each
// firing is kept as the push the server would send: "aps" with the alert's
// title and body and the link "vexlin://qzr/market/alarm/detail?jsonParam="
// with the fired alert as percent-encoded JSON. Tests read them from
// pushes() or, from another process, GET "/test/alarm/pushes" (the
// signed-in user's, oldest first).
class TestBrokerAlarms {
public:
    static constexpr int kLimit = 20;
    static constexpr int64_t kLimitCode = 1501;
    static constexpr const char* kAlarmLink = "vexlin://qzr/market/alarm/detail?jsonParam=";

    struct Alarm {
        std::string id;
        std::string symbolCode;
        std::string direction;
        std::string compareOperator;
        std::string price;
        std::string alarmType;
        bool switchFlag = true;
        // Whether the condition held at the last quote, for "EVERY_ONCE".
        bool conditionHeld = false;
        // The UTC day (days since 1970) it last fired on; -1: never.
        int64_t firedDay = -1;
    };

    // Back to the seeded alerts, with no push kept.
    void reset();
    void serve(TestBroker& broker);

    std::vector<Alarm>& alarmsOf(const std::string& userId) { return alarms_[userId]; }
    const std::vector<nlohmann::ordered_json>& pushesOf(const std::string& userId) { return pushes_[userId]; }
    // Checks every user's alerts of code against the quote.
    void quoteArrived(const std::string& code, const TestMarketFeed::Quote& quote);

private:
    std::string nextId() { return std::to_string(nextId_++); }
    Alarm* find(const std::string& userId, const std::string& id);
    nlohmann::ordered_json record(const Alarm& alarm) const;
    nlohmann::ordered_json groups(const std::string& userId, const std::string& categoryCode) const;
    void fire(const std::string& userId, Alarm& alarm, const TestMarketFeed::Quote& quote);

    TestMarketFeed* feed_ = nullptr;
    std::map<std::string, std::vector<Alarm>> alarms_;
    std::map<std::string, std::vector<nlohmann::ordered_json>> pushes_;
    int64_t nextId_ = 1;
};
