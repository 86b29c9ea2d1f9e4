#pragma once

#include "ui/controls/DatePicker.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Button;

// A date picker that rises as a bottom sheet: a bar with cancel and done
// over the date wheels, in the device's time zone. The screen sets the mode,
// the selected date, the bounds, the text format and the result block, then
// shows it. Done tells the chosen date and its text and closes the sheet;
// cancel only closes it; with automatic selection every turn of a wheel is
// told as well. Its own words (buttons, units) follow a language code.
class DatePickerView : public View {
public:
    using Mode = DatePicker::Mode;
    // The chosen date (milliseconds since 1970) and its text in the format.
    using ResultBlock = std::function<void(int64_t dateMs, const std::string& text)>;
    // Writes a date by a format such as "yyyy-MM-dd".
    using Formatter = std::function<std::string(int64_t dateMs, const std::string& format)>;

    static constexpr double kToolbarHeight = 44;
    static constexpr double kButtonWidth = 80;

    DatePickerView();

    Mode pickerMode() const { return datePicker_->datePickerMode(); }
    void setPickerMode(Mode mode) { datePicker_->setDatePickerMode(mode); }
    // The date the wheels show, held within the bounds.
    int64_t selectDate() const { return datePicker_->date(); }
    void setSelectDate(int64_t dateMs) { datePicker_->setDate(dateMs); }
    void setMinDate(std::optional<int64_t> dateMs) { datePicker_->setMinimumDate(dateMs); }
    void setMaxDate(std::optional<int64_t> dateMs) { datePicker_->setMaximumDate(dateMs); }

    const std::string& dateFormat() const { return dateFormat_; }
    void setDateFormat(std::string format) { dateFormat_ = std::move(format); }
    // Without a formatter the text is empty.
    void setFormatter(Formatter formatter) { formatter_ = std::move(formatter); }
    // The selected date in the format.
    std::string selectedText() const;

    bool isAutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void setCancelTitle(const std::string& title);
    void setDoneTitle(const std::string& title);
    // The language of the sheet's own words; none keeps English.
    void setLanguage(const std::optional<std::string>& code);
    // Whether each wheel shows its unit once, beside its chosen row.
    void setShowsUnitLabels(bool shows);

    ResultBlock resultBlock;

    const std::shared_ptr<DatePicker>& datePicker() const { return datePicker_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<Button>& doneButton() const { return doneButton_; }

    // Rises from the bottom edge over the screen on top of the key window;
    // false when there is nothing to show it over.
    bool show();
    // Closes the sheet, if it shows.
    void dismiss();

    void layoutSubviews() override;

private:
    void tellResult();
    void done();
    void showUnits();

    std::shared_ptr<Button> cancelButton_;
    std::shared_ptr<Button> doneButton_;
    std::shared_ptr<DatePicker> datePicker_;
    std::string dateFormat_ = "yyyy-MM-dd";
    Formatter formatter_;
    bool autoSelect_ = false;
    bool showsUnitLabels_ = false;
    DatePickerTexts texts_ = DatePickerTexts::forLanguage(std::nullopt);
};

}  // namespace ui
