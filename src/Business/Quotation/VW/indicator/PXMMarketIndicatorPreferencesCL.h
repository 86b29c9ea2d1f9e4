#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "ui/controls/TextFieldDelegate.h"

#include <memory>
#include <optional>
#include <string>

class KLineIndicators;
class KLineIndicatorsItems;
namespace ui {
class Label;
class Slider;
class TextField;
}  // namespace ui

// One whole-number parameter of an indicator: its name, a field and a slider
// between its bounds. Every slider move and every keystroke writes the
// working value (tmpValue) into the store's own record at once; the saved
// value changes only when the indicator is committed. The field refuses
// nothing: digits out of the bounds move the slider to the bound, anything
// else to the default; at the end of editing the field shows what counts.
class PXMMarketIndicatorPreferencesCL : public PXMBaseTVCL, public ui::TextFieldDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 100; }

    // The number a typed text stands for: the text within the bounds, the
    // bound it passes, or the default when it is not made of digits only
    // (an empty text counts as digits and reads as 0).
    static int64_t candidateValue(const std::string& text, int64_t min, int64_t max, int64_t defaultValue);
    // What the field shows once editing ends; none when it stays as typed.
    static std::optional<std::string> correctedText(const std::string& text, int64_t min, int64_t max,
                                                    int64_t defaultValue);

    const std::shared_ptr<KLineIndicators>& indicator() const { return indicator_; }
    void setIndicator(std::shared_ptr<KLineIndicators> indicator) { indicator_ = std::move(indicator); }
    KLineIndicatorsItems* item() const { return item_; }
    // Fills the row from the record, which stays the store's own.
    void setItem(KLineIndicatorsItems* item);
    // Writes the slider's value, truncated, as the working value.
    void save();

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::TextField>& textfield() const { return textfield_; }
    const std::shared_ptr<ui::Slider>& slider() const { return slider_; }
    const std::shared_ptr<ui::Label>& minL() const { return minL_; }
    const std::shared_ptr<ui::Label>& maxL() const { return maxL_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    // ui::View overrides: the card stands inset on the row's colour.
    void layoutSubviews() override;
    // ui::TextFieldDelegate overrides:
    void didEndEditing(ui::TextField& textField) override;

private:
    void p_onSliderValueChanged();
    void p_onTextFieldEditingChanged();

    std::shared_ptr<KLineIndicators> indicator_;
    KLineIndicatorsItems* item_ = nullptr;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::TextField> textfield_;
    std::shared_ptr<ui::Slider> slider_;
    std::shared_ptr<ui::Label> minL_;
    std::shared_ptr<ui::Label> maxL_;
};
