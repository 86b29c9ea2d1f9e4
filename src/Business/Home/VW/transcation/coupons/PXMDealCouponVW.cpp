/*
 * Shows the chosen coupon inline and lets a tap change it through a sheet. The state is
 * selectCoupon_: the constructor sets it, the sheet's block or a caller replaces it through
 * setSelectCoupon, and showCoupon carries it into the labels and hides or shows the badge and
 * strip. showCoupon then requests a layout, because layoutSubviews places the badge by the
 * measured width of its text. The sheet is created on first use and kept, so it retains its own
 * state between showings.
 */
#include "Business/Home/VW/transcation/coupons/PXMDealCouponVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponST.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr ui::Size kDealCouponArrow{6, 10};
constexpr double kDealCouponBadgeGap = 8;
constexpr double kDealCouponBadgeHeight = 20;
constexpr ui::Size kDealCouponProtectionImage{78, 17};
constexpr double kDealCouponProtectionLeft = 10;
constexpr double kDealCouponProtectionGap = 24;
constexpr const char* kDealCouponStripHex = "ECF0FA";

}  // namespace

std::shared_ptr<PXMDealCouponVW> PXMDealCouponVW::viewWithCoupons(std::vector<Coupon> coupons) {
    // setupViews is a separate step because it calls shared_from_this, which needs the owning
    // shared_ptr that make_shared has just returned.
    auto block = std::make_shared<PXMDealCouponVW>(Key{}, std::move(coupons));
    block->setupViews();
    return block;
}

// The first coupon is read from the member, as the parameter has been moved from by then. This
// relies on coupons_ being declared before selectCoupon_, since members are initialised in order
// of declaration. An empty list starts with no coupon.
PXMDealCouponVW::PXMDealCouponVW(Key, std::vector<Coupon> coupons)
    : coupons_(std::move(coupons)), selectCoupon_(coupons_.empty() ? nullptr : coupons_.front()) {}

void PXMDealCouponVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Me_Coupons"));
    titleLabel_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_coupons_transcation_arrow"));
    couponImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_coupons_transcation_bg"));
    couponAmountLabel_ = PXMLabel::labelWithInset({0, 5, 0, 5}, "", ui::Color::white(),
                                                  ui::Font::system(12, ui::FontWeight::semibold),
                                                  ui::TextAlignment::center);
    protectionContainer_ = std::make_shared<ui::View>();
    protectionContainer_->setBackgroundColor(*ui::Color::fromHex(kDealCouponStripHex));
    protectionContainer_->layer()->setCornerRadius(3);
    protectionImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_coupons_transcation_protection"));
    protectionLabel_ = std::make_shared<ui::Label>();
    protectionLabel_->setFont(ui::Font::system(12));
    protectionLabel_->setTextColor(theme.titleColor);
    // The order matters: the badge image and the amount label get the same frame, so the label is
    // added after the image to lie on top of it.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, arrowImageView_, couponImageView_, couponAmountLabel_, protectionContainer_}) {
        addSubview(view);
    }
    protectionContainer_->addSubview(protectionImageView_);
    protectionContainer_->addSubview(protectionLabel_);
    addAction(shared_from_this(), core::weakCallback(this, [](PXMDealCouponVW& self, ui::GestureRecognizer&) {
                  self.selectCouponSheet()->showSheetViewStyleOnParentController(CommonKit::currentViewController());
              }));
    showCoupon();
}

// The block owns the sheet and the sheet holds the callback, so the callback goes through
// core::weakCallback instead of owning this view, which would tie the two in a cycle.
const std::shared_ptr<PXMDealSelectCouponST>& PXMDealCouponVW::selectCouponSheet() {
    if (!selectCouponSheet_) {
        selectCouponSheet_ = PXMDealSelectCouponST::viewWithCoupons(coupons_);
        selectCouponSheet_->setBlock(core::weakCallback(
            this, [](PXMDealCouponVW& self, const Coupon& coupon) { self.setSelectCoupon(coupon); }));
    }
    return selectCouponSheet_;
}

void PXMDealCouponVW::setSelectCoupon(const Coupon& coupon) {
    selectCoupon_ = coupon;
    showCoupon();
}

// One label serves both states, so text and colour are set in either branch. A rewardMoney of
// 10.50 is shown as "$10.5". Without a coupon the protection text is left as it was, because the
// strip around it is hidden.
void PXMDealCouponVW::showCoupon() {
    const auto& theme = PXMThemeManager::sharedManager();
    const bool chosen = selectCoupon_ != nullptr;
    if (chosen) {
        couponAmountLabel_->setText("$" + ORVELQuotationCouponSheetCell::amountText(selectCoupon_->rewardMoney));
        couponAmountLabel_->setTextColor(ui::Color::white());
        // A coupon without a mark still shows the strip, with empty text.
        protectionLabel_->setText(selectCoupon_->u_mark ? selectCoupon_->u_mark->markContent : std::string());
    } else {
        couponAmountLabel_->setText(BundleEx::localized("Not_Using"));
        couponAmountLabel_->setTextColor(theme.subtitleColor);
    }
    couponImageView_->setHidden(!chosen);
    protectionContainer_->setHidden(!chosen);
    setNeedsLayout();
}

// The height depends on the title and the two strip constants, not on the choice: a title 17 high
// gives 17 + 12 + 34 = 63. The size of 1e6 lets the title be measured practically without limit.
ui::Size PXMDealCouponVW::sizeThatFits(ui::Size size) const {
    return {size.width, titleLabel_->sizeThatFits({1e6, 1e6}).height + kStripTop + kStripHeight};
}

void PXMDealCouponVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    const ui::Size title = titleLabel_->sizeThatFits({1e6, 1e6});
    titleLabel_->setFrame({0, 0, title.width, title.height});
    const double centre = title.height / 2;
    arrowImageView_->setFrame({box.size.width - kDealCouponArrow.width, centre - kDealCouponArrow.height / 2,
                               kDealCouponArrow.width, kDealCouponArrow.height});
    // The top line is laid out from the right: the arrow first, then the badge, whose right edge
    // is 8 points left of it. At width 335 the arrow starts at 329 and the badge ends at 321; an
    // amount 50 wide puts its left edge at 271.
    const ui::Size amount = couponAmountLabel_->sizeThatFits({1e6, kDealCouponBadgeHeight});
    const double amountRight = arrowImageView_->frame().origin.x - kDealCouponBadgeGap;
    const ui::Rect badge{amountRight - amount.width, centre - kDealCouponBadgeHeight / 2, amount.width,
                         kDealCouponBadgeHeight};
    couponAmountLabel_->setFrame(badge);
    couponImageView_->setFrame(badge);
    // A hidden strip keeps its room: the block is the same size either way.
    protectionContainer_->setFrame({0, box.size.height - kStripHeight, box.size.width, kStripHeight});
    protectionImageView_->setFrame({kDealCouponProtectionLeft, (kStripHeight - kDealCouponProtectionImage.height) / 2,
                                    kDealCouponProtectionImage.width, kDealCouponProtectionImage.height});
    // The text starts at 10 + 78 + 24 = 112, so a block 335 wide leaves it 223. In a block
    // narrower than 112 the difference would be negative, hence the lower bound of 0. The text is
    // measured at that width first, so that its height can be centred in the strip.
    const double labelLeft = kDealCouponProtectionLeft + kDealCouponProtectionImage.width + kDealCouponProtectionGap;
    const ui::Size text = protectionLabel_->sizeThatFits({std::max(0.0, box.size.width - labelLeft), kStripHeight});
    protectionLabel_->setFrame(
        {labelLeft, (kStripHeight - text.height) / 2, std::max(0.0, box.size.width - labelLeft), text.height});
}
