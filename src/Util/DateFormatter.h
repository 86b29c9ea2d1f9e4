#pragma once

#include "Util/Date.h"
#include "core/TimeZone.h"

#include <ctime>
#include <optional>
#include <string>

// Writes moments by a date pattern, in the Gregorian calendar, with English
// month names and AM/PM markers, in the device's time zone (core::Device)
// unless the formatter is given a zone of its own.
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

    // The zone the moments are written in; none: the device's.
    const std::optional<core::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<core::TimeZone> timeZone) { timeZone_ = std::move(timeZone); }

    // "" for a moment the calendar cannot place.
    std::string stringFromDate(Date date) const;

    // The calendar fields of a moment in the device's time zone (year, month,
    // day, hour, minute, second); none for a moment beyond the calendar's years.
    static std::optional<std::tm> localTime(Date date);
    // The same in the given zone.
    static std::optional<std::tm> localTime(Date date, const core::TimeZone& timeZone);

private:
    static std::optional<std::tm> calendarFields(Date date, int32_t offsetSeconds);

    std::string dateFormat_;
    std::optional<core::TimeZone> timeZone_;
};
