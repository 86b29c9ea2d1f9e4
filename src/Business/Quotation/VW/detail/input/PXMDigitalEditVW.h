#pragma once

#include "Business/Common/KeyBoard/PXMNumberKeyBoardDelegate.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMActionDisabledTextField;
class PXMStepRepeater;
namespace ui {
class Button;
}

// The general number input of the trading forms: minus, the value, plus. The
// value is typed on the app's keypad (each key through the shared key check)
// or stepped by `step`; holding a button repeats the step ten times a second.
// Bounds, step and value are decimal texts and never pass through binary
// floating point. Every step, typed change and fill-in at the start of
// editing is told to valueChangeBlock; the owner asks isLegalValue before it
// submits. The input shows no error of its own: a step that would cross the
// bound it moves toward is simply not taken.
class PXMDigitalEditVW : public ui::View, public ui::TextFieldDelegate, public PXMNumberKeyBoardDelegate {
    struct Key {};

public:
    using ValueChangeBlock = std::function<void(const std::string& value)>;

    static constexpr double kButtonSize = 30;
    static constexpr double kFieldHeight = 30;
    static constexpr double kFieldToButton = 5;

    static std::shared_ptr<PXMDigitalEditVW> create(const ui::Rect& frame = {});
    PXMDigitalEditVW(Key, const ui::Rect& frame);

    const std::string& minValue() const { return minValue_; }
    void setMinValue(std::string value) { minValue_ = std::move(value); }
    const std::string& maxValue() const { return maxValue_; }
    void setMaxValue(std::string value) { maxValue_ = std::move(value); }
    const std::string& step() const { return step_; }
    // No step keeps the one there is.
    void setStep(const std::optional<std::string>& step);
    uint64_t decimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(uint64_t places) { decimalPlaces_ = places; }
    const std::optional<std::string>& defaultValue() const { return defaultValue_; }
    void setDefaultValue(std::optional<std::string> value) { defaultValue_ = std::move(value); }
    void setValueChangeBlock(ValueChangeBlock block) { valueChangeBlock_ = std::move(block); }

    const std::shared_ptr<PXMActionDisabledTextField>& textField() const { return textField_; }
    const std::shared_ptr<ui::Button>& minusButton() const { return minusButton_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    bool isLongTapAdd() const;

    // The owner's settings; the text stays and the block is not told.
    void updateDefault(const std::optional<std::string>& defaultValue, const std::optional<std::string>& step,
                       uint64_t decimalPlace, const std::string& minValue, const std::string& maxValue);
    // Shows the value without telling the block.
    void updateTextFiled(const std::string& text);
    // On the step grid and within both bounds.
    bool isLegalValue() const;
    // The value cut down (toward zero) to a whole number of steps.
    std::string checkAndCorrectValue(const std::string& value) const;
    // value ÷ step, its whole part toward zero, times step, in shortest form.
    static std::string valueCutToStep(const std::string& value, const std::string& step);
    static int compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

    // ui::TextFieldDelegate overrides:
    bool shouldBeginEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

    // PXMNumberKeyBoardDelegate overrides:
    bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) override;

private:
    friend class PXMDigitalEditVWTestAccess;

    void setupViews();
    void p_onAddAction();
    void p_onMinusAction();
    void textFieldDidTextValueChanged();
    // base ± step at the input's scale, or nothing when it lies beyond the
    // bound it moves toward.
    std::optional<std::string> stepped(bool isAdd) const;
    void showAndTell(const std::string& value);

    std::string minValue_ = "0";
    std::string maxValue_ = "10000000";
    std::string step_ = "0.1";
    uint64_t decimalPlaces_ = 6;
    std::optional<std::string> defaultValue_;
    ValueChangeBlock valueChangeBlock_;
    std::shared_ptr<PXMActionDisabledTextField> textField_;
    std::shared_ptr<ui::Button> minusButton_;
    std::shared_ptr<ui::Button> addButton_;
    std::shared_ptr<PXMStepRepeater> repeater_;
};
