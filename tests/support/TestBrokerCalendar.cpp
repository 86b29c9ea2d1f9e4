/*
 * Serves an economic calendar computed from a small table of event kinds, with no stored events.
 * Values and ids follow from the day number and the kind's place in the table, so repeated
 * requests agree with one another. The list route builds the days around now, filters them and
 * adds the user's reminders, while the detail route finds the kind by its id and lists past
 * releases. Reminders are the state these routes share: they are stored under the user and the
 * event id, and the list looks them up by the same id.
 */
#include "support/TestBrokerCalendar.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"
#include "core/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kCalendarDayMs = 24LL * 60 * 60 * 1000;
constexpr int64_t kCalendarMinuteMs = 60LL * 1000;

struct CalendarCountry {
    const char* code;
    const char* name;
    const char* currency;
};

// Event kinds refer to these rows by position, so reordering them would give events another
// country and currency.
constexpr CalendarCountry kCalendarCountries[] = {
    {"US", "United States", "USD"},
    {"EU", "Euro area", "EUR"},
    {"GB", "United Kingdom", "GBP"},
    {"JP", "Japan", "JPY"},
};

// One row yields one event on each day; its position in the table becomes part of the event ids.
struct CalendarEventKind {
    const char* title;
    const char* content;
    const char* unit;
    int64_t minuteOfDay;  // UTC
    // Index into kCalendarCountries.
    int country;
    // From 0 to 3, the levels the filter route offers.
    int level;
    // The middle of the five values the kind moves through.
    double base;
};

// The day's events in time order; the values move a little from day to day.
constexpr CalendarEventKind kCalendarEventKinds[] = {
    {"Trade Balance", "The difference between exported and imported goods.", "K", 0 * 60 + 50, 3, 1, 312.5},
    {"Unemployment Rate", "The share of the labour force without work.", "%", 7 * 60 + 0, 2, 2, 4.2},
    {"CPI y/y", "The change in consumer prices over a year.", "%", 10 * 60 + 0, 1, 3, 2.4},
    {"Nonfarm Payrolls", "The change in the number of people employed outside farming.", "K", 13 * 60 + 30, 0, 3, 180},
    {"Crude Oil Inventories", "The weekly change in crude oil held in storage.", "K", 15 * 60 + 30, 0, 1, -1200},
    {"Consumer Confidence", "How optimistic consumers are about the economy.", "", 20 * 60 + 0, 0, 0, 98.6},
};

std::string calendarNumberText(double value, const char*) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The value of a kind on a day (days since 1970), varying by day.
double calendarValueOn(const CalendarEventKind& kind, int64_t day, int shift) {
    // The step is 3% of the base, taken without its sign so that negative bases move the same way;
    // a base of 0 would otherwise never move.
    const double step = kind.base == 0 ? 0.1 : std::abs(kind.base) * 0.03;
    // For a day + shift of 0 or more the factor runs from -2 to 2 and repeats every five days.
    // With base 180 the step is 5.4: sums 0, 1, 2 and 3 give 169.2, 180.0, 190.8 and 174.6.
    return kind.base + step * static_cast<double>(((day + shift) * 7) % 5 - 2);
}

Json calendarEvent(const CalendarEventKind& kind, int index, int64_t day, int64_t nowMs) {
    const CalendarCountry& country = kCalendarCountries[kind.country];
    // Minute 810 of the day, for example, is 13:30 UTC.
    const int64_t time = day * kCalendarDayMs + kind.minuteOfDay * kCalendarMinuteMs;
    const std::string unit = kind.unit;
    const std::string forecast = calendarNumberText(calendarValueOn(kind, day, 1), kind.unit);
    // Shift -1 on this day gives the same sum as shift 0 on the day before, so the previous value
    // equals yesterday's actual one.
    const std::string previous = calendarNumberText(calendarValueOn(kind, day, -1), kind.unit);
    // Day and index make the same id at every request, which lets a stored reminder find its event
    // again. The K id names the kind alone and leads to the detail route.
    Json event{{"id", std::to_string(day) + "-" + std::to_string(index)},
               {"calendarEconomicId", "K" + std::to_string(index)},
               {"eventTitle", std::string(country.currency) + " " + kind.title},
               {"eventTime", time},
               {"level", kind.level},
               {"currency", country.currency},
               {"countryCode", country.code},
               {"countryName", country.name},
               {"forecastNum", forecast},
               {"forecastUnit", unit},
               {"forecastOriginal", forecast + unit},
               {"previousNum", previous},
               {"previousUnit", unit},
               {"previousOriginal", previous + unit}};
    // An event still to come has no actual fields at all, rather than empty ones. One due at this
    // very millisecond counts as published.
    if (time <= nowMs) {
        const std::string actual = calendarNumberText(calendarValueOn(kind, day, 0), kind.unit);
        event["actualNum"] = actual;
        event["actualUnit"] = unit;
        event["actualOriginal"] = actual + unit;
    }
    return event;
}

// An absent or empty text gives an empty set, which the list route takes as no filter. Empty
// pieces are dropped, so ",US,,JP" gives US and JP.
std::set<std::string> calendarCodeSet(const std::optional<std::string>& text) {
    std::set<std::string> codes;
    std::string rest = text.value_or("");
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        if (const std::string code = rest.substr(0, comma); !code.empty()) codes.insert(code);
        // Without a further comma the rest becomes empty, which ends the loop.
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return codes;
}

int64_t calendarMillis(const std::optional<std::string>& text, int64_t fallback) {
    // The fallback stands in for an absent or empty text only; a text that does not start with a
    // number reads as 0.
    if (!text || text->empty()) return fallback;
    return std::strtoll(text->c_str(), nullptr, 10);
}

// Twelve past releases of the kind, newest first, as the server lists them:
// the newest two are announced only, the fourth published "null"; each
// release's previous value is the actual of the one before it.
Json calendarHistory(const CalendarEventKind& kind, int64_t nowMs) {
    Json list = Json::array();
    const int64_t today = nowMs / kCalendarDayMs;
    const auto valueOf = [&kind](int release) {
        // Releases are three value days apart, which moves the factor by one each time: with base
        // 180, releases 2, 3 and 4 give 180.0, 185.4 and 190.8. The date plays no part, so just
        // the event times shift from day to day.
        return calendarNumberText(calendarValueOn(kind, release * 3, 0), kind.unit);
    };
    for (int release = 0; release < TestBrokerCalendar::kHistoryLength; ++release) {
        // Release 0 lies 14 days ahead and each older one 30 days further back: release 1 is 16
        // days ago, release 2 is 46.
        const int64_t day = today + 14 - 30LL * release;
        Json record{{"id", "H" + std::to_string(release)},
                    {"eventTime", day * kCalendarDayMs + kind.minuteOfDay * kCalendarMinuteMs}};
        const std::string forecast = calendarNumberText(calendarValueOn(kind, release * 3, 1), kind.unit);
        record["forecastNum"] = forecast;
        record["forecastOriginal"] = forecast + kind.unit;
        if (release >= 1) {
            // Computed rather than read from the list, so the oldest release has a previous value
            // too, and release 2 gives a number although release 3 publishes "null" as its own.
            const std::string previous = valueOf(release + 1);
            record["previousNum"] = previous;
            record["previousOriginal"] = previous + kind.unit;
        }
        if (release >= 2) {
            const std::string actual = valueOf(release);
            // The text "null", not a JSON null, so a reader meets a string it cannot turn into a
            // number.
            record["actualNum"] = release == 3 ? "null" : actual;
            record["actualUnit"] = kind.unit;
            record["actualOriginal"] = release == 3 ? "null" : actual + kind.unit;
        }
        list.push_back(record);
    }
    return list;
}

}  // namespace

std::vector<Json> TestBrokerCalendar::eventsAround(int64_t nowMs) {
    std::vector<Json> events;
    const int64_t today = nowMs / kCalendarDayMs;
    // Both ends are included, giving kDaysAround days on either side of today, where days begin at
    // midnight UTC.
    for (int64_t day = today - kDaysAround; day <= today + kDaysAround; ++day) {
        int index = 0;
        // The index has to follow the table's order, as the detail route uses it to find the kind
        // again. The table is sorted by time of day, so the events come out in time order.
        for (const auto& kind : kCalendarEventKinds) events.push_back(calendarEvent(kind, index++, day, nowMs));
    }
    return events;
}

void TestBrokerCalendar::serve(TestBroker& broker) {
    broker.on("GET", "/calendar/economic/list", [this, &broker](const TestBrokerRequest& request) {
        const int64_t nowMs = core::RunLoop::main().clock().wallMs();
        // Without bounds the whole range passes; a given bound includes events at exactly that
        // time.
        const int64_t from = calendarMillis(request.parameter("from"), 0);
        const int64_t to = calendarMillis(request.parameter("to"), INT64_MAX);
        const auto countries = calendarCodeSet(request.parameter("countryCategoryCodeList"));
        const auto levels = calendarCodeSet(request.parameter("levelCategoryCodeList"));
        const std::string userId = broker.users().signedInUser(request);
        // A signed-out request reads the entry of the empty user id. The reminder route refuses
        // such users and stores nothing there, so their events show as "DISABLE".
        const auto& reminders = reminders_[userId];
        Json list = Json::array();
        for (auto& event : eventsAround(nowMs)) {
            const int64_t time = event["eventTime"].get<int64_t>();
            if (time < from || time > to) continue;
            if (!countries.empty() && !countries.contains(event["countryCode"].get<std::string>())) continue;
            // Levels are compared as text, in the form the filter route hands out as codes.
            if (!levels.empty() && !levels.contains(std::to_string(event["level"].get<int>()))) continue;
            const auto reminder = reminders.find(event["id"].get<std::string>());
            event["remindStatus"] = reminder == reminders.end() ? "DISABLE" : "ENABLE";
            // The type is present just for events with a reminder.
            if (reminder != reminders.end()) event["remindType"] = reminder->second;
            list.push_back(event);
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false));
    });
    broker.on("GET", "/calendar/economic/detail", [](const TestBrokerRequest& request) {
        const std::string kindId = request.parameter("calendarEconomicId").value_or("");
        // Indexes the table directly, so kEventsPerDay must not exceed its number of rows.
        for (int index = 0; index < kEventsPerDay; ++index) {
            if (kindId != "K" + std::to_string(index)) continue;
            const auto& kind = kCalendarEventKinds[index];
            const int64_t nowMs = core::RunLoop::main().clock().wallMs();
            return TestBroker::envelope(
                200, "success",
                {{"id", request.parameter("id").value_or("")},
                 {"eventTitle", std::string(kCalendarCountries[kind.country].currency) + " " + kind.title},
                 {"eventContent", kind.content},
                 {"calendarEconomicRecordList", calendarHistory(kind, nowMs)}});
        }
        return TestBroker::envelope(404, "No such event");
    });
    broker.on("PUT", "/calendar/addRemind", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string id = request.parameter("calendarEconomicRecordId").value_or("");
        const std::string type = request.parameter("remindType").value_or("");
        const std::string status = request.parameter("status").value_or("");
        // Switching a reminder off needs no type, switching it on does. Any other status is
        // refused before the map is touched.
        if (id.empty() || (status != "ENABLE" && status != "DISABLE") || (status == "ENABLE" && type.empty())) {
            return TestBroker::envelope(400, "The reminder is not complete");
        }
        if (status == "ENABLE") {
            // Enabling again replaces the type, so an event has at most one reminder per user.
            // Erasing one that was not set does nothing and still succeeds.
            reminders_[userId][id] = type;
        } else {
            reminders_[userId].erase(id);
        }
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/calendar/filter/category", [](const TestBrokerRequest&) {
        Json countries = Json::array();
        for (const auto& country : kCalendarCountries) {
            // The codes are the same ones the events carry as "countryCode", so a client can send
            // them back to the list route as its filter.
            countries.push_back({{"countryCategoryCode", country.code}, {"countryCategoryName", country.name}});
        }
        Json levels = Json::array();
        for (int level = 0; level <= 3; ++level) {
            levels.push_back({{"levelCategoryCode", std::to_string(level)},
                              {"levelCategoryName", std::to_string(level) + (level == 1 ? " star" : " stars")}});
        }
        return TestBroker::envelope(200, "success",
                                    {{"countryCategoryDTOList", countries}, {"levelCategoryDTOList", levels}});
    });
}
