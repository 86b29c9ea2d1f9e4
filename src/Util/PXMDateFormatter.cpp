#include "Util/PXMDateFormatter.h"

#include "Extension/NSDateFormatter+Suffix.h"

#include <cmath>

namespace {

constexpr const char* kCommonFormat = "HH:mm:ss, dd MMM yyyy";
constexpr const char* kCommonFormatWithoutSeconds = "hh:mm a, dd MMM yyyy";
// About 275,000 years either side of 1970, as far as dates are kept anywhere.
constexpr double kLargestMilliseconds = 8.64e15;

}  // namespace

DateFormatter PXMDateFormatter::commonFormatter() { return DateFormatter(kCommonFormat); }

DateFormatter PXMDateFormatter::commonFormatterWithoutSeconds() { return DateFormatter(kCommonFormatWithoutSeconds); }

std::string PXMDateFormatter::stringFromDate(Date date) { return stringFromDate(date, kCommonFormat, true); }

std::string PXMDateFormatter::stringFromDate(Date date, const std::string& format, bool handSuffix) {
    const DateFormatter formatter(format);
    return handSuffix ? pxm_stringFromDate(formatter, date) : formatter.stringFromDate(date);
}

std::string PXMDateFormatter::stringFromTimeInteval(double milliseconds) {
    return stringFromTimeInteval(milliseconds, kCommonFormat, true);
}

std::string PXMDateFormatter::stringFromTimeInteval(double milliseconds, const std::string& format, bool handSuffix) {
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > kLargestMilliseconds) return "";
    const Date date{std::chrono::milliseconds(static_cast<long long>(std::floor(milliseconds)))};
    return stringFromDate(date, format, handSuffix);
}
