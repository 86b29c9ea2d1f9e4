#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/graphics/Color.h"

#include <functional>

namespace ui {
class Label;
class Switch;
}  // namespace ui

// The price-flash card of the quotation settings: a sample symbol over a
// band that fades into the light tint of a rise colour, as a flashing row
// does, and a small switch. The band shows only while the switch is on; a
// flip by the user shows or hides it at once and is reported through the
// block.
class PXMQuotationSettingPriceShiningCell : public PXMBaseCVCL {
public:
    using SwitchBlock = std::function<void(bool on)>;
    static constexpr double kSwitchScale = 0.6;
    static constexpr double kSwitchRightInset = 13;

    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void pxm_initUI() override;
    bool on() const { return on_; }
    void setOn(bool on);
    const ui::Color& increaseColor() const { return increaseColor_; }
    // Redraws the band towards this colour's tint.
    void setIncreaseColor(const ui::Color& color);
    void setOnSwitchValueChangeBlock(SwitchBlock block) { onSwitchValueChangeBlock_ = std::move(block); }

    const std::shared_ptr<ui::View>& gradientLayer() const { return gradientLayer_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Switch>& aSwitch() const { return aSwitch_; }

private:
    void addGradient();
    void p_onSwitchValueChanged(bool on);

    bool on_ = false;
    std::shared_ptr<ui::Switch> aSwitch_;
    std::shared_ptr<ui::View> gradientLayer_;
    ui::Color increaseColor_;
    std::shared_ptr<ui::Label> titleLabel_;
    SwitchBlock onSwitchValueChangeBlock_;
};
