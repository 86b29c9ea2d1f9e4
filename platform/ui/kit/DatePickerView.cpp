/*
 * Builds a sheet from two buttons and a date picker, wires their events and hands the sheet to a
 * popup controller to show. The button and wheel actions find the sheet through the sender's
 * superview, then either close it or pass the date and its text to resultBlock. The sheet keeps no
 * pointer to its popup: show() creates the controller and dismiss() looks it up again. Language
 * and unit label changes both end in showUnits(), which gives the picker its words.
 */
#include "ui/kit/DatePickerView.h"

#include "core/Device.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/kit/PopupController.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

namespace ui {

namespace {

constexpr double kButtonFontSize = 16;

// The view a control of the sheet stands in: actions find their sheet
// through it, so that they hold nothing of it.
DatePickerView* sheetOf(Control& control) {
    // The cast succeeds only while the control is a direct subview of the sheet. Moved into a
    // container view, its action would get null here and do nothing.
    return dynamic_cast<DatePickerView*>(control.superview().get());
}

std::shared_ptr<Button> barButton(const std::string& title) {
    auto button = std::make_shared<Button>(ButtonType::system);
    button->setTitle(title, ControlState::normal);
    button->titleLabel()->setFont(Font::system(kButtonFontSize));
    return button;
}

}  // namespace

DatePickerView::DatePickerView()
    : cancelButton_(barButton("Cancel")), doneButton_(barButton("Done")), datePicker_(std::make_shared<DatePicker>()) {
    setBackgroundColor(Color::white());
    datePicker_->setTimeZone(core::Device::current().timeZoneName());
    cancelButton_->addTarget(
        [](Control& sender) {
            if (DatePickerView* sheet = sheetOf(sender)) sheet->dismiss();
        },
        ControlEvents::touchUpInside);
    doneButton_->addTarget(
        [](Control& sender) {
            if (DatePickerView* sheet = sheetOf(sender)) sheet->done();
        },
        ControlEvents::touchUpInside);
    datePicker_->addTarget(
        [](Control& sender) {
            DatePickerView* sheet = sheetOf(sender);
            // The flag is read at each event, so setAutoSelect() takes effect at any time, even
            // while the sheet is shown.
            if (sheet && sheet->autoSelect_) sheet->tellResult();
        },
        ControlEvents::valueChanged);
    addSubview(cancelButton_);
    addSubview(doneButton_);
    addSubview(datePicker_);
    // The inset is read once, here, and only adds height: with an inset of 34 the sheet is 34
    // taller than bar and wheels, and layoutSubviews() leaves that strip empty below the wheels.
    const double bottomInset = Screen::main().safeAreaInsets().bottom;
    setFrame({0, 0, Screen::main().bounds().width(), kToolbarHeight + PickerView::kDefaultHeight + bottomInset});
}

std::string DatePickerView::selectedText() const {
    return formatter_ ? formatter_(selectDate(), dateFormat_) : std::string();
}

void DatePickerView::setCancelTitle(const std::string& title) { cancelButton_->setTitle(title, ControlState::normal); }

void DatePickerView::setDoneTitle(const std::string& title) { doneButton_->setTitle(title, ControlState::normal); }

// Replaces both button titles, so a title of the caller's own must be set after the language.
void DatePickerView::setLanguage(const std::optional<std::string>& code) {
    texts_ = DatePickerTexts::forLanguage(code);
    setCancelTitle(texts_.cancel);
    setDoneTitle(texts_.done);
    showUnits();
}

void DatePickerView::setShowsUnitLabels(bool shows) {
    showsUnitLabels_ = shows;
    showUnits();
}

void DatePickerView::showUnits() {
    // No texts at all means no unit labels; texts_ itself is kept, so switching the labels on
    // later shows them in the current language.
    datePicker_->setUnitTexts(showsUnitLabels_ ? std::optional<DatePickerTexts>(texts_) : std::nullopt);
}

void DatePickerView::tellResult() {
    if (resultBlock) resultBlock(selectDate(), selectedText());
}

void DatePickerView::done() {
    // The result is told before closing, so resultBlock runs before this call starts to dismiss
    // the popup.
    tellResult();
    dismiss();
}

// The sheet must already be owned by a shared_ptr, because the popup controller is given
// shared_from_this().
bool DatePickerView::show() {
    const auto window = Application::shared().keyWindow();
    const auto top = window ? window->topViewController() : nullptr;
    if (!top) return false;
    auto sheet = std::make_shared<PopupController>(shared_from_this(), PopupStyle::sheet, PopupTransition::fade);
    sheet->setDismissesOnBackgroundTap(true);
    return sheet->presentFrom(*top);
}

void DatePickerView::dismiss() {
    if (const auto sheet = PopupController::presenterOf(*this)) sheet->dismissPopup(true);
}

void DatePickerView::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    cancelButton_->setFrame({0, 0, kButtonWidth, kToolbarHeight});
    // Done is held to the right edge: in a width of 390 it starts at 390 - 80 = 310.
    doneButton_->setFrame({area.width() - kButtonWidth, 0, kButtonWidth, kToolbarHeight});
    datePicker_->setFrame({0, kToolbarHeight, area.width(), PickerView::kDefaultHeight});
}

}  // namespace ui
