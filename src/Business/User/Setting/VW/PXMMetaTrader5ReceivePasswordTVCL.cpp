#include "Business/User/Setting/VW/PXMMetaTrader5ReceivePasswordTVCL.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kReceiveRowInset = 15;
constexpr double kReceiveRowFont = 14;
constexpr double kReceiveButtonWidth = 84;
constexpr double kReceiveButtonHeight = 32;
constexpr double kReceiveButtonRadius = 4;

}  // namespace

void PXMMetaTrader5ReceivePasswordTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double labelWidth = zt_shorterSide() - (kReceiveRowInset + kReceiveRowInset + kReceiveButtonWidth +
                                                  kReceiveRowInset);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kReceiveRowFont));
    titleLabel_->setTextColor(theme.titleColor);
    contentView()->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this, labelWidth](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*contentView()).offset(kReceiveRowInset);
        make.width().equalTo(labelWidth);
    });
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(ui::Font::system(kReceiveRowFont));
    subtitleLabel_->setTextColor(theme.subtitleColor);
    contentView()->addSubview(subtitleLabel_);
    ui::ConstraintMaker::makeConstraints(*subtitleLabel_, [this, labelWidth](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kReceiveRowInset);
        make.bottom().equalTo(*contentView()).offset(-kReceiveRowInset);
        make.width().equalTo(labelWidth);
    });
    getButton_ = std::make_shared<ui::Button>();
    getButton_->setTitle(BundleEx::localized("Btn_Send"), ui::ControlState::normal);
    getButton_->titleLabel()->setFont(ui::Font::system(kReceiveRowFont, ui::FontWeight::semibold));
    getButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    getButton_->setBackgroundColor(theme.mainColor);
    getButton_->layer()->setCornerRadius(kReceiveButtonRadius);
    contentView()->addSubview(getButton_);
    handleButtonSingleTapEvent(*getButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMetaTrader5ReceivePasswordTVCL& self, ui::Button&) {
                                   if (self.onGetBlock_) self.onGetBlock_();
                               }));
    ui::ConstraintMaker::makeConstraints(*getButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*contentView()).offset(-kReceiveRowInset);
        make.centerY().equalTo(*contentView());
        make.width().equalTo(kReceiveButtonWidth);
        make.height().equalTo(kReceiveButtonHeight);
    });
}
