/*
 * Builds the coupon row's views and lays them out in a fixed-height line inside the cell's content
 * view. The layout runs in two steps: pxm_initUI creates the line and its contents, then hands
 * over to the virtual orvel_bottomLayout, which decides what meets the bottom of the cell. The
 * texts are set here from localized strings and do not depend on the stored model.
 */
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponCell.h"

#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kORVELQuotationCouponCellInset = 15;

}  // namespace

void ORVELQuotationCouponCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    container_ = std::make_shared<ui::View>();
    content->addSubview(container_);
    // The bottom is left open on purpose: pinning it here as well would conflict with a subclass
    // that places more content below the line.
    ui::ConstraintMaker::makeConstraints(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*content);
        make.height().equalTo(kLineHeight);
    });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Me_Coupons"), ui::Font::system(14),
                                                  theme.subtitleColor, ui::TextAlignment::left);
    container_->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kORVELQuotationCouponCellInset);
        make.centerY().equalTo(*container_);
    });
    rightArrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_arrow_gray"));
    container_->addSubview(rightArrowImageView_);
    ui::ConstraintMaker::makeConstraints(*rightArrowImageView_, [this](ui::ConstraintMaker& make) {
        make.width().equalTo(6);
        make.height().equalTo(10);
        make.right().equalTo(*container_).offset(-kORVELQuotationCouponCellInset);
        make.centerY().equalTo(*container_);
    });
    contentLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Not_Using"),
                                                    ui::Font::system(14, ui::FontWeight::medium),
                                                    theme.lightTitleColor, ui::TextAlignment::right);
    container_->addSubview(contentLabel_);
    ui::ConstraintMaker::makeConstraints(*contentLabel_, [this](ui::ConstraintMaker& make) {
        // Measured from the arrow, so the text moves with it: 15 inset + 6 arrow + 6 gap end it 27
        // points from the line's right edge.
        make.right().equalTo(ui::leftAnchor(*rightArrowImageView_)).offset(-6);
        make.centerY().equalTo(*container_);
    });
    // Runs last so that an override finds container_ and the other views already created.
    orvel_bottomLayout();
}

void ORVELQuotationCouponCell::orvel_bottomLayout() {
    const auto& content = contentView();
    ui::ConstraintMaker::makeConstraints(*container_, [&content](ui::ConstraintMaker& make) {
        make.bottom().equalTo(*content);
    });
}
