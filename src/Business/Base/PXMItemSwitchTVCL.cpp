#include "Business/Base/PXMItemSwitchTVCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/layout/ConstraintMaker.h"

void PXMItemSwitchTVCL::pxm_initUI() { setupView(); }

void PXMItemSwitchTVCL::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    textLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    textLabel()->setTextColor(theme.titleColor);

    aSwitch_ = std::make_shared<ui::Switch>();
    aSwitch_->sizeToFit();
    const double unscaledWidth = aSwitch_->frame().width();
    aSwitch_->setTransform(ui::AffineTransform::makeScale(kSwitchScale, kSwitchScale));
    aSwitch_->setOnTintColor(theme.mainColor);
    aSwitch_->setTag(kSwitchTag);
    // A switch shows no text of its own: journeys find it by this name
    // beside its row's title.
    aSwitch_->setIdentifier("itemSwitch");
    contentView()->addSubview(aSwitch_);
    // Scaling shrinks the switch about its centre, so its frame edge lies
    // (1 - scale) / 2 of its width inside the edge the constraint places.
    const double rightOffset = (1 - kSwitchScale) / 2 * unscaledWidth - kSwitchRightInset;
    ui::ConstraintMaker::makeConstraints(*aSwitch_, [this, rightOffset](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*contentView());
        make.right().equalTo(*contentView()).offset(rightOffset);
    });

    const std::weak_ptr<PXMItemSwitchTVCL> weakSelf =
        std::static_pointer_cast<PXMItemSwitchTVCL>(shared_from_this());
    aSwitch_->addTarget(
        [weakSelf](ui::Control& sender) {
            const auto self = weakSelf.lock();
            if (!self || !self->onSwitchValueChangeBlock_) return;
            self->onSwitchValueChangeBlock_(static_cast<ui::Switch&>(sender).isOn());
        },
        ui::ControlEvents::valueChanged);
}
