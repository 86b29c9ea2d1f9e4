#pragma once

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"

#include <string>

// A coupon's card in the older coupon sheet: the live card with the older
// check mark and an expiry date with a two-digit day and no ordinal
// ("03:05 PM, 02 Jan 2025").
class PXMDealSelectCouponSTCL : public ORVELQuotationCouponSheetCell {
public:
    using ORVELQuotationCouponSheetCell::ORVELQuotationCouponSheetCell;

    static std::string plainExpiryText(double expireTime);

protected:
    const char* selectedImageName() const override { return "image_selected"; }
    std::string expiryDateText(double expireTime) const override { return plainExpiryText(expireTime); }
};
