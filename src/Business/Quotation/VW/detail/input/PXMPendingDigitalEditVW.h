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
class Label;
}  // namespace ui

// The price input of a pending order. A pending price may not lie near the
// market: it must be at or below latestPrice − rangeLevel (minValue) or at or
// above latestPrice + rangeLevel (maxValue). The owner moves latestPrice with
// every quote; the limits and the range text under the title follow at once,
// the typed price never moves. Plus and minus step by `step` and jump to the
// nearest limit from inside the band; held, they repeat ten times a second.
// Every change is told to valueChangeBlock; the owner asks isLegalValue.
class PXMPendingDigitalEditVW : public ui::View, public ui::TextFieldDelegate, public PXMNumberKeyBoardDelegate {
    struct Key {};

public:
    using ValueChangeBlock = std::function<void(const std::string& value)>;

    static constexpr double kButtonSize = 22;
    static constexpr double kFieldHeight = 25;

    static std::shared_ptr<PXMPendingDigitalEditVW> create(const ui::Rect& frame = {});
    PXMPendingDigitalEditVW(Key, const ui::Rect& frame);

    const std::optional<std::string>& latestPrice() const { return latestPrice_; }
    void setLatestPrice(const std::optional<std::string>& price);
    const std::optional<std::string>& rangeLevel() const { return rangeLevel_; }
    void setRangeLevel(const std::optional<std::string>& level);
    const std::string& minValue() const { return minValue_; }
    const std::string& maxValue() const { return maxValue_; }
    const std::string& step() const { return step_; }
    // No step keeps the one there is.
    void setStep(const std::optional<std::string>& step);
    uint64_t decimalPlaces() const { return decimalPlaces_; }
    void setDecimalPlaces(uint64_t places) { decimalPlaces_ = places; }
    void setValueChangeBlock(ValueChangeBlock block) { valueChangeBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<PXMActionDisabledTextField>& textField() const { return textField_; }
    const std::shared_ptr<ui::Button>& minusButton() const { return minusButton_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    bool isLongTapAdd() const;

    // The owner's settings; the text stays.
    void updateLatest(const std::optional<std::string>& latest, const std::optional<std::string>& step,
                      const std::optional<std::string>& rangeLevel, uint64_t decimalPlaces);
    // On the step grid and outside the band around the market.
    bool isLegalValue() const;
    // At or beyond one of the limits; every price while there is no market price.
    bool checkIsInLegalRange(const std::string& price) const;
    std::string checkAndCorrectValue(const std::string& value) const;
    static int compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2);

    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

    // PXMNumberKeyBoardDelegate overrides:
    bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) override;

private:
    void setupViews();
    void p_recalcuteMinAndMax();
    void p_onAddAction();
    void p_onMinusAction();
    void step(bool isAdd);
    void textFieldDidTextValueChanged();

    std::optional<std::string> latestPrice_;
    std::optional<std::string> rangeLevel_;
    std::string minValue_ = "0";
    std::string maxValue_ = "10000000";
    std::string step_ = "0.1";
    uint64_t decimalPlaces_ = 0;
    ValueChangeBlock valueChangeBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
    std::shared_ptr<PXMActionDisabledTextField> textField_;
    std::shared_ptr<ui::Button> minusButton_;
    std::shared_ptr<ui::Button> addButton_;
    std::shared_ptr<PXMStepRepeater> repeater_;
};
