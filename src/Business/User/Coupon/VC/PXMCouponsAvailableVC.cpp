#include "Business/User/Coupon/VC/PXMCouponsAvailableVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsActions.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

void PXMCouponsAvailableVC::configureCell(PXMCouponsTVCL& cell, const std::shared_ptr<PXMCouponsDTO>& coupon) {
    cell.setActionBlocked(coupon && PXMCouponsActions::isClaiming(coupon->redPackageId));
    cell.setInitBlock(core::weakCallback(this, [coupon](PXMCouponsAvailableVC& list) {
        if (list.toFinishBlock_ && coupon) list.toFinishBlock_(*coupon);
    }));
    cell.setReceiveBlock(core::weakCallback(this, [coupon](PXMCouponsAvailableVC& list) { list.claim(coupon); }));
}

void PXMCouponsAvailableVC::claim(const std::shared_ptr<PXMCouponsDTO>& coupon) {
    if (!coupon) return;
    const bool sent = PXMCouponsActions::claim(
        coupon->redPackageId, core::weakCallback(this, [](PXMCouponsAvailableVC& list, const PXMResponseResult& result) {
            dismissHUDLoading(*list.view());
            if (result.isSuccess()) {
                // The row keeps its Claim button disabled until the refresh
                // brings the coupon's new state: a second tap claims nothing.
                showHUDSuccess(*list.view(), BundleEx::localized("Coupons_Receive_Success"));
                startPullDownRefresh(*list.tableView());
                return;
            }
            showHUDMessage(*list.view(), result.responseMessage().value_or(""));
            list.tableView()->reloadData();
        }));
    if (!sent) return;
    showHUDLoading(*view());
    for (const auto& visible : tableView()->visibleCells()) {
        const auto cell = std::dynamic_pointer_cast<PXMCouponsTVCL>(visible);
        if (cell && cell->model() == coupon) cell->setActionBlocked(true);
    }
}
