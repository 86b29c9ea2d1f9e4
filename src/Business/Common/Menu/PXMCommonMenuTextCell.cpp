#include "Business/Common/Menu/PXMCommonMenuTextCell.h"

#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kMenuTextTitleFontSize = 12;

}  // namespace

void PXMCommonMenuTextCell::pxm_initUI() {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kMenuTextTitleFontSize));
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().lightTitleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    contentView()->addSubview(titleLabel_);
}

void PXMCommonMenuTextCell::pxm_layoutUI() {
    setSelectionStyle(ui::TableViewCellSelectionStyle::standard);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.edges().equalTo(*contentView());
    });
}

void PXMCommonMenuTextCell::setSelected(bool selected, bool animated) {
    PXMBaseTVCL::setSelected(selected, animated);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // The label exists once the cell is built; the platform may select before.
    if (titleLabel_) titleLabel_->setTextColor(selected ? theme.titleColor : theme.lightTitleColor);
}

void PXMCommonMenuTextCell::setModel(std::shared_ptr<PXMCommonMenuDataModel> model) {
    model_ = std::move(model);
    titleLabel_->setText(model_->title);
}
