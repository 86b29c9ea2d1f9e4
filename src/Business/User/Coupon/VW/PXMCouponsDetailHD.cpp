/*
 * Draws one coupon as a picture with its name, amount and expiry text on top, and keeps the expiry
 * text current. The factory stores the record, builds the views and then starts the countdown, in
 * that order, because the views read the record and the first tick writes to descLabel_ at once.
 * After that, ticks change the expiry text alone; the picture, name, amount and colours stay as
 * they were built.
 */
#include "Business/User/Coupon/VW/PXMCouponsDetailHD.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr ui::Size kDetailCouponImageSize{206, 148};
constexpr double kDetailCouponNameTop = 27;
constexpr double kDetailCouponNameHeight = 19;
constexpr double kDetailCouponInset = 15;
constexpr double kDetailCouponAmountGap = 12;
constexpr double kDetailCouponAmountHeight = 35;
constexpr double kDetailCouponDescGap = 27;
constexpr uint32_t kDetailCouponNameRgb = 0x581B04;

}  // namespace

std::shared_ptr<PXMCouponsDetailHD> PXMCouponsDetailHD::initWithModel(std::shared_ptr<PXMCouponsDTO> model) {
    // The countdown takes its owner from weak_from_this, which is empty until a shared_ptr owns
    // the object, so the setup runs here and not in a constructor.
    auto header = std::make_shared<PXMCouponsDetailHD>();
    header->model_ = std::move(model);
    header->setupViews();
    header->handleTime();
    return header;
}

void PXMCouponsDetailHD::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // One flag picks the picture and the three text colours, so they agree with each other; a
    // header without a record gets the disabled look and empty texts.
    const bool enabled = model_ && model_->u_isEnabled();
    setFrame({0, 0, zt_shorterSide(), kHeight});
    couponImageView_ = std::make_shared<ui::ImageView>(
        ui::Image::named(enabled ? "icon_coupons_detail_bg_normal" : "icon_coupons_detail_bg_disabled"));
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setText(model_ ? model_->name : "");
    nameLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    nameLabel_->setTextColor(enabled ? ui::Color::fromRgbValue(kDetailCouponNameRgb) : theme.lightTitleColor);
    nameLabel_->setTextAlignment(ui::TextAlignment::center);
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setTextAlignment(ui::TextAlignment::center);
    amountLabel_->setAdjustsFontSizeToFitWidth(true);
    // Shares the list row's amount formatting, with 30 point digits and an 18 point currency in
    // place of the row's 28 and 15.
    amountLabel_->setAttributedText(PXMCouponsTVCL::amountText(
        model_ ? model_->rewardMoney : "", CommonKit::numberFontWithFontName("Roboto-Medium", 30),
        CommonKit::numberFontWithFontName("Roboto-Medium", 18), enabled ? theme.mainColor : theme.lightTitleColor));
    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setFont(ui::Font::system(13));
    descLabel_->setTextColor(enabled ? ui::Color::white() : theme.lightTitleColor);
    descLabel_->setTextAlignment(ui::TextAlignment::center);
    descLabel_->setNumberOfLines(2);

    pxm_addChildView(*this, couponImageView_);
    pxm_createMasonries(*couponImageView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        // Places the picture against the header's lower edge: 174 - 148 = 26 points stay free
        // above it.
        make.top().equalTo(*this).offset(kHeight - kDetailCouponImageSize.height);
        make.width().equalTo(kDetailCouponImageSize.width);
        make.height().equalTo(kDetailCouponImageSize.height);
    });
    pxm_addChildView(*couponImageView_, nameLabel_);
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*couponImageView_).offset(kDetailCouponNameTop);
        make.height().equalTo(kDetailCouponNameHeight);
        make.centerX().equalTo(*couponImageView_);
        // Together with the centring this keeps a long name at least 15 points from both edges, so
        // it can be at most 206 - 30 = 176 wide, while a short name keeps its own width.
        make.left().greaterThanOrEqualTo(*couponImageView_).offset(kDetailCouponInset);
    });
    pxm_addChildView(*couponImageView_, amountLabel_);
    pxm_createMasonries(*amountLabel_, [this](ui::ConstraintMaker& make) {
        // A fixed left edge plus the shared centre gives exactly 176 points of width, and a longer
        // amount shrinks its font to fit.
        make.left().equalTo(*couponImageView_).offset(kDetailCouponInset);
        make.centerX().equalTo(*couponImageView_);
        make.height().equalTo(kDetailCouponAmountHeight);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kDetailCouponAmountGap);
    });
    pxm_addChildView(*couponImageView_, descLabel_);
    pxm_createMasonries(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.left().centerX().equalTo(*amountLabel_);
        // The parts above end at 27 + 19 + 12 + 35 + 27 = 120 of the picture's 148 points, which
        // leaves 28 for the expiry text.
        make.top().equalTo(ui::bottomAnchor(*amountLabel_)).offset(kDetailCouponDescGap);
    });
}

std::string PXMCouponsDetailHD::textForExpire() const {
    return PXMCouponsCountdown::textForExpire(model_.get(), static_cast<double>(core::RunLoop::main().clock().wallMs()),
                                              false);
}

void PXMCouponsDetailHD::handleTime() {
    // The record decides whether a timer is needed, the weak owner ends it with the header, and
    // the tick reads the clock afresh each time instead of counting down a stored number, so a
    // late tick causes no drift.
    countdown_.show(model_.get(), weak_from_this(), core::weakCallback(this, [](PXMCouponsDetailHD& header) {
                        header.descLabel_->setText(header.textForExpire());
                    }));
}
