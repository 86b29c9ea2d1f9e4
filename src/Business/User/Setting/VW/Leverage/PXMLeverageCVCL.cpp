#include "Business/User/Setting/VW/Leverage/PXMLeverageCVCL.h"

#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Extension/NSString+Format.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

#include <utility>

PXMLeverageCVCL::PXMLeverageCVCL(const ui::Rect& frame)
    : ui::CollectionViewCell(frame),
      normalBackgroundColor_(ui::Color::fromRgbValue(0xDDDDDD)),
      normalTextColor_(ui::Color::fromRgbValue(0x999999)) {
    p_setupViews();
}

void PXMLeverageCVCL::p_setupViews() {
    bgView_ = std::make_shared<ui::View>();
    bgView_->layer()->setCornerRadius(backgroundCornerRadius_);
    bgView_->setClipsToBounds(true);
    contentView()->addSubview(bgView_);
    ui::ConstraintMaker::makeConstraints(*bgView_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*contentView());
    });
    titleL_ = std::make_shared<ui::Label>();
    titleL_->setFont(ui::Font::system(kTitleFontSize, ui::FontWeight::medium));
    titleL_->setTextAlignment(ui::TextAlignment::center);
    bgView_->addSubview(titleL_);
    ui::ConstraintMaker::makeConstraints(*titleL_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*bgView_);
    });
    applyColors();
}

void PXMLeverageCVCL::setModel(std::shared_ptr<const PXMLeverageDTO> model) {
    model_ = std::move(model);
    titleL_->setText(model_ ? stringWithFormat("1: %@", {model_->proportion.value_or("")}) : std::string());
    applyColors();
}

void PXMLeverageCVCL::setNormalBackgroundColor(const ui::Color& color) {
    normalBackgroundColor_ = color;
    applyColors();
}

void PXMLeverageCVCL::setNormalTextColor(const ui::Color& color) {
    normalTextColor_ = color;
    applyColors();
}

void PXMLeverageCVCL::setBackgroundCornerRadius(double radius) {
    backgroundCornerRadius_ = radius;
    bgView_->layer()->setCornerRadius(radius);
}

void PXMLeverageCVCL::applyColors() {
    const bool current = model_ && model_->current;
    bgView_->setBackgroundColor(current ? PXMThemeManager::sharedManager().mainColor : normalBackgroundColor_);
    titleL_->setTextColor(current ? ui::Color::white() : normalTextColor_);
}
