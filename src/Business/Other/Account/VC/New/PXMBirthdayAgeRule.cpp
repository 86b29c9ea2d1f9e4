/*
 * Decides whether a birthday is old enough and which latest birthday to offer, by shifting
 * calendar years rather than counting days. Both answers go through the same year shift, so the
 * offered limit and the check agree on leap days. Only the current date and the midnight
 * conversion depend on the device's clock or zone.
 */
#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"

#include "Util/Date.h"
#include "Util/DateFormatter.h"
#include "core/Device.h"
#include "core/RunLoop.h"

#include <cstdio>

namespace {

constexpr int64_t kAgeRuleMsPerSecond = 1000;

}  // namespace

std::optional<PXMBirthdayAgeRule::Day> PXMBirthdayAgeRule::dayFromText(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int consumed = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // %n stores how many characters were read: "2000-01-1x" still yields three numbers but stops
    // at 9, so it is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &year, &month, &day, &consumed) != 3 || consumed != 10) {
        return std::nullopt;
    }
    const Day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // The shape alone is not enough: 2023-02-30 gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string PXMBirthdayAgeRule::textFromDay(Day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

PXMBirthdayAgeRule::Day PXMBirthdayAgeRule::yearsAfter(Day day, int32_t years) {
    const Day moved = day + std::chrono::years(years);
    if (moved.ok()) return moved;
    // Only 29 February can fall out of its month.
    return std::chrono::year_month_day_last(moved.year(), std::chrono::month_day_last(moved.month()));
}

bool PXMBirthdayAgeRule::passes(const std::string& birthday, int32_t limit, Day today) {
    const auto born = dayFromText(birthday);
    if (!born) return false;
    return std::chrono::sys_days(yearsAfter(*born, limit)) <= std::chrono::sys_days(today);
}

PXMBirthdayAgeRule::Day PXMBirthdayAgeRule::latestBirthday(int32_t limit, Day today) {
    const Day sameDay = yearsAfter(today, -limit);
    // On 28 February of a year without a 29th, someone born on 29 February
    // limit years back comes of age too, so the wheel offers that day.
    const Day nextDay{std::chrono::sys_days(sameDay) + std::chrono::days(1)};
    // With limit 18 and today 2022-02-28, 2004-02-29 comes of age on 2022-02-28 and is returned.
    // On 2024-05-10, 2006-05-11 is one day short, so 2006-05-10 stands.
    if (std::chrono::sys_days(yearsAfter(nextDay, limit)) <= std::chrono::sys_days(today)) return nextDay;
    return sameDay;
}

PXMBirthdayAgeRule::Day PXMBirthdayAgeRule::today() {
    const int64_t now = core::RunLoop::main().clock().wallMs();
    const auto local = DateFormatter::localTime(Date(std::chrono::milliseconds(now)));
    if (!local) return std::chrono::floor<std::chrono::days>(Date(std::chrono::milliseconds(now)));
    return Day{std::chrono::year(local->tm_year + 1900), std::chrono::month(static_cast<unsigned>(local->tm_mon + 1)),
               std::chrono::day(static_cast<unsigned>(local->tm_mday))};
}

int64_t PXMBirthdayAgeRule::startOfDayMs(Day day) {
    const int64_t wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days(day).time_since_epoch()).count();
    // The zone's offset at that wall time, taken once more at the moment found.
    int64_t moment = wallMs - int64_t{core::Device::current().timeZoneOffsetSeconds(wallMs)} * kAgeRuleMsPerSecond;
    // The first pass reads the offset as if the wall time were UTC. Where clocks go from +10 to
    // +11 hours at 02:00, that pass gives 13:00 UTC for that day's midnight; the offset there is
    // still +10, which corrects it to 14:00 UTC.
    moment = wallMs - int64_t{core::Device::current().timeZoneOffsetSeconds(moment)} * kAgeRuleMsPerSecond;
    return moment;
}
