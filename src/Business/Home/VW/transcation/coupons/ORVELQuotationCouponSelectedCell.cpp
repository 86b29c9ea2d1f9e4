/*
 * Extends the base coupon row with a strip beneath it and fills both from one coupon's mark.
 * pxm_initUI lets the base go first, then fits the strip between the base's container_ and the
 * bottom of the content view. setModel writes into labels that pxm_initUI creates, so it must come
 * after it.
 */
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSelectedCell.h"

#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kORVELQuotationCouponSelectedCellInset = 15;
const char* kStripBackground = "F5F9FF";

}  // namespace

void ORVELQuotationCouponSelectedCell::pxm_initUI() {
    ORVELQuotationCouponCell::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& content = contentView();
    contentLabel_->setTextColor(theme.blueColor);
    couponsBackgroudView_ = std::make_shared<ui::View>();
    couponsBackgroudView_->setBackgroundColor(*ui::Color::fromHex(kStripBackground));
    content->addSubview(couponsBackgroudView_);
    // The strip completes the vertical chain: 4 points below container_, 26 high, 22 above the
    // bottom of the content view. tableViewRowHeight adds up the same three constants, so changing
    // one moves the layout and the row height together.
    ui::ConstraintMaker::makeConstraints(*couponsBackgroudView_, [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kORVELQuotationCouponSelectedCellInset);
        make.right().equalTo(*content).offset(-kORVELQuotationCouponSelectedCellInset);
        make.height().equalTo(kStripHeight);
        make.top().equalTo(ui::bottomAnchor(*container_)).offset(kStripTop);
        make.bottom().equalTo(*content).offset(-kStripBottom);
    });
    couponsTypeImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_trade_protection"));
    couponsBackgroudView_->addSubview(couponsTypeImageView_);
    ui::ConstraintMaker::makeConstraints(*couponsTypeImageView_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*couponsBackgroudView_);
        make.width().equalTo(100);
        make.height().equalTo(kStripHeight);
    });
    couponsLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), theme.blueColor,
                                                    ui::TextAlignment::left);
    couponsLabel_->setNumberOfLines(0);
    couponsBackgroudView_->addSubview(couponsLabel_);
    ui::ConstraintMaker::makeConstraints(*couponsLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*couponsTypeImageView_)).offset(10);
        make.centerY().equalTo(*couponsBackgroudView_);
        make.right().equalTo(*couponsBackgroudView_);
    });
}

void ORVELQuotationCouponSelectedCell::setModel(const std::shared_ptr<const PXMCouponsForTradeDTO>& model) {
    ORVELQuotationCouponCell::setModel(model);
    // A null model and a model without a mark both give an empty optional, so both labels are
    // cleared and keep no text of an earlier model. The two arms differ in type, which makes the
    // result a copy; the const reference keeps it alive to the end of the method.
    const auto& mark = model ? model->u_mark : std::nullopt;
    contentLabel_->setText(mark ? mark->markTitle : std::string());
    couponsLabel_->setText(mark ? mark->markContent : std::string());
}
