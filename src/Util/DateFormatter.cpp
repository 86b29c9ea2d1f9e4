#include "Util/DateFormatter.h"

#include "core/Device.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};

bool isPatternLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string padded(long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string field(char letter, std::size_t count, const std::tm& time, long milliseconds) {
    switch (letter) {
        case 'y':
            return count == 2 ? padded((time.tm_year + 1900L) % 100, 2) : padded(time.tm_year + 1900L, count);
        case 'M':
            if (count == 3) return std::string(kMonthNames[static_cast<std::size_t>(time.tm_mon)], 3);
            if (count > 3) return kMonthNames[static_cast<std::size_t>(time.tm_mon)];
            return padded(time.tm_mon + 1, count);
        case 'd':
            return padded(time.tm_mday, count);
        case 'H':
            return padded(time.tm_hour, count);
        case 'h':
            return padded(time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12, count);
        case 'm':
            return padded(time.tm_min, count);
        case 's':
            return padded(time.tm_sec, count);
        case 'S': {
            std::string fraction = padded(milliseconds, 3);
            fraction.resize(count, '0');
            return fraction;
        }
        case 'a':
            return time.tm_hour < 12 ? "AM" : "PM";
        default:
            return std::string(count, letter);
    }
}

}  // namespace

std::string DateFormatter::stringFromDate(Date date) const {
    const auto time = timeZone_ ? localTime(date, *timeZone_) : localTime(date);
    if (!time) return "";
    const auto second = std::chrono::floor<std::chrono::seconds>(date);
    const long milliseconds = static_cast<long>((date - second).count());

    std::string text;
    const std::string& pattern = dateFormat_;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {  // '' outside quotes
                text += '\'';
                i += 2;
                continue;
            }
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != '\'') {
                    text += pattern[i];
                } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {  // '' inside quotes
                    text += '\'';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;  // past the closing quote
        } else if (isPatternLetter(c)) {
            const std::size_t end = pattern.find_first_not_of(c, i);
            const std::size_t count = (end == std::string::npos ? pattern.size() : end) - i;
            text += field(c, count, *time, milliseconds);
            i += count;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

std::optional<std::tm> DateFormatter::localTime(Date date) {
    return calendarFields(date, core::Device::current().timeZoneOffsetSeconds(date.time_since_epoch().count()));
}

std::optional<std::tm> DateFormatter::localTime(Date date, const core::TimeZone& timeZone) {
    return calendarFields(date, timeZone.offsetSeconds(date.time_since_epoch().count()));
}

std::optional<std::tm> DateFormatter::calendarFields(Date date, int32_t offset) {
    using namespace std::chrono;
    const auto wallTime = floor<seconds>(date) + seconds(offset);
    const auto day = floor<days>(wallTime);
    const year_month_day calendarDay{day};
    if (!calendarDay.ok()) return std::nullopt;  // beyond the years the calendar writes
    const hh_mm_ss timeOfDay{wallTime - day};

    std::tm fields{};
    fields.tm_year = static_cast<int>(calendarDay.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(calendarDay.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(calendarDay.day()));
    fields.tm_hour = static_cast<int>(timeOfDay.hours().count());
    fields.tm_min = static_cast<int>(timeOfDay.minutes().count());
    fields.tm_sec = static_cast<int>(timeOfDay.seconds().count());
    return fields;
}
