#pragma once

#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetNotUsingCell.h"

#include <string>

struct PXMCouponsForTradeDTO;

// A coupon's card in the coupon choice: the amount in large blue figures
// with "USD", the coupon's name and its expiry line.
class ORVELQuotationCouponSheetCell : public ORVELQuotationCouponSheetNotUsingCell {
public:
    using ORVELQuotationCouponSheetNotUsingCell::ORVELQuotationCouponSheetNotUsingCell;

    static double tableViewRowHeight() { return 80; }

    void pxm_initUI() override;
    void setCoupon(const std::shared_ptr<const PXMCouponsForTradeDTO>& coupon);
    const std::shared_ptr<const PXMCouponsForTradeDTO>& coupon() const { return coupon_; }

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }

    // The amount as the card writes it: 10.50 gives 10.5, none gives 0.
    static std::string amountText(const std::string& rewardMoney);
    // The expiry moment (milliseconds since 1970) as "03:05 PM, 2nd Jan 2025".
    static std::string expiryText(double expireTime);

protected:
    // How the card writes its expiry date.
    virtual std::string expiryDateText(double expireTime) const { return expiryText(expireTime); }

private:
    std::shared_ptr<const PXMCouponsForTradeDTO> coupon_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> descLabel_;
};
