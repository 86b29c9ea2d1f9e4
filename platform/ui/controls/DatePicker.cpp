#include "ui/controls/DatePicker.h"

#include "core/RunLoop.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace ui {

namespace {

using Column = DatePickerWheels::Column;

std::vector<Column> columnsOf(DatePicker::Mode mode) {
    switch (mode) {
        case DatePicker::Mode::time:
            return {Column::hour, Column::minute};
        case DatePicker::Mode::date:
            return {Column::year, Column::month, Column::day};
        case DatePicker::Mode::yearMonth:
            return {Column::year, Column::month};
        case DatePicker::Mode::dateAndTime:
            break;
    }
    return {Column::year, Column::month, Column::day, Column::hour, Column::minute};
}

constexpr double kUnitGap = 4;
constexpr double kUnitFontSize = 14;

const std::string& unitWord(const DatePickerTexts& texts, Column column) {
    switch (column) {
        case Column::year:
            return texts.year;
        case Column::month:
            return texts.month;
        case Column::day:
            return texts.day;
        case Column::hour:
            return texts.hour;
        case Column::minute:
            break;
    }
    return texts.minute;
}

}  // namespace

DatePicker::DatePicker() : DatePicker(Rect()) {}

DatePicker::DatePicker(const Rect& frame)
    : Control(frame),
      dateMs_(core::RunLoop::main().clock().wallMs()),
      picker_(std::make_shared<PickerView>()),
      wheels_(std::make_shared<DatePickerWheels>([this](int row, int component) { didChooseRow(row, component); })) {
    picker_->setDataSource(wheels_);
    picker_->setDelegate(wheels_);
    showDate();
}

DatePicker::~DatePicker() = default;

void DatePicker::setDatePickerMode(Mode mode) {
    mode_ = mode;
    showDate();
}

void DatePicker::setDate(int64_t dateMs) {
    dateMs_ = clamped(dateMs);
    showDate();
}

void DatePicker::setMinimumDate(std::optional<int64_t> dateMs) {
    minimumDate_ = dateMs;
    setDate(dateMs_);
}

void DatePicker::setMaximumDate(std::optional<int64_t> dateMs) {
    maximumDate_ = dateMs;
    setDate(dateMs_);
}

void DatePicker::setMinuteInterval(int minutes) {
    minuteInterval_ = (minutes >= 1 && minutes <= 30 && 60 % minutes == 0) ? minutes : 1;
    showDate();
}

void DatePicker::setTimeZone(std::optional<std::string> identifier) {
    timeZone_ = std::move(identifier);
    wheels_->setTimeZone(timeZone_);
    showDate();
}

int64_t DatePicker::clamped(int64_t dateMs) const {
    if (minimumDate_) dateMs = std::max(dateMs, *minimumDate_);
    if (maximumDate_) dateMs = std::min(dateMs, *maximumDate_);
    return dateMs;
}

void DatePicker::showDate() {
    std::optional<DatePickerWheels::Fields> first;
    std::optional<DatePickerWheels::Fields> last;
    if (minimumDate_) first = wheels_->fieldsOf(*minimumDate_);
    if (maximumDate_) last = wheels_->fieldsOf(*maximumDate_);
    wheels_->configure(columnsOf(mode_), minuteInterval_, first, last);
    const auto fields = wheels_->fieldsOf(dateMs_);
    wheels_->setShownFields(fields);
    picker_->reloadAllComponents();
    for (int component = 0; component < picker_->numberOfComponents(); ++component) {
        picker_->selectRow(wheels_->rowFor(fields, component), component);
    }
    updateUnitLabels();
}

void DatePicker::setUnitTexts(std::optional<DatePickerTexts> texts) {
    unitTexts_ = std::move(texts);
    updateUnitLabels();
}

void DatePicker::updateUnitLabels() {
    const int wheels = unitTexts_ ? picker_->numberOfComponents() : 0;
    while (static_cast<int>(unitLabels_.size()) > wheels) {
        unitLabels_.back()->removeFromSuperview();
        unitLabels_.pop_back();
    }
    while (static_cast<int>(unitLabels_.size()) < wheels) {
        auto label = std::make_shared<Label>();
        label->setFont(Font::system(kUnitFontSize));
        unitLabels_.push_back(label);
    }
    for (int component = 0; component < wheels; ++component) {
        unitLabels_[static_cast<std::size_t>(component)]->setText(unitWord(*unitTexts_, wheels_->columnAt(component)));
    }
    setNeedsLayout();
}

void DatePicker::placeUnitLabels() {
    if (unitLabels_.empty()) return;
    const Rect band = picker_->selectionBandFrame();
    const auto measure = std::make_shared<Label>();
    measure->setFont(Font::system(PickerView::kFontSize));
    for (std::size_t component = 0; component < unitLabels_.size(); ++component) {
        const int wheel = static_cast<int>(component);
        const Rect column = picker_->frameForComponent(wheel);
        measure->setText(wheels_->titleForRow(*picker_, picker_->selectedRowInComponent(wheel), wheel).value_or(""));
        const Size unit = unitLabels_[component]->sizeThatFits({0, 0});
        const double left = column.midX() + measure->sizeThatFits({0, 0}).width / 2 + kUnitGap;
        unitLabels_[component]->setFrame({picker_->frame().x() + left,
                                          picker_->frame().y() + band.midY() - unit.height / 2, unit.width,
                                          unit.height});
        if (unitLabels_[component]->superview().get() != this) addSubview(unitLabels_[component]);
    }
}

void DatePicker::didChooseRow(int row, int component) {
    const auto fields = wheels_->withRow(wheels_->fieldsOf(dateMs_), row, component);
    const int64_t chosen = clamped(wheels_->dateOf(fields));
    const bool changed = chosen != dateMs_;
    dateMs_ = chosen;
    showDate();
    if (changed) sendActionsForControlEvents(ControlEvents::valueChanged);
}

void DatePicker::layoutSubviews() {
    Control::layoutSubviews();
    // The wheels join once the picker is owned and can be a superview.
    if (picker_->superview().get() != this) addSubview(picker_);
    picker_->setFrame(bounds());
    placeUnitLabels();
}

}  // namespace ui
