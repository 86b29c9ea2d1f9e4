#pragma once

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"

// The older coupon choice sheet of the inline coupon block: the live sheet
// in every step, with the older close image and cards.
class PXMDealSelectCouponST : public ORVELQuotationCouponSheetView {
public:
    static std::shared_ptr<PXMDealSelectCouponST> viewWithCoupons(std::vector<Coupon> coupons);

protected:
    const char* closeImageName() const override { return "icon_close"; }
    void registerCards(ui::TableView& table) override;
    std::string cardIdentifier(bool coupon) const override;
};
