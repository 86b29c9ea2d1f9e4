#pragma once

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetNotUsingCell.h"

// The "Not using" card of the older coupon sheet: the live card with the
// older check mark.
class PXMDealSelectCouponSTNotUsingCL : public ORVELQuotationCouponSheetNotUsingCell {
public:
    using ORVELQuotationCouponSheetNotUsingCell::ORVELQuotationCouponSheetNotUsingCell;

protected:
    const char* selectedImageName() const override { return "image_selected"; }
};
