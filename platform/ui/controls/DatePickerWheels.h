#pragma once

#include "ui/controls/PickerViewDataSource.h"
#include "ui/controls/PickerViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _GTimeZone GTimeZone;

namespace ui {

// The wheels of a date picker: which columns it shows, their rows and
// titles, and the conversion between a moment and the chosen rows in a time
// zone, by the Gregorian calendar.
class DatePickerWheels : public PickerViewDataSource, public PickerViewDelegate {
public:
    enum class Column { year, month, day, hour, minute };

    // A moment as the wheels show it; month and day count from 1.
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        bool operator==(const Fields&) const = default;
    };

    // Years that the year wheel offers when no bound is given.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;

    // onChoose hears the rows a person chooses.
    explicit DatePickerWheels(std::function<void(int row, int component)> onChoose);
    ~DatePickerWheels() override;

    // The zone the wheels show moments in; none for the device's.
    void setTimeZone(const std::optional<std::string>& identifier);
    // What the wheels show: the columns, the minute step and the bounds. A
    // wheel offers nothing outside them: the year wheel runs from the first
    // bound's year to the last's, and in a bound's own year (and month) the
    // month (and day) wheel starts or ends where the bound does, so that a
    // month to come is never on offer.
    void configure(std::vector<Column> columns, int minuteInterval, std::optional<Fields> first,
                   std::optional<Fields> last);

    // The column a component shows.
    Column columnAt(int component) const { return columns_[static_cast<std::size_t>(component)]; }

    Fields fieldsOf(int64_t dateMs) const;
    // The moment of the fields; a day beyond the month's end is its last day.
    int64_t dateOf(Fields fields) const;
    // The fields with the value of a component's row put in.
    Fields withRow(Fields fields, int row, int component) const;
    // The row each component shows for the fields.
    int rowFor(const Fields& fields, int component) const;

    int numberOfComponents(PickerView& pickerView) override;
    int numberOfRows(PickerView& pickerView, int component) override;
    std::optional<std::string> titleForRow(PickerView& pickerView, int row, int component) override;
    void didSelectRow(PickerView& pickerView, int row, int component) override;

    // The fields whose month decides how many days the day wheel has.
    void setShownFields(const Fields& fields) { shown_ = fields; }

private:
    struct ZoneUnref {
        void operator()(GTimeZone* zone) const;
    };

    int valueAt(int row, int component) const;
    // The first and last value a column offers for the shown fields.
    int firstValue(Column column) const;
    int lastValue(Column column) const;

    std::function<void(int, int)> onChoose_;
    std::vector<Column> columns_;
    int minuteInterval_ = 1;
    std::unique_ptr<GTimeZone, ZoneUnref> zone_;
    std::optional<Fields> first_;
    std::optional<Fields> last_;
    Fields shown_;
};

}  // namespace ui
