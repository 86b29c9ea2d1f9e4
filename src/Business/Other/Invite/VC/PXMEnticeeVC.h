#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <vector>

class PXMDispatchGroup;

// The invited friend's side of the referral programme: whether the user is
// bound to an inviter and the red packages the programme offers invitees.
// The page is a table without rows: its header is the binding summary, or
// the inviter-code entry while the user has no inviter, and its footer the
// coupon card while there is at least one coupon. It loads the binding and
// the coupons together when it loads and again on every
// kInviterBindStatusUpdateNotification (an accepted code), under the
// loading state, and builds header and footer anew when both have
// answered; a failed request keeps what the previous load brought.
class PXMEnticeeVC : public PXMBaseTBVC {
public:
    PXMEnticeeVC() = default;

    const std::shared_ptr<PXMEnticeBindInfoDTO>& bindInfoModel() const { return bindInfoModel_; }
    const std::vector<PXMCouponsDTO>& redpackages() const { return redpackages_; }

    // Loads the binding and the coupons, then builds the page.
    void request();

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    // PXMBaseVC overrides:
    bool pxm_navigationShadowImageHidden() const override { return false; }

private:
    void p_requestBindInfo(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_requestRedPackages(const std::shared_ptr<PXMDispatchGroup>& group);
    void p_setupViews();

    std::shared_ptr<PXMEnticeBindInfoDTO> bindInfoModel_;
    std::vector<PXMCouponsDTO> redpackages_;
    core::NotificationCenter::Token bindObserver_;
};
