#include "Business/User/Setting/VW/PXMLeverageAdjustTVCL.h"

#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Extension/NSString+Format.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kLeverageRowTextLeft = 15;
constexpr double kLeverageRowTextFont = 14;
constexpr double kLeverageRowTickSize = 16;
constexpr double kLeverageRowTickRight = 13.5;

}  // namespace

void PXMLeverageAdjustTVCL::pxm_initUI() {
    textL_ = std::make_shared<ui::Label>();
    textL_->setFont(ui::Font::system(kLeverageRowTextFont, ui::FontWeight::medium));
    textL_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    contentView()->addSubview(textL_);
    ui::ConstraintMaker::makeConstraints(*textL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kLeverageRowTextLeft);
        make.centerY().equalTo(*contentView());
    });
    selectImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_leverage_selected"));
    selectImageV_->setHidden(true);
    contentView()->addSubview(selectImageV_);
    ui::ConstraintMaker::makeConstraints(*selectImageV_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*contentView()).offset(-kLeverageRowTickRight);
        make.centerY().equalTo(*contentView());
        make.width().height().equalTo(kLeverageRowTickSize);
    });
}

void PXMLeverageAdjustTVCL::setModel(std::shared_ptr<const PXMLeverageDTO> model) {
    model_ = std::move(model);
    textL_->setText(model_ ? stringWithFormat("1: %@", {model_->proportion.value_or("")}) : std::string());
    selectImageV_->setHidden(!model_ || !model_->current);
}
