/*
 * Places a title above a picture and hands the card's frame and check mark to the shared card kit.
 * pxm_initUI builds the views without content, and then setTitle fills them and setSelectedFlag
 * switches the chosen look; both need the views to exist.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingStyleCell.h"

#include "Business/Quotation/VW/setting/PXMQuotationSettingCardKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

ui::Size PXMQuotationSettingStyleCell::collectionViewCellItemSize() {
    // Two cards with a gap of 10 and margins of 30 fill the shorter side, so 375 gives 167.5 each.
    return {(zt_shorterSide() - 30 - 10) / 2, 110};
}

void PXMQuotationSettingStyleCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    ui::View& content = *contentView();
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12, ui::FontWeight::medium),
                                                  PXMThemeManager::sharedManager().titleColor,
                                                  ui::TextAlignment::left);
    styleImageView_ = std::make_shared<ui::ImageView>();
    // Keeps the picture's proportions, since the constraints below fix its area whatever the
    // image's size.
    styleImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    content.addSubview(titleLabel_);
    content.addSubview(styleImageView_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(9);
        make.top().equalTo(content).offset(8);
        // The fixed height keeps the picture in place even while the title is empty.
        make.height().equalTo(16);
    });
    ui::ConstraintMaker::makeConstraints(*styleImageView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(7);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(2);
        // Centring together with the left offset of 7 also leaves 7 at the right. A card of 167.5
        // by 110 gives the picture 153.5 by 110 - 8 - 16 - 2 - 7 = 77.
        make.centerX().equalTo(content);
        make.bottom().equalTo(content).offset(-7);
    });
    selectedImageView_ = setUpSettingCard(content);
}

void PXMQuotationSettingStyleCell::setTitle(const std::string& title, const ui::ImagePtr& styleImage) {
    titleLabel_->setText(title);
    styleImageView_->setImage(styleImage);
}

void PXMQuotationSettingStyleCell::setSelectedFlag(bool selected) {
    selectedFlag_ = selected;
    applySettingCardSelection(*contentView(), *selectedImageView_, selected);
}
