#pragma once

#include <chrono>
#include <string>

namespace host {

// A journey's dates worked out from the day it runs, so that it passes on the
// first of January and the last day of a month as on any other day.
// "${today:yyyy-MM}" is this month, "${today-1M:MM}" last month's number and
// "${today+3D:dd}" the day three days on; an offset counts days (D) or months
// (M), and a month that has no such day takes its last one (31 March less a
// month is 28 or 29 February). The format writes yyyy, MM, M, dd and d; every
// other character stands as written.
class FlowDates {
public:
    // The text with every date placeholder written out for today.
    static std::string expand(const std::string& text, std::chrono::year_month_day today);
    // The same for the machine's own day, in its local time zone.
    static std::string expandForToday(const std::string& text);
};

}  // namespace host
