#pragma once

#include "Business/Common/KeyBoard/PXMNumberKeyBoardDelegate.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class TextField;
}  // namespace ui

// A lots input with quick values: minus, the lots, plus on the first line and
// up to four quick-value buttons under them. The lots are typed on the app's
// keypad (each key through the shared key check), stepped by `step` one press
// at a time, or picked from the quick values; every accepted change is told
// to valueChangeBlock as a decimal text, never a default or options set by
// the owner. Only steps look at the bounds: a step that would leave them is
// not taken; a typed value is the owner's to validate.
class PXMLotsEditVW : public ui::View, public ui::TextFieldDelegate, public PXMNumberKeyBoardDelegate {
    struct Key {};

public:
    using ValueChangeBlock = std::function<void(const std::string& value)>;

    static constexpr int kQuickValueCount = 4;
    static constexpr long kQuickValueTagBase = 1000;
    // The smallest lots a step may reach until the owner sets its own.
    static constexpr const char* kDefaultMinValue = "0.01";

    static std::shared_ptr<PXMLotsEditVW> create(const ui::Rect& frame = {});
    PXMLotsEditVW(Key, const ui::Rect& frame);

    const std::string& minValue() const { return minValue_; }
    void setMinValue(std::string value) { minValue_ = std::move(value); }
    const std::string& maxValue() const { return maxValue_; }
    void setMaxValue(std::string value) { maxValue_ = std::move(value); }
    const std::string& step() const { return step_; }
    void setStep(std::string step) { step_ = std::move(step); }
    int64_t decimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(int64_t places) { decimalPlaces_ = places; }
    const std::optional<std::string>& defaultValue() const { return defaultValue_; }
    // Shows the value without telling the block.
    void setDefaultValue(const std::optional<std::string>& value);
    const std::vector<std::string>& optionsArray() const { return optionsArray_; }
    // Titles the quick-value buttons in order; buttons past the last option go blank.
    void setOptionsArray(const std::vector<std::string>& options);
    void setValueChangeBlock(ValueChangeBlock block) { valueChangeBlock_ = std::move(block); }

    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
    const std::shared_ptr<ui::Button>& minusButton() const { return minusButton_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    const std::array<std::shared_ptr<ui::Button>, kQuickValueCount>& valuesBtnArray() const { return valuesBtnArray_; }

    void layoutSubviews() override;
    // Its width, and the height of the two lines.
    ui::Size sizeThatFits(ui::Size size) const override;

    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

    // PXMNumberKeyBoardDelegate overrides:
    bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) override;

private:
    void setupViews();
    void p_onAddAction();
    void p_onMinusAction();
    void p_onValueButtonAction(const ui::Button& button);
    void textFieldDidTextValueChanged();
    // The field's lots moved by one step, or nothing when the result is no number.
    std::optional<std::string> stepped(bool isAdd) const;
    void showAndTell(const std::string& value);

    std::string minValue_ = kDefaultMinValue;
    std::string maxValue_ = "10";
    std::string step_ = "0.1";
    int64_t decimalPlaces_ = 2;
    std::optional<std::string> defaultValue_;
    std::vector<std::string> optionsArray_;
    ValueChangeBlock valueChangeBlock_;
    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Button> minusButton_;
    std::shared_ptr<ui::Button> addButton_;
    std::array<std::shared_ptr<ui::Button>, kQuickValueCount> valuesBtnArray_;
};
