#include "Extension/NSDate+SYWTime.h"

#include "Util/DateFormatter.h"
#include "core/RunLoop.h"

#include <charconv>

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kSixHours = 21600;

// Rounded to the nearest whole number as "%.0f" does, without the region's digits.
std::string whole(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, written.ptr);
}

std::chrono::sys_days calendarDay(const std::tm& fields) {
    using namespace std::chrono;
    return sys_days{year{fields.tm_year + 1900} / month{static_cast<unsigned>(fields.tm_mon + 1)} /
                    day{static_cast<unsigned>(fields.tm_mday)}};
}

}  // namespace

std::string zt_timeString(Date receiver) {
    const Date now{std::chrono::milliseconds(core::RunLoop::main().clock().wallMs())};
    const double elapsed = std::chrono::duration<double>(now - receiver).count();
    if (elapsed < kMinute) return "刚刚";
    if (elapsed < kHour) return whole(elapsed / kMinute) + "分钟前";
    if (elapsed < kSixHours) return whole(elapsed / kHour) + "小时前";

    const auto moment = DateFormatter::localTime(receiver);
    const auto today = DateFormatter::localTime(now);
    if (!moment || !today) return "";
    if (calendarDay(*moment) == calendarDay(*today)) return whole(elapsed / kHour) + "小时前";
    if (calendarDay(*moment) == calendarDay(*today) - std::chrono::days(1)) {
        return "昨天 " + DateFormatter("HH:mm").stringFromDate(receiver);
    }
    const char* pattern = moment->tm_year == today->tm_year ? "MM-dd HH:mm" : "yyyy-MM-dd HH:mm";
    return DateFormatter(pattern).stringFromDate(receiver);
}
