#pragma once

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponCell.h"

// The coupon row while a coupon is chosen: the coupon's mark title in blue
// in place of "Not using", and below the line a light blue strip with the
// coupon-type image and the mark's text; 106 points high.
class ORVELQuotationCouponSelectedCell : public ORVELQuotationCouponCell {
public:
    static constexpr double kStripTop = 4;
    static constexpr double kStripHeight = 26;
    static constexpr double kStripBottom = 22;

    using ORVELQuotationCouponCell::ORVELQuotationCouponCell;

    static double tableViewRowHeight() { return kLineHeight + kStripTop + kStripHeight + kStripBottom; }

    void pxm_initUI() override;
    void setModel(const std::shared_ptr<const PXMCouponsForTradeDTO>& model) override;

    const std::shared_ptr<ui::View>& couponsBackgroudView() const { return couponsBackgroudView_; }
    const std::shared_ptr<ui::ImageView>& couponsTypeImageView() const { return couponsTypeImageView_; }
    const std::shared_ptr<ui::Label>& couponsLabel() const { return couponsLabel_; }

protected:
    void orvel_bottomLayout() override {}

private:
    std::shared_ptr<ui::View> couponsBackgroudView_;
    std::shared_ptr<ui::ImageView> couponsTypeImageView_;
    std::shared_ptr<ui::Label> couponsLabel_;
};
