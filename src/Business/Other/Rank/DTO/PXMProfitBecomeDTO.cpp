/*
 * Makes the key under which a day's profit pop-up counts as shown, and tells whether it has a
 * reward line. showOnceIdentifier takes the server's key or has identifierFor build one, which
 * gets the missing year from rankingDayYear and today's date.
 */
#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Util/DateFormatter.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kTmYearBase = 1900;
// A 29 February is found again within eight years.
constexpr int kYearsToLookBack = 8;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; rankingDayYear checks that first.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::tm todayInDeviceCalendar() {
    const auto now = DateFormatter::localTime(std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    return now.value_or(std::tm{});
}

}  // namespace

// Tries this year, then earlier ones. On 2 January 2025 "1231" would lie ahead in 2025, so the
// year is 2024; "0102" is today and stays 2025.
int PXMProfitBecomeDTO::rankingDayYear(const std::string& monthDay, const std::tm& today) {
    const int thisYear = today.tm_year + kTmYearBase;
    const bool fourDigits =
        monthDay.size() == 4 && std::all_of(monthDay.begin(), monthDay.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!fourDigits) return thisYear;
    const int month = std::stoi(monthDay.substr(0, 2));
    const int day = std::stoi(monthDay.substr(2, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return thisYear;
    const int todayMonth = today.tm_mon + 1;
    for (int year = thisYear; year > thisYear - kYearsToLookBack; --year) {
        // "0229" asked on 1 March 2025 skips 2025 and gives 2024. "0230" fits no year, so the loop
        // runs out and today's year is returned.
        if (day > daysInMonth(year, month)) continue;
        const bool notAfterToday =
            year < thisYear || month < todayMonth || (month == todayMonth && day <= today.tm_mday);
        if (notAfterToday) return year;
    }
    return thisYear;
}

std::string PXMProfitBecomeDTO::identifierFor(const std::optional<std::string>& userId, const std::string& monthDay,
                                              const std::tm& today) {
    // An empty user id counts as none: "1231" from the year 2024 then gives
    // "UNLOGIN-PROFIT-2024-1231".
    const std::string user = userId && !userId->empty() ? *userId : "UNLOGIN";
    return stringWithFormat("%@-%@-%@-%@",
                            {user, "PROFIT", std::to_string(rankingDayYear(monthDay, today)), monthDay});
}

// The key is stored in identifier, so later calls return it whatever user id they pass.
const std::string& PXMProfitBecomeDTO::showOnceIdentifier(const std::optional<std::string>& signedInUserId) {
    if (!identifier || identifier->empty()) {
        identifier = identifierFor(signedInUserId, date.value_or(""), todayInDeviceCalendar());
    }
    return *identifier;
}

bool PXMProfitBecomeDTO::hasReward() const { return isAboveZeroDecimalText(reward.value_or("")); }

void PXMProfitBecomeDTO::describeFields(Fields& fields) {
    fields("identifier", identifier);
    fields("date", date);
    fields("profit", profit);
    fields("ranking", ranking);
    fields("reward", reward);
    fields("inRankingList", inRankingList);
}
