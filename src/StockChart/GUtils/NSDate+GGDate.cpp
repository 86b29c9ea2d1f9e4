/*
 * Shifts dates and counts intervals on the clock of the device's zone instead of in absolute time.
 * A date becomes its wall-clock reading, is split into a calendar day and a time of day, is
 * changed there and then turned back into a moment, with the zone's offset looked up anew for the
 * result. The interval and weekday functions stop at the wall-clock side. No offset is kept here
 * between calls.
 */
#include "StockChart/GUtils/NSDate+GGDate.h"

#include "Util/DateFormatter.h"
#include "core/Device.h"
#include "core/RunLoop.h"

#include <array>
#include <chrono>

namespace {

using namespace std::chrono;

using WallTime = time_point<system_clock, milliseconds>;

// The wall-clock reading of a moment in the device's zone, kept in a
// system-clock time point so that chrono's calendar types apply to it.
WallTime wallTimeOf(Date date) {
    return date + seconds(core::Device::current().timeZoneOffsetSeconds(date.time_since_epoch().count()));
}

// The moment at which the device's clock reads the wall time.
Date dateOfWallTime(WallTime wall) {
    // The offset depends on the moment, which is what is being sought. The wall time is first read
    // as if it were UTC to get a near offset, and the offset at the moment this gives is the one
    // used. At UTC+8 a wall time of 08:00 leads to 00:00 UTC.
    const int32_t guess = core::Device::current().timeZoneOffsetSeconds(wall.time_since_epoch().count());
    const Date first = wall - seconds(guess);
    return wall - seconds(core::Device::current().timeZoneOffsetSeconds(first.time_since_epoch().count()));
}

struct CalendarParts {
    year_month_day day;
    milliseconds timeOfDay;
};

CalendarParts partsOf(Date date) {
    const WallTime wall = wallTimeOf(date);
    // floor, unlike a cast, rounds down before 1970 too, so the time of day is never negative.
    const auto day = floor<days>(wall);
    return {year_month_day{day}, wall - day};
}

Date dateOfParts(year_month_day day, milliseconds timeOfDay) {
    if (!day.ok()) day = day.year() / day.month() / last;
    // The time of day is added on the wall clock, before the offset is applied: 09:30 stays 09:30
    // even if the new day has another offset.
    return dateOfWallTime(WallTime(sys_days(day)) + timeOfDay);
}

}  // namespace

Date dateAddByYear(Date date, int years, int addMonths, int addDays) {
    const CalendarParts parts = partsOf(date);
    year_month_day day = parts.day + std::chrono::years(years) + std::chrono::months(addMonths);
    // Must come before the days are added: 31 January plus one month and one day goes to the end
    // of February, then to 1 March. Unclamped, sys_days would carry 31 February into March.
    if (!day.ok()) day = day.year() / day.month() / last;
    return dateOfParts(year_month_day{sys_days(day) + days(addDays)}, parts.timeOfDay);
}

Date dateAddMonthScalerFirstDay(Date date, int addMonths) {
    const CalendarParts parts = partsOf(date);
    const year_month_day first = parts.day.year() / parts.day.month() / 1;
    return dateOfParts(first + std::chrono::months(addMonths), parts.timeOfDay);
}

Date dateAddYearScalerFistMonthDay(Date date, int addYears) {
    const CalendarParts parts = partsOf(date);
    return dateOfParts((parts.day.year() + std::chrono::years(addYears)) / January / 1, parts.timeOfDay);
}

int interValDay(Date date, Date other) {
    // The cast drops the fraction towards zero: 47 hours give 1, and 23 hours back give 0.
    return static_cast<int>(duration_cast<days>(wallTimeOf(other) - wallTimeOf(date)).count());
}

int interValMonth(Date date, Date other) {
    const CalendarParts from = partsOf(date);
    const CalendarParts to = partsOf(other);
    int months = (static_cast<int>(to.day.year()) - static_cast<int>(from.day.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(to.day.month())) -
                 static_cast<int>(static_cast<unsigned>(from.day.month()));
    // A month counts only once the day and time of the start are reached again.
    const auto within = [](const CalendarParts& p) { return std::pair(static_cast<unsigned>(p.day.day()), p.timeOfDay); };
    if (months > 0 && within(to) < within(from)) --months;
    // From 15 March back to 20 January the raw count is -2, but the second month is not complete,
    // so the result is -1.
    if (months < 0 && within(to) > within(from)) ++months;
    return months;
}

int interValWeek(Date date, Date other) { return interValDay(date, other) / 7; }

int interValDayWithoutWeekEndDay(Date date, Date other) {
    // Ten days hold one whole week and give 8; the weekdays the dates fall on play no part.
    return interValDay(date, other) - 2 * interValWeek(date, other);
}

int second(Date date) {
    const milliseconds timeOfDay = partsOf(date).timeOfDay;
    return static_cast<int>(duration_cast<seconds>(timeOfDay).count() % 60);
}

int weekdayOf(Date date) {
    return static_cast<int>(weekday(floor<days>(wallTimeOf(date))).c_encoding()) + 1;
}

std::string weekdayName(int weekday) {
    static const std::array<const char*, 7> kNames = {"星期天", "星期一", "星期二", "星期三",
                                                      "星期四", "星期五", "星期六"};
    if (weekday < 1 || weekday > 7) return "";
    return kNames[static_cast<std::size_t>(weekday - 1)];
}

std::string dayFromWeekday(Date date) { return weekdayName(weekdayOf(date)); }

std::string ymdFormat() { return "yyyy-MM-dd"; }
std::string hmsFormat() { return "HH:mm:ss"; }
std::string dmyFormat() { return "dd/MM/yyyy"; }
std::string myFormat() { return "MM/yyyy"; }
std::string ymdHmsFormat() { return ymdFormat() + " " + hmsFormat(); }
std::string ymdFormatJoinedByString(const std::string& separator) {
    return "yyyy" + separator + "MM" + separator + "dd";
}
std::string stringWithDate(Date date, const std::string& format) { return DateFormatter(format).stringFromDate(date); }
std::string stringWithFormat(const std::string& format) {
    return stringWithDate(Date(milliseconds(core::RunLoop::main().clock().wallMs())), format);
}
