#pragma once

#include "ui/view/View.h"

#include <memory>
#include <vector>

class PXMDealSelectCouponST;
class PXMLabel;
struct PXMCouponsForTradeDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The older inline coupon block of an order form: "Coupons" with the chosen
// coupon's amount in a red badge and an arrow, over a light strip with the
// coupon's protection text. It starts on the first coupon; a tap anywhere
// opens its own coupon sheet, whose choice it then shows ("Not using" in
// grey, badge and strip hidden, without a coupon). It keeps its size either
// way.
class PXMDealCouponVW : public ui::View {
    struct Key {};

public:
    using Coupon = std::shared_ptr<const PXMCouponsForTradeDTO>;

    static constexpr double kStripTop = 12;
    static constexpr double kStripHeight = 34;

    static std::shared_ptr<PXMDealCouponVW> viewWithCoupons(std::vector<Coupon> coupons);
    PXMDealCouponVW(Key, std::vector<Coupon> coupons);

    void setSelectCoupon(const Coupon& coupon);
    const Coupon& selectCoupon() const { return selectCoupon_; }
    const std::vector<Coupon>& coupons() const { return coupons_; }
    // Made on first use with the block's coupons.
    const std::shared_ptr<PXMDealSelectCouponST>& selectCouponSheet();

    void layoutSubviews() override;
    ui::Size sizeThatFits(ui::Size size) const override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& couponImageView() const { return couponImageView_; }
    const std::shared_ptr<PXMLabel>& couponAmountLabel() const { return couponAmountLabel_; }
    const std::shared_ptr<ui::View>& protectionContainer() const { return protectionContainer_; }
    const std::shared_ptr<ui::Label>& protectionLabel() const { return protectionLabel_; }

private:
    void setupViews();
    void showCoupon();

    std::vector<Coupon> coupons_;
    Coupon selectCoupon_;
    std::shared_ptr<PXMDealSelectCouponST> selectCouponSheet_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> couponImageView_;
    std::shared_ptr<PXMLabel> couponAmountLabel_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
    std::shared_ptr<ui::View> protectionContainer_;
    std::shared_ptr<ui::ImageView> protectionImageView_;
    std::shared_ptr<ui::Label> protectionLabel_;
};
