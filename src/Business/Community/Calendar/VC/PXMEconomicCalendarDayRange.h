#pragma once

#include "Util/Date.h"

#include <chrono>
#include <cstdint>
#include <string>

// The calendar day of a moment in the device's time zone, as the day list
// asks for it: from its midnight to the last millisecond before the next
// day's, whatever the day's length (23 or 25 hours around a clock change).
struct PXMEconomicCalendarDayRange {
    int64_t fromMs = 0;
    int64_t toMs = 0;

    static PXMEconomicCalendarDayRange ofMoment(int64_t momentMs);
    // The calendar date of a moment in the device's time zone.
    static std::chrono::year_month_day localDayOf(int64_t momentMs);
    // Whether both moments fall on the same calendar day.
    static bool sameDay(int64_t firstMs, int64_t secondMs);

    std::string fromText() const { return std::to_string(fromMs); }
    std::string toText() const { return std::to_string(toMs); }
    bool operator==(const PXMEconomicCalendarDayRange&) const = default;
};
