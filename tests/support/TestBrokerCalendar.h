#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TestBroker;

// The economic calendar: six events a day for the week around the broker's
// today (UTC days of the run loop's clock), from four countries whose codes
// name the bundle's flags, at levels 0 to 3; events before now carry their
// actual values ("%" and "K" units). "/calendar/economic/list" answers the
// events from "from" to "to" (milliseconds), narrowed by the comma-joined
// "countryCategoryCodeList" and "levelCategoryCodeList", with the signed-in
// user's reminders; "/calendar/economic/detail" an event's twelve past
// releases (some forecast-only, one with the actual "null");
// "/calendar/addRemind" sets ("ENABLE", with a type) or cancels ("DISABLE")
// the signed-in user's reminder; "/calendar/filter/category" the countries
// and levels.
class TestBrokerCalendar {
public:
    static constexpr int kEventsPerDay = 6;
    static constexpr int kDaysAround = 3;
    static constexpr int kHistoryLength = 12;

    void reset() { reminders_.clear(); }
    void serve(TestBroker& broker);

    // The user's reminder types by event id.
    const std::map<std::string, std::string>& remindersOf(const std::string& userId) { return reminders_[userId]; }
    // The events of the week around the day of nowMs, oldest first.
    static std::vector<nlohmann::ordered_json> eventsAround(int64_t nowMs);

private:
    std::map<std::string, std::map<std::string, std::string>> reminders_;
};
