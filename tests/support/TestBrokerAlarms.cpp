/*
 * Keeps each user's price alerts in memory, edits them through the market endpoints and tests them
 * against the quotes of the broker's feed. An arriving quote goes through quoteArrived(), which
 * decides per alert whether it fires, and fire() then updates the alert and stores the push. The
 * endpoints and the quote listener work on the same lists, so an edit takes effect at the next
 * quote. reset() supplies the seeded alerts, and serve() must run before groups are listed because
 * it sets the feed pointer.
 */
#include "support/TestBrokerAlarms.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestMarketSymbols.h"

#include "core/RunLoop.h"
#include "core/Url.h"

#include <algorithm>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kAlarmDayMs = 86'400'000;

// An absent parameter is an empty optional, which equals no text, so these checks refuse it too.
// The handlers rely on that when they dereference the parameters afterwards.
bool isAlarmDirection(const std::optional<std::string>& text) { return text == "SELL" || text == "BUY"; }
bool isAlarmCompare(const std::optional<std::string>& text) { return text == "GE" || text == "LE"; }
bool isAlarmType(const std::optional<std::string>& text) {
    return text == "ONLY_ONCE" || text == "DAY_ONCE" || text == "EVERY_ONCE";
}

// A truth value sent as JSON or as the form's text.
std::optional<bool> alarmFlag(const TestBrokerRequest& request, const std::string& name) {
    // No value is kept apart from false, so that a handler can refuse a missing or unreadable flag
    // instead of switching the alert off. A JSON number is unreadable here, although the texts "1"
    // and "0" are accepted.
    if (!request.parameters.contains(name)) return std::nullopt;
    const auto& value = request.parameters[name];
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
    }
    return std::nullopt;
}

std::string alarmTickText(const TestMarketSymbol& symbol) { return testPriceText(symbol.tick, symbol.scale); }

}  // namespace

void TestBrokerAlarms::reset() {
    alarms_.clear();
    pushes_.clear();
    // Set before seeding, so the six seeds get the ids 12 to 17 in the order below and the first
    // alert added later gets 18. Changing that order changes which alert an id names.
    nextId_ = 12;
    const auto seed = [this](const char* code, const char* direction, const char* compare, const char* price,
                             const char* type, bool on) {
        alarms_[TestBrokerUsers::kSampleUserId].push_back({nextId(), code, direction, compare, price, type, on});
    };
    seed("EURUSD", "SELL", "GE", "1.20000", "ONLY_ONCE", true);
    seed("EURUSD", "BUY", "LE", "0.95000", "DAY_ONCE", true);
    seed("XAUUSD", "SELL", "GE", "2500.00", "ONLY_ONCE", true);
    seed("XAUUSD", "BUY", "LE", "1800.00", "DAY_ONCE", false);
    seed("US30", "SELL", "GE", "45000.0", "ONLY_ONCE", true);
    seed("BTCUSD", "BUY", "LE", "30000.00", "DAY_ONCE", true);
}

// The pointer leads into the user's vector, so it holds only until an alert is added or deleted.
// The handlers use it within one request. Looking up a user without alerts creates an empty list
// for them.
TestBrokerAlarms::Alarm* TestBrokerAlarms::find(const std::string& userId, const std::string& id) {
    auto& list = alarms_[userId];
    const auto found = std::find_if(list.begin(), list.end(), [&id](const Alarm& alarm) { return alarm.id == id; });
    return found == list.end() ? nullptr : &*found;
}

// The firing state (conditionHeld and firedDay) is left out, so clients see only the settings.
Json TestBrokerAlarms::record(const Alarm& alarm) const {
    return Json{{"id", alarm.id},
                {"symbolCode", alarm.symbolCode},
                {"direction", alarm.direction},
                {"compareOperator", alarm.compareOperator},
                {"price", alarm.price},
                {"alarmType", alarm.alarmType},
                {"switchFlag", alarm.switchFlag}};
}

Json TestBrokerAlarms::groups(const std::string& userId, const std::string& categoryCode) const {
    Json list = Json::array();
    const auto alarms = alarms_.find(userId);
    if (alarms == alarms_.end()) return list;
    // Collects each symbol once, in the order of its first alert. The seeds give EURUSD, XAUUSD,
    // US30 and BTCUSD, with 2, 2, 1 and 1 alerts.
    std::vector<std::string> codes;
    for (const auto& alarm : alarms->second) {
        if (std::find(codes.begin(), codes.end(), alarm.symbolCode) == codes.end()) codes.push_back(alarm.symbolCode);
    }
    for (const auto& code : codes) {
        const auto* symbol = testMarketSymbol(code);
        // An empty category lets every known symbol through. A code the market table lacks is
        // dropped, since there is no tick size to give for it.
        if (!symbol || (!categoryCode.empty() && symbol->category != categoryCode)) continue;
        Json records = Json::array();
        for (const auto& alarm : alarms->second) {
            if (alarm.symbolCode == code) records.push_back(record(alarm));
        }
        const auto quote = feed_->quote(code);
        // Before the feed has a quote for the symbol, both prices are empty text and the group is
        // still listed.
        list.push_back({{"askPrice", quote ? quote->ask : ""},
                        {"bidPrice", quote ? quote->bid : ""},
                        {"tickSize", alarmTickText(*symbol)},
                        {"marketAlarmList", std::move(records)}});
    }
    return list;
}

void TestBrokerAlarms::serve(TestBroker& broker) {
    // Set before the listener and the endpoints are registered, because the grouped list reads its
    // prices through this pointer.
    feed_ = &broker.marketFeed();
    feed_->setQuoteListener("alarms", [this](const std::string& code, const TestMarketFeed::Quote& quote) {
        quoteArrived(code, quote);
    });
    // Copied into each handler below, so it outlives this call; only the broker is held by
    // reference.
    const auto signedIn = [&broker](const TestBrokerRequest& request) { return broker.users().signedInUser(request); };
    broker.on("POST", "/market/alarm/add", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto code = request.parameter("symbolCode").value_or("");
        const auto price = TestBrokerDecimal::parse(request.parameter("price").value_or(""));
        if (!testMarketSymbol(code) || !price || !price->isPositive() || !isAlarmDirection(request.parameter("direction")) ||
            !isAlarmCompare(request.parameter("compareOperator")) || !isAlarmType(request.parameter("alarmType"))) {
            return TestBroker::envelope(400, "The alert is not complete");
        }
        // The limit is tested after the fields, so an incomplete request gets 400 even when the
        // list is full. It counts all of the user's alerts, switched off or not: the sample user
        // starts with 6 and can add 14 more.
        auto& list = alarms_[userId];
        if (static_cast<int>(list.size()) >= kLimit) return TestBroker::envelope(kLimitCode, "Too many alerts");
        // The price is kept as the text that was sent, so the lists show it unchanged. The new
        // alert is on and its condition counts as not held, so it can fire at the very next quote.
        list.push_back({nextId(), code, *request.parameter("direction"), *request.parameter("compareOperator"),
                        *request.parameter("price"), *request.parameter("alarmType"), true});
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/market/alarm/update", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        Alarm* alarm = find(userId, request.parameter("id").value_or(""));
        const auto price = TestBrokerDecimal::parse(request.parameter("price").value_or(""));
        const auto on = alarmFlag(request, "switchFlag");
        // An unknown id is reported before incomplete fields, and the pointer is not used until
        // this check has passed.
        if (!alarm) return TestBroker::envelope(404, "No such alert");
        if (!price || !price->isPositive() || !on || !isAlarmDirection(request.parameter("direction")) ||
            !isAlarmCompare(request.parameter("compareOperator")) || !isAlarmType(request.parameter("alarmType"))) {
            return TestBroker::envelope(400, "The alert is not complete");
        }
        // Nothing is assigned until every field has been accepted, so a refused update leaves the
        // alert as it was. The symbol cannot be changed here.
        alarm->direction = *request.parameter("direction");
        alarm->compareOperator = *request.parameter("compareOperator");
        alarm->price = *request.parameter("price");
        alarm->alarmType = *request.parameter("alarmType");
        alarm->switchFlag = *on;
        // Makes the next quote that meets the condition count as newly true, so an "EVERY_ONCE"
        // alert can fire again at once. firedDay stays, so a "DAY_ONCE" alert that fired today
        // keeps quiet until the next UTC day.
        alarm->conditionHeld = false;
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/market/alarm/updateSwitch", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        Alarm* alarm = find(userId, request.parameter("id").value_or(""));
        const auto on = alarmFlag(request, "switchFlag");
        if (!alarm) return TestBroker::envelope(404, "No such alert");
        if (!on) return TestBroker::envelope(400, "switchFlag is required");
        alarm->switchFlag = *on;
        alarm->conditionHeld = false;
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/market/alarm/del", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        std::set<std::string> ids;
        const std::string text = request.parameter("ids").value_or("");
        for (std::size_t start = 0; start < text.size();) {
            // For "12,15" the first pass takes "12" and moves to 3, the second finds no comma,
            // takes "15" and ends at 6. Without the cap at the text's size, the "not found" value
            // plus one would wrap to 0 and the loop would never end.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            ids.insert(text.substr(start, comma - start));
            start = comma + 1;
        }
        auto& list = alarms_[userId];
        // Ids the user does not have are ignored and the answer is still 200. Only the signed-in
        // user's list is searched, so another user's id deletes nothing.
        std::erase_if(list, [&ids](const Alarm& alarm) { return ids.contains(alarm.id); });
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/market/alarm/list", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto code = request.parameter("symbolCode").value_or("");
        Json list = Json::array();
        for (const auto& alarm : alarms_[userId]) {
            if (alarm.symbolCode == code) list.push_back(record(alarm));
        }
        return TestBroker::envelope(200, "success", list);
    });
    broker.on("GET", "/market/alarm/allAlarm", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(200, "success", groups(userId, request.parameter("categoryCode").value_or("")));
    });
    broker.on("GET", "/test/alarm/pushes", [this, signedIn](const TestBrokerRequest& request) {
        const std::string userId = signedIn(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        // Starts as an array so that a user without pushes gets an empty list rather than null.
        Json list = Json::array();
        for (const auto& push : pushes_[userId]) list.push_back(push);
        return TestBroker::envelope(200, "success", list);
    });
}

void TestBrokerAlarms::quoteArrived(const std::string& code, const TestMarketFeed::Quote& quote) {
    const auto bid = TestBrokerDecimal::parse(quote.bid);
    const auto ask = TestBrokerDecimal::parse(quote.ask);
    // Both sides must be readable, even though each alert watches just one of them; otherwise the
    // quote changes nothing.
    if (!bid || !ask) return;
    for (auto& [userId, list] : alarms_) {
        for (auto& alarm : list) {
            if (alarm.symbolCode != code) continue;
            const auto price = TestBrokerDecimal::parse(alarm.price);
            if (!price) continue;
            const TestBrokerDecimal& watched = alarm.direction == "SELL" ? *bid : *ask;
            const bool holds = alarm.compareOperator == "GE" ? watched >= *price : watched <= *price;
            // Must be computed before conditionHeld is overwritten. For "GE" 1.20 and the bids
            // 1.19, 1.21, 1.22, 1.19, 1.21 it is true at the second and the fifth quote only.
            const bool becameTrue = holds && !alarm.conditionHeld;
            // Recorded before the switch is tested, so the state follows the price for
            // switched-off alerts as well.
            alarm.conditionHeld = holds;
            if (!alarm.switchFlag || !holds) continue;
            const int64_t today = core::RunLoop::main().clock().wallMs() / kAlarmDayMs;
            // Compares whole UTC days, not 24 hours: an alert that fired at 23:59 can fire again
            // at 00:00. If the condition still holds then, the first quote of the new day is
            // enough.
            if (alarm.alarmType == "DAY_ONCE" && alarm.firedDay == today) continue;
            if (alarm.alarmType == "EVERY_ONCE" && !becameTrue) continue;
            // "ONLY_ONCE" needs no test of its own, because fire() switches it off. fire() adds to
            // the pushes and not to the alerts, so the loops here stay valid.
            fire(userId, alarm, quote);
        }
    }
}

void TestBrokerAlarms::fire(const std::string& userId, Alarm& alarm, const TestMarketFeed::Quote& quote) {
    const int64_t now = core::RunLoop::main().clock().wallMs();
    alarm.firedDay = now / kAlarmDayMs;
    // The alert stays in the list and still counts towards the limit; the user can switch it on
    // again.
    if (alarm.alarmType == "ONLY_ONCE") alarm.switchFlag = false;
    // "price" is the alert's own limit, while the bid and ask come from the quote that set it off.
    const Json fired = {{"symbolCode", alarm.symbolCode}, {"direction", alarm.direction},
                        {"compareOperator", alarm.compareOperator}, {"price", alarm.price},
                        {"bidPrice", quote.bid}, {"askPrice", quote.ask}, {"time", now}};
    const std::string sign = alarm.compareOperator == "GE" ? "≥" : "≤";
    const std::string side = alarm.direction == "SELL" ? "Bid" : "Ask";
    // The JSON contains quotes, braces and commas, so it is encoded as a whole to remain a single
    // query value.
    const std::string link =
        std::string(kAlarmLink) + core::Url::percentEncode(fired.dump(), core::Url::unreservedCharacters());
    // A body reads, for example, "EURUSD Bid ≥ 1.20000".
    pushes_[userId].push_back(
        {{"aps",
          {{"alert", {{"title", "Price alert"}, {"body", alarm.symbolCode + " " + side + " " + sign + " " + alarm.price}}},
           {"link", link}}}});
}
