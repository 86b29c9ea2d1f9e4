#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/DatePickerTexts.h"
#include "ui/controls/DatePickerWheels.h"
#include "ui/controls/PickerView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Label;

// Chooses a moment on wheels: year, month and day for a date, hour and
// minute for a time, all five for both, year and month alone for a month
// (the rest of the moment stays as it was), in a time zone (the device's unless
// set). Dates are milliseconds since the Unix epoch; the wheels work in
// whole minutes. A person turning a wheel moves the date (a day beyond the
// month's end goes to its last day, a date beyond the minimum or maximum to
// that bound) and sends valueChanged; setDate from code sends nothing. With
// unit texts each wheel shows its unit once, just right of its chosen row.
class DatePicker : public Control {
public:
    enum class Mode { time, date, dateAndTime, yearMonth };

    DatePicker();
    explicit DatePicker(const Rect& frame);
    ~DatePicker() override;

    Mode datePickerMode() const { return mode_; }
    void setDatePickerMode(Mode mode);
    int64_t date() const { return dateMs_; }
    // Held within the minimum and maximum.
    void setDate(int64_t dateMs);
    const std::optional<int64_t>& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<int64_t> dateMs);
    const std::optional<int64_t>& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<int64_t> dateMs);
    // The minute wheel's step: a divisor of 60 from 1 to 30.
    int minuteInterval() const { return minuteInterval_; }
    void setMinuteInterval(int minutes);
    // An identifier such as "Europe/Berlin"; none for the device's zone.
    const std::optional<std::string>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<std::string> identifier);

    // The unit words beside the wheels; none shows no units.
    void setUnitTexts(std::optional<DatePickerTexts> texts);
    // One label a wheel while units show, in the order of the wheels.
    const std::vector<std::shared_ptr<Label>>& unitLabels() const { return unitLabels_; }

    // The wheels, a subview the picker places over its bounds.
    const std::shared_ptr<PickerView>& pickerView() const { return picker_; }

    Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, PickerView::kDefaultHeight}; }
    void layoutSubviews() override;

private:
    int64_t clamped(int64_t dateMs) const;
    // Turns the wheels to the date.
    void showDate();
    // A person chose a row.
    void didChooseRow(int row, int component);
    // One unit label a wheel, with its word, or none without unit texts.
    void updateUnitLabels();
    void placeUnitLabels();

    Mode mode_ = Mode::dateAndTime;
    int64_t dateMs_;
    std::optional<int64_t> minimumDate_;
    std::optional<int64_t> maximumDate_;
    int minuteInterval_ = 1;
    std::optional<std::string> timeZone_;
    std::shared_ptr<PickerView> picker_;
    std::shared_ptr<DatePickerWheels> wheels_;
    std::optional<DatePickerTexts> unitTexts_;
    std::vector<std::shared_ptr<Label>> unitLabels_;
};

}  // namespace ui
