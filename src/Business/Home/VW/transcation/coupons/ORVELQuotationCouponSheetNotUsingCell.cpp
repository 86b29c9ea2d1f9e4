/*
 * Builds the framed card that both kinds of choice share and switches its selected look on and
 * off. pxm_initUI creates the views in their unselected state, matching selectFlag_'s initial
 * false; setSelectFlag changes those views and therefore needs pxm_initUI to have run. The
 * subclass reuses container_ and titleLabel_ for its own content.
 */
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetNotUsingCell.h"

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

void ORVELQuotationCouponSheetNotUsingCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    content->setBackgroundColor(*ui::Color::fromHex(ORVELQuotationCouponSheetView::kBackgroundHex));
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(5);
    // The border is there from the start but has the card's own colour, so it can't be seen.
    // Selecting the card only recolours it, and no size or constraint changes.
    container_->layer()->setBorderWidth(1);
    container_->layer()->setBorderColor(theme.backgroundColor);
    content->addSubview(container_);
    ui::ConstraintMaker::makeConstraints(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(20);
        make.right().equalTo(*content).offset(-20);
        make.top().bottom().equalTo(*content);
    });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Not_Using"),
                                                  ui::Font::system(16, ui::FontWeight::medium), theme.titleColor,
                                                  ui::TextAlignment::left);
    container_->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(15);
        make.centerY().equalTo(*container_);
    });
    // The image name comes from a virtual method and is read once, here, so a subclass's override
    // takes effect when the card is built and not on later selections.
    selectedImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(selectedImageName()));
    selectedImageView_->setHidden(true);
    container_->addSubview(selectedImageView_);
    ui::ConstraintMaker::makeConstraints(*selectedImageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(22);
        make.right().bottom().equalTo(*container_);
    });
}

// Sets both marks of the choice for true as well as for false, so a reused card that was selected
// before loses its frame and its check mark.
void ORVELQuotationCouponSheetNotUsingCell::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    const auto& theme = PXMThemeManager::sharedManager();
    container_->layer()->setBorderColor(selectFlag ? theme.blueColor : theme.backgroundColor);
    selectedImageView_->setHidden(!selectFlag);
}
