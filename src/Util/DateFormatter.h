#pragma once

#include "Util/Date.h"

#include <ctime>
#include <optional>
#include <string>

// Writes moments by a date pattern, in the Gregorian calendar, with English
// month names and AM/PM markers, in the device's time zone (core::Device).
// Pattern letters:
//   yyyy year, yy its last two digits; M, MM month number, MMM "Mar",
//   MMMM "March"; d, dd day; H, HH hour 0-23; h, hh hour 1-12; m, mm minute;
//   s, ss second; S... fraction of a second; a "AM" or "PM".
// Text in single quotes is written as it is ('' is a quote); other
// characters, other letters included, stand for themselves.
class DateFormatter {
public:
    DateFormatter() = default;
    explicit DateFormatter(std::string dateFormat) : dateFormat_(std::move(dateFormat)) {}

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string dateFormat) { dateFormat_ = std::move(dateFormat); }

    // "" for a moment the calendar cannot place.
    std::string stringFromDate(Date date) const;

    // The calendar fields of a moment in the device's time zone (year, month,
    // day, hour, minute, second); none for a moment beyond the calendar's years.
    static std::optional<std::tm> localTime(Date date);

private:
    std::string dateFormat_;
};
