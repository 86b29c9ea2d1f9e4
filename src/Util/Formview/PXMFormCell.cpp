#include "Util/Formview/PXMFormCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/ConstraintMaker.h"

void PXMFormCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    contentView()->setBackgroundColor(ui::Color::clear());
    textLabel_ = PXMLabel::labelWithInset({kVerticalMargin, kHorizontalMargin, kVerticalMargin, kHorizontalMargin}, "",
                                          PXMThemeManager::sharedManager().titleColor, ui::Font::system(kFontSize),
                                          ui::TextAlignment::center);
    textLabel_->setNumberOfLines(0);
    contentView()->addSubview(textLabel_);
    ui::ConstraintMaker::makeConstraints(*textLabel_, [&](ui::ConstraintMaker& make) {
        make.edges().equalTo(*contentView());
    });
}

void PXMFormCell::setText(std::string text) {
    text_ = std::move(text);
    textLabel_->setText(text_);
}
