#pragma once

#include "Util/Date.h"
#include "Util/DateFormatter.h"

#include <string>

// The system's date texts, alike on every device whatever its region: the
// Gregorian calendar, English month names, the device's time zone, and the
// day of the month with an English ordinal suffix where asked (1st, 22nd).
// Every DateFormatter already writes that calendar and those names, so the
// formatters made here are plain DateFormatters with the common patterns.
class PXMDateFormatter {
public:
    PXMDateFormatter() = delete;

    // "HH:mm:ss, dd MMM yyyy"
    static DateFormatter commonFormatter();
    // "hh:mm a, dd MMM yyyy"
    static DateFormatter commonFormatterWithoutSeconds();

    // With the common pattern and the suffix: 09:05:07, 1st Mar 2024.
    static std::string stringFromDate(Date date);
    static std::string stringFromDate(Date date, const std::string& format, bool handSuffix);

    // The same for milliseconds since 1970; "" for a time that is not a
    // number or lies beyond any calendar date.
    static std::string stringFromTimeInteval(double milliseconds);
    static std::string stringFromTimeInteval(double milliseconds, const std::string& format, bool handSuffix);
};
