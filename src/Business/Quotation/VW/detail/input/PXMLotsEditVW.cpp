/*
 * Builds a lots entry row with step buttons and quick values, and reports the user's changes as
 * decimal text. Typed text reaches valueChangeBlock_ through the editingChanged target, while
 * steps and quick picks go through showAndTell. The field's text is the one copy of the current
 * lots: each step reads it afresh and compares the result with the bound in its own direction. The
 * settings are plain fields read at the next key or press, so changing them leaves the shown text
 * alone.
 */
#include "Business/Quotation/VW/detail/input/PXMLotsEditVW.h"

#include "Business/Quotation/VW/detail/input/PXMNumberInputKit.h"
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+SpringAnimation.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/TextField.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kLotsStepButtonWidth = 40;
constexpr double kLotsStepButtonHeight = 30;
constexpr double kLotsFieldTop = 10;
constexpr double kLotsFieldToButton = 20;
constexpr double kLotsFieldHeight = 25;
constexpr double kLotsQuickRowTop = 10;
constexpr double kLotsQuickRowHeight = 20;
constexpr double kLotsQuickGap = 10;
constexpr double kLotsBottomGap = 5;
constexpr double kLotsFieldFontSize = 20;
constexpr double kLotsQuickFontSize = 16;
// The platform's light grey: a selected quick value.
const ui::Color kLotsSelectedQuickColor = ui::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3);

}  // namespace

// Two steps, because setupViews calls shared_from_this, which throws while no shared_ptr owns the
// view, as in the constructor. The constructor is public for make_shared, and takes a Key, a type
// that outside code cannot name.
std::shared_ptr<PXMLotsEditVW> PXMLotsEditVW::create(const ui::Rect& frame) {
    auto view = std::make_shared<PXMLotsEditVW>(Key{}, frame);
    view->setupViews();
    return view;
}

PXMLotsEditVW::PXMLotsEditVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMLotsEditVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto self = std::static_pointer_cast<PXMLotsEditVW>(shared_from_this());

    textField_ = std::make_shared<ui::TextField>();
    PXMNumberInputKit::setupNumberField(textField_, ui::Font::system(kLotsFieldFontSize, ui::FontWeight::medium), self);
    textField_->setTextAlignment(ui::TextAlignment::center);
    textField_->setAttributedPlaceholder(PXMNumberInputKit::notSetPlaceholder());
    textField_->setDelegate(self);
    // The view owns the field and the field keeps this callback, so capturing self here would
    // close an ownership cycle. The buttons below follow the same pattern.
    textField_->addTarget(core::weakCallback(this, [](PXMLotsEditVW& input, auto&&...) {
                              input.textFieldDidTextValueChanged();
                          }),
                          ui::ControlEvents::editingChanged);

    minusButton_ = PXMNumberInputKit::stepButton("icon_deal_sub_icon");
    minusButton_->addTarget(core::weakCallback(this, [](PXMLotsEditVW& input, auto&&...) { input.p_onMinusAction(); }),
                            ui::ControlEvents::touchUpInside);
    addButton_ = PXMNumberInputKit::stepButton("icon_deal_add_icon");
    addButton_->addTarget(core::weakCallback(this, [](PXMLotsEditVW& input, auto&&...) { input.p_onAddAction(); }),
                          ui::ControlEvents::touchUpInside);
    addSubview(minusButton_);
    addSubview(textField_);
    addSubview(addButton_);

    for (int index = 0; index < kQuickValueCount; ++index) {
        auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
        // The tag carries the index, 1000 to 1003; p_onValueButtonAction takes the base off again
        // to find the option.
        button->setTag(static_cast<int>(kQuickValueTagBase) + index);
        button->titleLabel()->setFont(ui::Font::system(kLotsQuickFontSize));
        button->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
        button->setTitleColor(kLotsSelectedQuickColor, ui::ControlState::selected);
        button->setTitle("", ui::ControlState::normal);
        zt_addTouchUpSpringAnimation(*button);
        // The downcast relies on the sender being the quick button that this target is added to.
        button->addTarget(core::weakCallback(this, [](PXMLotsEditVW& input, ui::Control& sender) {
                              input.p_onValueButtonAction(static_cast<const ui::Button&>(sender));
                          }),
                          ui::ControlEvents::touchUpInside);
        addSubview(button);
        valuesBtnArray_[static_cast<size_t>(index)] = std::move(button);
    }
}

void PXMLotsEditVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    const double width = box.size.width;
    // The field is inset alike on both sides: at a width of 320, fieldLeft is 60 and the field
    // gets 200. Below a width of 120 the max holds it at 0 instead of a negative width.
    const double fieldLeft = kLotsStepButtonWidth + kLotsFieldToButton;
    textField_->setFrame({fieldLeft, kLotsFieldTop, std::max(0.0, width - 2 * fieldLeft), kLotsFieldHeight});
    // The buttons are 5 taller than the field, so they start at 10 + (25 - 30) / 2 = 7.5 to share
    // its centre line.
    const double buttonTop = kLotsFieldTop + (kLotsFieldHeight - kLotsStepButtonHeight) / 2;
    minusButton_->setFrame({0, buttonTop, kLotsStepButtonWidth, kLotsStepButtonHeight});
    addButton_->setFrame({width - kLotsStepButtonWidth, buttonTop, kLotsStepButtonWidth, kLotsStepButtonHeight});
    const double quickTop = kLotsFieldTop + kLotsFieldHeight + kLotsQuickRowTop;
    // Four buttons need five gaps, counting both edges: at a width of 320 each gets (320 - 50) / 4
    // = 67.5.
    const double quickWidth = std::max(0.0, (width - (kQuickValueCount + 1) * kLotsQuickGap) / kQuickValueCount);
    double x = kLotsQuickGap;
    for (const auto& button : valuesBtnArray_) {
        button->setFrame({x, quickTop, quickWidth, kLotsQuickRowHeight});
        x += quickWidth + kLotsQuickGap;
    }
}

// 10 + 25 + 10 + 20 + 5 = 70, whatever the width. The sum mirrors layoutSubviews, so a change to
// the rows there has to be made here too.
ui::Size PXMLotsEditVW::sizeThatFits(ui::Size size) const {
    return {size.width, kLotsFieldTop + kLotsFieldHeight + kLotsQuickRowTop + kLotsQuickRowHeight + kLotsBottomGap};
}

// No value empties the field. The value is shown as given, without a look at the bounds or
// decimalPlaces_.
void PXMLotsEditVW::setDefaultValue(const std::optional<std::string>& value) {
    defaultValue_ = value;
    textField_->setText(value.value_or(""));
}

// Options past the fourth are kept in optionsArray_ but have no button. A blank button keeps its
// place in the row, and a press on it is dropped by the index check in p_onValueButtonAction.
void PXMLotsEditVW::setOptionsArray(const std::vector<std::string>& options) {
    optionsArray_ = options;
    for (size_t index = 0; index < valuesBtnArray_.size(); ++index) {
        valuesBtnArray_[index]->setTitle(index < options.size() ? options[index] : std::string(),
                                         ui::ControlState::normal);
    }
}

// Works out the next lots without touching the field: "0.3" with a step of "0.1" gives 0.4 up and
// 0.2 down. The bounds are left to the two callers.
std::optional<std::string> PXMLotsEditVW::stepped(bool isAdd) const {
    // An empty field counts as 0; a text that is no number moves nowhere.
    const std::string base = textField_->text().empty() ? "0" : textField_->text();
    if (!isPlainDecimalText(base)) return std::nullopt;
    const auto type = isAdd ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract;
    // With no places set, the result keeps the digits the calculation yields; otherwise
    // decimalPlaces_ is its scale.
    auto result = decimalPlaces_ > 0
                      ? calculateTwoPriceOperationWithType(type, base, step_, static_cast<int16_t>(decimalPlaces_))
                      : calculateTwoPriceOperationWithType(type, base, step_);
    if (!result || !isPlainDecimalText(*result)) return std::nullopt;
    return result;
}

void PXMLotsEditVW::showAndTell(const std::string& value) {
    textField_->setText(value);
    // The block is handed the field's text and not the argument, so it hears what is shown.
    if (valueChangeBlock_) valueChangeBlock_(textField_->text());
}

// Only the upper bound counts on the way up. At the default maximum of 10, a step of 0.1 from 10
// gives 10.1, so neither the text changes nor is the block told.
void PXMLotsEditVW::p_onAddAction() {
    const auto value = stepped(true);
    if (!value || PXMMarketUtil::compare(*value, maxValue_) > 0) return;
    showAndTell(*value);
}

// Only the lower bound counts on the way down, so a typed 50 can still be stepped back towards a
// maximum of 10. From 0.1 a step of 0.1 gives 0, which is below the default 0.01 and is not taken.
void PXMLotsEditVW::p_onMinusAction() {
    const auto value = stepped(false);
    if (!value || PXMMarketUtil::compare(*value, minValue_) < 0) return;
    showAndTell(*value);
}

void PXMLotsEditVW::p_onValueButtonAction(const ui::Button& button) {
    const long index = button.tag() - kQuickValueTagBase;
    // With two options, tag 1002 gives index 2 and the press does nothing. A value that is found
    // is shown as it stands, without a look at the bounds.
    if (index < 0 || index >= static_cast<long>(optionsArray_.size())) return;
    showAndTell(optionsArray_[static_cast<size_t>(index)]);
}

void PXMLotsEditVW::textFieldDidTextValueChanged() {
    if (valueChangeBlock_) valueChangeBlock_(textField_->text());
}

bool PXMLotsEditVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                  const std::string& replacement) {
    return PXMTextFieldCheckTool::isValidAboutInputText(textField, range, replacement, decimalPlaces_);
}

// The keypad asks here because setupNumberField made this view its delegate. It names no field, so
// the check runs on textField_, with the same rule as shouldChangeCharactersInRange.
bool PXMLotsEditVW::numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) {
    (void)keyBoard;
    return PXMTextFieldCheckTool::isValidAboutInputText(*textField_, range, string, decimalPlaces_);
}
