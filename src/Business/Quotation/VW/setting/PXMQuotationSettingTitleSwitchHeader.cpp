/*
 * Extends the plain title header with a scaled-down switch and keeps its state in on_. Flips by
 * the user arrive through the valueChanged target and go on to the block, while setOn updates the
 * flag and the switch without calling it.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingTitleSwitchHeader.h"

#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Switch.h"
#include "ui/layout/ConstraintMaker.h"

void PXMQuotationSettingTitleSwitchHeader::setupViews() {
    PXMQuotationSettingTitleHeader::setupViews();
    aSwitch_ = std::make_shared<ui::Switch>();
    aSwitch_->sizeToFit();
    // Taken after sizeToFit and before the transform, because the offset needs the unscaled width.
    const double unscaledWidth = aSwitch_->frame().width();
    aSwitch_->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
    aSwitch_->setOnTintColor(PXMThemeManager::sharedManager().mainColor);
    addSubview(aSwitch_);
    // Scaling shrinks the switch about its centre, so its visible edge lies
    // (1 - scale) / 2 of its width inside the edge the constraint places.
    const double rightOffset = (1 - kSwitchScale) / 2 * unscaledWidth - kSwitchRightInset;
    ui::ConstraintMaker::makeConstraints(*aSwitch_, [&](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*this);
        // For a switch 50 wide the offset is 0.2 * 50 - 28 = -18, which puts the visible edge 18 +
        // 10 = 28 inside the header.
        make.right().equalTo(*this).offset(rightOffset);
    });
    aSwitch_->addTarget(core::weakCallback(this,
                                           [](PXMQuotationSettingTitleSwitchHeader& self, ui::Control& sender) {
                                               self.p_onSwitchValueChanged(static_cast<ui::Switch&>(sender).isOn());
                                           }),
                        ui::ControlEvents::valueChanged);
}

void PXMQuotationSettingTitleSwitchHeader::p_onSwitchValueChanged(bool on) {
    // The switch has already moved by itself, so only the flag has to follow, and it does so
    // before the block can ask on().
    on_ = on;
    if (onSwitchValueChangeBlock_) onSwitchValueChangeBlock_(on);
}

void PXMQuotationSettingTitleSwitchHeader::setOn(bool on) {
    on_ = on;
    aSwitch_->setOn(on);
}
