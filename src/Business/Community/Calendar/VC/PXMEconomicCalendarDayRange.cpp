/*
 * Turns a moment into its local calendar date, and that date into its first and last millisecond;
 * both the range and the same-day test start from localDayOf.
 */
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"

#include "Business/Other/Account/VC/New/PXMBirthdayAgeRule.h"
#include "Util/DateFormatter.h"

#include <chrono>

std::chrono::year_month_day PXMEconomicCalendarDayRange::localDayOf(int64_t momentMs) {
    const Date moment{std::chrono::milliseconds(momentMs)};
    const auto local = DateFormatter::localTime(moment);
    // Without a local time the date falls back to the UTC one.
    if (!local) return std::chrono::floor<std::chrono::days>(moment);
    // tm counts years from 1900 and months from 0, so 125 and 0 give January 2025.
    return {std::chrono::year(local->tm_year + 1900), std::chrono::month(static_cast<unsigned>(local->tm_mon + 1)),
            std::chrono::day(static_cast<unsigned>(local->tm_mday))};
}

PXMEconomicCalendarDayRange PXMEconomicCalendarDayRange::ofMoment(int64_t momentMs) {
    const auto day = localDayOf(momentMs);
    // Adding the day on sys_days carries over month and year ends: 31 December gives 1 January.
    const auto next = std::chrono::year_month_day(std::chrono::sys_days(day) + std::chrono::days(1));
    return {PXMBirthdayAgeRule::startOfDayMs(day), PXMBirthdayAgeRule::startOfDayMs(next) - 1};
}

bool PXMEconomicCalendarDayRange::sameDay(int64_t firstMs, int64_t secondMs) {
    return localDayOf(firstMs) == localDayOf(secondMs);
}
