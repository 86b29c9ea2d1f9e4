/*
 * Turns a moment into wheel rows and back. A moment becomes calendar fields in the chosen zone,
 * fields become rows counted from each column's first value, and a chosen row is put into fields
 * that become a moment again. The first and last values depend on the bounds and on the fields
 * last given to setShownFields, so those have to be current before rows are counted, titled or
 * converted. Row choices are only passed on to the callback; the shown fields do not change here.
 */
#include "ui/controls/DatePickerWheels.h"

#include "core/Device.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

int daysInMonth(int year, int month) {
    return g_date_get_days_in_month(static_cast<GDateMonth>(month), static_cast<GDateYear>(year));
}

// The caller owns the returned reference. An empty name or an identifier that GLib does not know
// leads to the local zone, so fieldsOf and dateOf have a zone to work with.
GTimeZone* zoneFor(const std::optional<std::string>& identifier) {
    const std::string name = identifier.value_or(core::Device::current().timeZoneName());
    GTimeZone* zone = name.empty() ? nullptr : g_time_zone_new_identifier(name.c_str());
    return zone ? zone : g_time_zone_new_local();
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void DatePickerWheels::ZoneUnref::operator()(GTimeZone* zone) const { g_time_zone_unref(zone); }

DatePickerWheels::DatePickerWheels(std::function<void(int, int)> onChoose)
    : onChoose_(std::move(onChoose)), zone_(zoneFor(std::nullopt)) {}

DatePickerWheels::~DatePickerWheels() = default;

void DatePickerWheels::setTimeZone(const std::optional<std::string>& identifier) { zone_.reset(zoneFor(identifier)); }

void DatePickerWheels::configure(std::vector<Column> columns, int minuteInterval, std::optional<Fields> first,
                                 std::optional<Fields> last) {
    columns_ = std::move(columns);
    // A step of at least 1 keeps rowFor and numberOfRows from dividing by zero.
    minuteInterval_ = std::max(minuteInterval, 1);
    first_ = first;
    // A last bound in an earlier year than the first gives way to the first: 2025 to 2020 leaves
    // the year wheel with the single row 2025.
    last_ = (first && last && last->year < first->year) ? first : last;
}

int DatePickerWheels::firstValue(Column column) const {
    switch (column) {
        case Column::year:
            return first_ ? first_->year : kFirstYear;
        case Column::month:
            // With a first bound of 15 March 2020, row 0 is March while 2020 is shown and January
            // while 2021 is, so the same row can mean different months.
            return first_ && shown_.year == first_->year ? first_->month : 1;
        case Column::day:
            return first_ && shown_.year == first_->year && shown_.month == first_->month ? first_->day : 1;
        case Column::hour:
        case Column::minute:
            return 0;
    }
    return 0;
}

int DatePickerWheels::lastValue(Column column) const {
    switch (column) {
        case Column::year:
            // A first bound past the default end, such as 2150 against 2100, would otherwise give
            // a negative row count; this leaves one row.
            return std::max(last_ ? last_->year : kLastYear, firstValue(Column::year));
        case Column::month:
            return last_ && shown_.year == last_->year ? last_->month : 12;
        case Column::day: {
            const int monthEnd = daysInMonth(shown_.year, shown_.month);
            return last_ && shown_.year == last_->year && shown_.month == last_->month ? std::min(last_->day, monthEnd)
                                                                                     : monthEnd;
        }
        case Column::hour:
            return 23;
        case Column::minute:
            return 59;
    }
    return 0;
}

// Conversions

DatePickerWheels::Fields DatePickerWheels::fieldsOf(int64_t dateMs) const {
    // Rounds towards the past, so -1 ms falls in the last second of 1969 (UTC); a plain integer
    // division would give second 0 of 1970.
    const auto seconds = static_cast<gint64>(std::floor(static_cast<double>(dateMs) / 1000));
    GDateTime* utc = g_date_time_new_from_unix_utc(seconds);
    GDateTime* local = g_date_time_to_timezone(utc, zone_.get());
    const Fields fields{g_date_time_get_year(local), g_date_time_get_month(local), g_date_time_get_day_of_month(local),
                        g_date_time_get_hour(local), g_date_time_get_minute(local)};
    g_date_time_unref(local);
    g_date_time_unref(utc);
    return fields;
}

int64_t DatePickerWheels::dateOf(Fields fields) const {
    fields.day = std::min(fields.day, daysInMonth(fields.year, fields.month));
    // Seconds are set to 0, so a moment at 10:20:45 that goes through fieldsOf and back comes out
    // as 10:20:00.
    GDateTime* local =
        g_date_time_new(zone_.get(), fields.year, fields.month, fields.day, fields.hour, fields.minute, 0);
    const int64_t ms = static_cast<int64_t>(g_date_time_to_unix(local)) * 1000;
    g_date_time_unref(local);
    return ms;
}

int DatePickerWheels::valueAt(int row, int component) const {
    const Column column = columns_[static_cast<std::size_t>(component)];
    if (column == Column::minute) return row * minuteInterval_;
    return firstValue(column) + row;
}

DatePickerWheels::Fields DatePickerWheels::withRow(Fields fields, int row, int component) const {
    const int value = valueAt(row, component);
    switch (columns_[static_cast<std::size_t>(component)]) {
        case Column::year:
            fields.year = value;
            break;
        case Column::month:
            fields.month = value;
            break;
        case Column::day:
            fields.day = value;
            break;
        case Column::hour:
            fields.hour = value;
            break;
        case Column::minute:
            fields.minute = value;
            break;
    }
    // Choosing February while the day is 31 gives 28, or 29 in a leap year.
    fields.day = std::min(fields.day, daysInMonth(fields.year, fields.month));
    return fields;
}

int DatePickerWheels::rowFor(const Fields& fields, int component) const {
    const Column column = columns_[static_cast<std::size_t>(component)];
    switch (column) {
        case Column::year:
            return fields.year - firstValue(column);
        case Column::month:
            return fields.month - firstValue(column);
        case Column::day:
            return fields.day - firstValue(column);
        case Column::hour:
            return fields.hour;
        case Column::minute:
            // Rounds down to a step: with an interval of 15, minute 50 gives row 3, which valueAt
            // reads as 45.
            return fields.minute / minuteInterval_;
    }
    return 0;
}

// Data source and delegate

int DatePickerWheels::numberOfComponents(PickerView&) { return static_cast<int>(columns_.size()); }

int DatePickerWheels::numberOfRows(PickerView&, int component) {
    const Column column = columns_[static_cast<std::size_t>(component)];
    if (column == Column::minute) return 60 / minuteInterval_;
    return lastValue(column) - firstValue(column) + 1;
}

std::optional<std::string> DatePickerWheels::titleForRow(PickerView&, int row, int component) {
    const int value = valueAt(row, component);
    if (columns_[static_cast<std::size_t>(component)] == Column::year) return std::to_string(value);
    return twoDigits(value);
}

void DatePickerWheels::didSelectRow(PickerView&, int row, int component) { onChoose_(row, component); }

}  // namespace ui
