#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// The minimum-age rule of identity verification, on whole calendar dates in
// the device's time zone: a birthday passes when the day the person reaches
// the limit (the same day and month limit years on; 29 February becomes
// 28 February in a year without it) is today or earlier. The latest
// birthday the picker offers is the latest that passes: today limit years
// back, or 29 February when today is 28 February of a year without it.
class PXMBirthdayAgeRule {
public:
    using Day = std::chrono::year_month_day;

    PXMBirthdayAgeRule() = delete;

    // A "yyyy-MM-dd" date; none for any other text or no such day.
    static std::optional<Day> dayFromText(const std::string& text);
    static std::string textFromDay(Day day);
    // The date years later (earlier when negative), the day held within the month.
    static Day yearsAfter(Day day, int32_t years);
    // Whether a "yyyy-MM-dd" birthday reaches the limit by today; a text that
    // is no date does not.
    static bool passes(const std::string& birthday, int32_t limit, Day today);
    static Day latestBirthday(int32_t limit, Day today);

    // Today in the device's time zone, by the run loop's clock.
    static Day today();
    // Midnight of the day in the device's time zone, in milliseconds since 1970.
    static int64_t startOfDayMs(Day day);
};
