#include "Extension/NSString+TimeSpan.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/DateFormatter.h"
#include "Util/PXMDateFormatter.h"
#include "core/RunLoop.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;
using LocalTime = local_time<milliseconds>;

constexpr const char* kDefaultFormat = "yyyy-MM-dd HH:mm:ss";
constexpr long kMostDaysShownAsDays = 7;
// Further back than any calendar reaches, and within what a millisecond count holds.
constexpr double kFarPastMs = -1e17;

// The leading decimal number of a text after blanks, as the platform reads a
// number out of a text; 0 when there is none.
double leadingNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\r");
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return std::isfinite(value) ? value : 0;
}

// What the device's clock shows at the moment.
std::optional<LocalTime> wallClock(Date moment) {
    const auto fields = DateFormatter::localTime(moment);
    if (!fields) return std::nullopt;
    const local_days day{year{fields->tm_year + 1900} / month{static_cast<unsigned>(fields->tm_mon + 1)} /
                         std::chrono::day{static_cast<unsigned>(fields->tm_mday)}};
    return day + hours(fields->tm_hour) + minutes(fields->tm_min) + seconds(fields->tm_sec) +
           (moment - floor<seconds>(moment));
}

// The same clock time count months later, on the month's last day when it is
// shorter (31 January + 1 month is 28 or 29 February).
LocalTime addingMonths(LocalTime time, long count) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const year_month shifted = date.year() / date.month() + months(count);
    const std::chrono::day lastDay = (shifted / last).day();
    return local_days{shifted / std::min(date.day(), lastDay)} + (time - day);
}

// The calendar difference from an earlier to a later clock time: whole
// months, then whole days, hours and minutes of what is left.
struct CalendarDifference {
    long months = 0;
    long days = 0;
    long hours = 0;
    long minutes = 0;
};

CalendarDifference differenceBetween(LocalTime earlier, LocalTime later) {
    const year_month_day from{floor<days>(earlier)};
    const year_month_day to{floor<days>(later)};
    long monthCount = (int{to.year()} - int{from.year()}) * 12L +
                      (static_cast<long>(unsigned{to.month()}) - static_cast<long>(unsigned{from.month()}));
    if (addingMonths(earlier, monthCount) > later) --monthCount;
    const milliseconds rest = later - addingMonths(earlier, monthCount);
    return {monthCount, duration_cast<days>(rest).count(), duration_cast<hours>(rest % days(1)).count(),
            duration_cast<minutes>(rest % hours(1)).count()};
}

// The localised format with the count in place of its placeholder.
std::string withCount(std::string format, long count) {
    const std::size_t placeholder = format.find("%@");
    if (placeholder != std::string::npos) format.replace(placeholder, 2, std::to_string(count));
    return format;
}

std::string minutesText(long count) {
    return withCount(BundleEx::mainBundle().localizedStringForKey("Transcation_Message_Minute"), std::max(count, 1L));
}

// "1" and "01" are one; "1.0", "11" and "" are not.
bool readsAsOne(std::string_view count) {
    const std::size_t first = count.find_first_not_of('0');
    return first != std::string_view::npos && count.substr(first) == "1";
}

}  // namespace

std::string timeSpane(double milliseconds, const std::optional<std::string>& formate) {
    const std::string& pattern = formate && !formate->empty() ? *formate : kDefaultFormat;
    return PXMDateFormatter::stringFromTimeInteval(milliseconds, pattern, false);
}

std::string timeSpane(double milliseconds) { return timeSpane(milliseconds, kDefaultFormat); }

std::string timeString(std::string_view receiver) {
    const double value = leadingNumber(receiver);
    const Date now{std::chrono::milliseconds(core::RunLoop::main().clock().wallMs())};
    if (value >= static_cast<double>(now.time_since_epoch().count())) return minutesText(1);
    if (value < kFarPastMs) return timeSpane(value);

    const Date moment{std::chrono::milliseconds(static_cast<int64_t>(value))};
    const auto momentClock = wallClock(moment);
    const auto nowClock = wallClock(now);
    if (!momentClock || !nowClock) return timeSpane(value);
    if (*momentClock > *nowClock) return minutesText(1);

    const CalendarDifference difference = differenceBetween(*momentClock, *nowClock);
    if (difference.months > 0 || difference.days > kMostDaysShownAsDays) return timeSpane(value);
    if (difference.days >= 1) {
        return withCount(BundleEx::mainBundle().localizedStringForKey("Transcation_Message_Day"), difference.days);
    }
    if (difference.hours >= 1) {
        return withCount(BundleEx::mainBundle().localizedStringForKey("Transcation_Message_Hour"), difference.hours);
    }
    return minutesText(difference.minutes);
}

std::string dayCountText(int64_t days) { return dayCountText(std::to_string(days)); }

std::string dayCountText(std::string_view days) {
    return stringWithFormat(BundleEx::localized(readsAsOne(days) ? "Day_Count_One" : "Day_Count_Other"),
                            {std::string(days)});
}

std::string countFormat(const std::string& key, std::string_view count) {
    return BundleEx::localized(readsAsOne(count) ? key + "_One" : key);
}

std::string countFormat(const std::string& key, int64_t count) { return countFormat(key, std::to_string(count)); }
