/*
 * Supplies the card classes of the older coupon sheet: registration hands both to the table, and
 * the identifier lookup picks one of them by class name.
 */
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponST.h"

#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponSTCL.h"
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponSTNotUsingCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/ClassName.h"
#include "ui/table/TableView.h"

std::shared_ptr<PXMDealSelectCouponST> PXMDealSelectCouponST::viewWithCoupons(std::vector<Coupon> coupons) {
    return makeWithCoupons<PXMDealSelectCouponST>(std::move(coupons));
}

void PXMDealSelectCouponST::registerCards(ui::TableView& table) {
    registeReuseCellWithClass<PXMDealSelectCouponSTNotUsingCL>(table);
    registeReuseCellWithClass<PXMDealSelectCouponSTCL>(table);
}

// Both names belong to classes that registerCards() registers, so a card class replaced in one
// method has to be replaced in the other.
std::string PXMDealSelectCouponST::cardIdentifier(bool coupon) const {
    return coupon ? core::className(typeid(PXMDealSelectCouponSTCL))
                  : core::className(typeid(PXMDealSelectCouponSTNotUsingCL));
}
