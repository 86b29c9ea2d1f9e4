/*
 * Draws a bordered card with a gradient band behind a sample symbol and a scaled-down switch. The
 * band takes its end colour from increaseColor_, which starts as the theme's and can be replaced
 * later at the cost of a redraw. A flip by the user passes through setOn, which keeps the flag,
 * the switch and the band in step, and then reaches the block. pxm_initUI must run before setOn or
 * setIncreaseColor, as both use the views it creates.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingPriceShiningCell.h"

#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBandX = 13;
constexpr double kBandY = 10;
// Keeps the right part of the card free of the band, where the switch sits.
constexpr double kBandRightSpace = 95;
constexpr double kBandHeight = 36;
constexpr const char* kSampleSymbol = "AUDUSD";

}  // namespace

ui::Size PXMQuotationSettingPriceShiningCell::collectionViewCellItemSize() { return {zt_shorterSide() - 30, 56}; }

void PXMQuotationSettingPriceShiningCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Set before addGradient below, which reads this field.
    increaseColor_ = theme.increasePriceColor;
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    content.layer()->setCornerRadius(5);
    content.layer()->setBorderWidth(theme.separatorHeight);
    content.layer()->setBorderColor(rowHexColor("B2B7CA"));

    const double width = collectionViewCellItemSize().width;
    // On a shorter side of 375 the card is 345 wide and the band 345 - 13 - 95 = 237. Its 36
    // points of height leave 10 above and below in the card's 56.
    gradientLayer_ = std::make_shared<ui::View>(ui::Rect{kBandX, kBandY, width - kBandX - kBandRightSpace, kBandHeight});
    addGradient();
    // Added before the label, so the symbol is drawn over the band.
    content.addSubview(gradientLayer_);

    titleLabel_ = createACustomStyleLabelWithText(kSampleSymbol, ui::Font::system(13, ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::left);
    content.addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(23);
        make.centerY().equalTo(content);
    });

    aSwitch_ = std::make_shared<ui::Switch>();
    aSwitch_->sizeToFit();
    // Read before the transform is set, because the offset below is worked out from the full
    // width.
    const double unscaledWidth = aSwitch_->frame().width();
    aSwitch_->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
    aSwitch_->setOnTintColor(theme.mainColor);
    content.addSubview(aSwitch_);
    // Scaling about the centre pulls each visible edge in by (1 - 0.6) / 2 = 0.2 of the width. For
    // a width of 50 the offset is 10 - 13 = -3, and the visible edge ends up 3 + 10 = 13 inside
    // the card.
    const double rightOffset = (1 - kSwitchScale) / 2 * unscaledWidth - kSwitchRightInset;
    ui::ConstraintMaker::makeConstraints(*aSwitch_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(content);
        make.right().equalTo(content).offset(rightOffset);
    });
    aSwitch_->addTarget(core::weakCallback(this,
                                           [](PXMQuotationSettingPriceShiningCell& self, ui::Control& sender) {
                                               self.p_onSwitchValueChanged(static_cast<ui::Switch&>(sender).isOn());
                                           }),
                        ui::ControlEvents::valueChanged);
}

void PXMQuotationSettingPriceShiningCell::addGradient() {
    createViewGradientLayerWithFrame(*gradientLayer_, gradientLayer_->bounds(), PXMGradientStyle::leftToRight,
                                     PXMThemeManager::sharedManager().backgroundColor,
                                     gradientColorWithColor(increaseColor_));
}

// The colour is stored first because addGradient reads it. Every sublayer of the band is removed,
// so that gradients don't pile up; anything else attached to that layer would go too.
void PXMQuotationSettingPriceShiningCell::setIncreaseColor(const ui::Color& color) {
    increaseColor_ = color;
    // Copied: removing changes the list.
    const auto sublayers = gradientLayer_->layer()->sublayers();
    for (const auto& sublayer : sublayers) sublayer->removeFromSuperlayer();
    addGradient();
}

void PXMQuotationSettingPriceShiningCell::setOn(bool on) {
    on_ = on;
    aSwitch_->setOn(on);
    gradientLayer_->setHidden(!on);
}

void PXMQuotationSettingPriceShiningCell::p_onSwitchValueChanged(bool on) {
    // The state is updated before the block runs, so a block that asks on() gets the new value.
    setOn(on);
    if (onSwitchValueChangeBlock_) onSwitchValueChangeBlock_(on);
}
