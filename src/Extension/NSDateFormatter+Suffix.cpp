#include "Extension/NSDateFormatter+Suffix.h"

namespace {

const char* ordinalSuffix(int day) {
    switch (day) {
        case 1:
        case 21:
        case 31:
            return "st";
        case 2:
        case 22:
            return "nd";
        case 3:
        case 23:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string pxm_stringFromDate(const DateFormatter& formatter, Date date) {
    const auto time = DateFormatter::localTime(date);
    if (!time) return "";
    const std::string dayWithSuffix = std::string("d'") + ordinalSuffix(time->tm_mday) + "'";
    std::string pattern = formatter.dateFormat();
    for (std::size_t at = pattern.find("dd"); at != std::string::npos; at = pattern.find("dd", at + dayWithSuffix.size())) {
        pattern.replace(at, 2, dayWithSuffix);
    }
    return DateFormatter(pattern).stringFromDate(date);
}
