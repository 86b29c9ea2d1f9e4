#pragma once

#include "Business/User/Coupon/VC/PXMCouponsArchiveVC.h"

#include <functional>

// The available coupons: their buttons act. A claimable coupon is claimed
// here (its button off from the tap until the answer; on success the list
// reloads from page 1, on failure the server's message shows and the rows
// stay); a coupon to earn or to use goes to toFinishBlock.
class PXMCouponsAvailableVC : public PXMCouponsArchiveVC {
public:
    using FinishBlock = std::function<void(const PXMCouponsDTO& coupon)>;

    PXMCouponsAvailableVC() : PXMCouponsArchiveVC(0) {}

    void setToFinishBlock(FinishBlock block) { toFinishBlock_ = std::move(block); }
    void claim(const std::shared_ptr<PXMCouponsDTO>& coupon);

protected:
    void configureCell(PXMCouponsTVCL& cell, const std::shared_ptr<PXMCouponsDTO>& coupon) override;

private:
    FinishBlock toFinishBlock_;
};
