#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Manager/PXMUserManagerDelegate.h"
#include "core/NotificationCenter.h"

#include <memory>
#include <vector>

class PXMUserServiceMenuItemView;
namespace ui {
class DotBadge;
}

// The Me tab's service grid: the "MINE_SERVICE" menus that lead somewhere,
// four tiles to a row, each row 8 pt below the tallest tile of the one
// above, the first 15 pt from the top and the row's end 10 pt below the
// last. It builds itself from the menu manager and again at every reload
// of the menus. The coupons tile carries a dot while the session reports a
// coupon to claim (from the session's next call after a build on).
class PXMUserServiceMenuTVCL : public PXMBaseTVCL, public PXMUserManagerDelegate {
public:
    static constexpr std::size_t kTilesPerRow = 4;
    static constexpr double kFirstRowTop = 15;
    static constexpr double kRowGap = 8;
    static constexpr double kBottomInset = 10;

    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMUserServiceMenuTVCL() override;

    void pxm_initUI() override;
    // Removes every tile and builds them from the menu manager's list.
    void layout();

    const std::vector<std::shared_ptr<PXMUserServiceMenuItemView>>& tiles() const { return tiles_; }
    const std::shared_ptr<PXMUserServiceMenuItemView>& coupon() const { return coupon_; }
    const std::shared_ptr<ui::DotBadge>& couponDot() const { return couponDot_; }

    // PXMUserManagerDelegate overrides:
    void userManagerOnUnReadMessageCountChanged() override;

private:
    std::vector<std::shared_ptr<PXMUserServiceMenuItemView>> tiles_;
    std::shared_ptr<PXMUserServiceMenuItemView> coupon_;
    std::shared_ptr<ui::DotBadge> couponDot_;
    core::NotificationCenter::Token menusObserver_;
};
