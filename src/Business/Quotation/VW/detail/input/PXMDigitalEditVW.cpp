/*
 * Runs a decimal input whose current value lives in the text field, as text. Button taps and the
 * repeater's ticks both end in p_onAddAction or p_onMinusAction, which ask stepped for the new
 * text and have showAndTell show and report it. Typed keys take another path: the key check
 * accepts or refuses them, and textFieldDidTextValueChanged reports the result. Bounds, step and
 * scale are read at the moment of use, so new settings apply from the next key or step.
 */
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMNumberInputKit.h"
#include "Business/Quotation/VW/detail/input/PXMStepRepeater.h"
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ControlEvents.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

#include <utility>

namespace {

constexpr const char* kLogTag = "PXMDigitalEditVW";
constexpr double kDigitalEditFieldFontSize = 20;

}  // namespace

std::shared_ptr<PXMDigitalEditVW> PXMDigitalEditVW::create(const ui::Rect& frame) {
    auto view = std::make_shared<PXMDigitalEditVW>(Key{}, frame);
    // Set up only after make_shared has finished: setupViews calls shared_from_this, which throws
    // while the constructor is still running.
    view->setupViews();
    return view;
}

PXMDigitalEditVW::PXMDigitalEditVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMDigitalEditVW::setupViews() {
    const auto self = std::static_pointer_cast<PXMDigitalEditVW>(shared_from_this());

    textField_ = std::make_shared<PXMActionDisabledTextField>();
    PXMNumberInputKit::setupNumberField(textField_, ui::Font::system(kDigitalEditFieldFontSize, ui::FontWeight::medium),
                                        self);
    textField_->setTextAlignment(ui::TextAlignment::center);
    textField_->setAttributedPlaceholder(PXMNumberInputKit::notSetPlaceholder());
    textField_->setDelegate(self);
    textField_->addTarget(core::weakCallback(this, [](PXMDigitalEditVW& input, auto&&...) {
                              input.textFieldDidTextValueChanged();
                          }),
                          ui::ControlEvents::editingChanged);

    minusButton_ = PXMNumberInputKit::stepButton("icon_deal_sub_icon");
    minusButton_->addTarget(core::weakCallback(this, [](PXMDigitalEditVW& input, auto&&...) {
                                input.p_onMinusAction();
                            }),
                            ui::ControlEvents::touchUpInside);
    addButton_ = PXMNumberInputKit::stepButton("icon_deal_add_icon");
    addButton_->addTarget(core::weakCallback(this, [](PXMDigitalEditVW& input, auto&&...) {
                              input.p_onAddAction();
                          }),
                          ui::ControlEvents::touchUpInside);
    // Held buttons go through the same two actions as taps, so repeated steps meet the same
    // bounds. The flags given to attachTo below must match this branch: false for minus, true for
    // add.
    repeater_ = std::make_shared<PXMStepRepeater>(core::weakCallback(this, [](PXMDigitalEditVW& input, bool isAdd) {
        isAdd ? input.p_onAddAction() : input.p_onMinusAction();
    }));
    repeater_->attachTo(minusButton_, false);
    repeater_->attachTo(addButton_, true);

    addSubview(minusButton_);
    addSubview(textField_);
    addSubview(addButton_);
    // The field takes the width the buttons leave: 30 plus 5 on each side is 70, so an input 200
    // wide has a field of 130.
    ui::ConstraintMaker::makeConstraints(*textField_, [this](ui::ConstraintMaker& make) {
        make.top().bottom().equalTo(*this);
        make.height().equalTo(kFieldHeight);
        make.left().equalTo(ui::rightAnchor(*minusButton_)).offset(kFieldToButton);
        make.right().equalTo(ui::leftAnchor(*addButton_)).offset(-kFieldToButton);
    });
    ui::ConstraintMaker::makeConstraints(*minusButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.centerY().equalTo(*textField_);
        make.width().height().equalTo(kButtonSize);
    });
    ui::ConstraintMaker::makeConstraints(*addButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this);
        make.centerY().equalTo(*textField_);
        make.width().height().equalTo(kButtonSize);
    });
}

void PXMDigitalEditVW::setStep(const std::optional<std::string>& step) {
    if (step) step_ = *step;
}

bool PXMDigitalEditVW::isLongTapAdd() const { return repeater_->isLongTapAdd(); }

void PXMDigitalEditVW::updateDefault(const std::optional<std::string>& defaultValue,
                                     const std::optional<std::string>& step, uint64_t decimalPlace,
                                     const std::string& minValue, const std::string& maxValue) {
    // A missing default clears the old one, whereas a missing step keeps the old step.
    setDefaultValue(defaultValue);
    setStep(step);
    setDecimalPlaces(decimalPlace);
    setMinValue(minValue);
    setMaxValue(maxValue);
    core::Log::debug(kLogTag, "--------******** update default: " + defaultValue.value_or("(null)"));
}

void PXMDigitalEditVW::updateTextFiled(const std::string& text) {
    core::Log::debug(kLogTag, "--------******** update textfield: " + text);
    textField_->setText(text);
}

bool PXMDigitalEditVW::isLegalValue() const {
    const std::string& text = textField_->text();
    // Both bounds are themselves legal. The field's own text is tested, not the value last
    // reported, which may have been capped at the maximum.
    return PXMMarketUtil::isValidStepValue(text, step_) && compare(text, maxValue_) <= 0 &&
           compare(text, minValue_) >= 0;
}

std::string PXMDigitalEditVW::checkAndCorrectValue(const std::string& value) const {
    return valueCutToStep(value, step_);
}

std::string PXMDigitalEditVW::valueCutToStep(const std::string& value, const std::string& stepText) {
    const Decimal step = Decimal::fromString(stepText);
    // With a step of 0.1, 1.27 gives 12.7, which is cut to 12 and returns as 1.2; -1.27 gives
    // -12.7, is cut to -12 and returns as -1.2. The mode has to follow the sign for both to move
    // toward zero. The step is the divisor, so it must not be zero.
    const Decimal quotient = Decimal::fromString(value).divide(step);
    const auto towardZero = quotient.isNegative() ? Decimal::RoundingMode::Up : Decimal::RoundingMode::Down;
    return quotient.rounded(0, towardZero).multiply(step).toPlainString();
}

int PXMDigitalEditVW::compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
    return PXMMarketUtil::compare(str1, str2);
}

std::optional<std::string> PXMDigitalEditVW::stepped(bool isAdd) const {
    // An empty field steps from the default, so the first tap shows the default plus or minus one
    // step, not the default itself.
    const std::optional<std::string> base =
        textField_->text().empty() ? defaultValue_ : std::optional<std::string>(textField_->text());
    const auto type = isAdd ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract;
    const std::optional<std::string> result =
        decimalPlaces_ > 0
            ? calculateTwoPriceOperationWithType(type, base, step_, static_cast<int16_t>(decimalPlaces_))
            : calculateTwoPriceOperationWithType(type, base, step_);
    // The bound the step moves toward is never crossed; the other one sends
    // the value back to the default.
    if (isAdd ? compare(result, maxValue_) > 0 : compare(result, minValue_) < 0) return std::nullopt;
    // With bounds 1 and 5 and a step of 0.1, plus at 4.95 gives 5.05 and is dropped above. Plus at
    // 0.3 gives 0.4, still under the minimum, and minus at 7 gives 6.9, still over the maximum:
    // both return the default, or an empty text if there is none.
    if (isAdd ? compare(result, minValue_) < 0 : compare(result, maxValue_) > 0) return defaultValue_.value_or("");
    return result.value_or("");
}

void PXMDigitalEditVW::showAndTell(const std::string& value) {
    textField_->setText(value);
    if (valueChangeBlock_) valueChangeBlock_(textField_->text());
}

void PXMDigitalEditVW::p_onAddAction() {
    if (const auto value = stepped(true)) showAndTell(*value);
}

void PXMDigitalEditVW::p_onMinusAction() {
    if (const auto value = stepped(false)) showAndTell(*value);
}

void PXMDigitalEditVW::textFieldDidTextValueChanged() {
    // The field keeps what was typed; the owner hears no more than the maximum.
    std::string value = textField_->text();
    // With a maximum of 10, typing 15 leaves 15 in the field and reports 10. A value under the
    // minimum is reported as typed and is left to isLegalValue.
    if (compare(value, maxValue_) > 0) value = maxValue_;
    if (valueChangeBlock_) valueChangeBlock_(value);
}

bool PXMDigitalEditVW::shouldBeginEditing(ui::TextField& textField) {
    (void)textField;
    const std::string& text = textField_->text();
    // Only the exact text "0" is replaced; "0.0" stays. Without a default the field is emptied,
    // and the block is told so.
    if (text.empty() || text == "0") showAndTell(defaultValue_.value_or(""));
    return true;
}

bool PXMDigitalEditVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                     const std::string& replacement) {
    return PXMTextFieldCheckTool::isValidAboutInputText(textField, range, replacement,
                                                        static_cast<int64_t>(decimalPlaces_));
}

bool PXMDigitalEditVW::numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) {
    (void)keyBoard;
    // The keypad passes no text field, so the input's own is checked. The rule must stay the same
    // as in shouldChangeCharactersInRange, or a key refused on one path would pass on the other.
    return PXMTextFieldCheckTool::isValidAboutInputText(*textField_, range, string,
                                                        static_cast<int64_t>(decimalPlaces_));
}
