/*
 * Rebuilds the whole grid in layout(), walking the reachable menus with a running top, bottom and
 * left edge. pxm_initUI() runs it once and the menu notification runs it again. The session's
 * counter callback only switches the dot that the latest build left in couponDot_.
 */
#include "Business/User/Me/VW/PXMUserServiceMenuTVCL.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VW/PXMUserServiceMenuItemView.h"
#include "Business/User/Menu/PXMCommonMenuManager.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/kit/DotBadge.h"
#include "ui/layout/View+Constraints.h"

#include <algorithm>

namespace {

constexpr double kCouponDotSize = 8;
// The dot sits 8 pt left of and 8 pt below the icon's top-right corner.
constexpr double kCouponDotShift = 8;
const ui::Color kCouponDotRed = ui::Color::systemRed();

}  // namespace

// No shared_ptr to this row can be had any more during destruction, so the delegate is removed by
// its address.
PXMUserServiceMenuTVCL::~PXMUserServiceMenuTVCL() { PXMUserManager::sharedManager().removeDelegate(this); }

void PXMUserServiceMenuTVCL::pxm_initUI() {
    PXMUserManager::sharedManager().addDelegate(std::static_pointer_cast<PXMUserServiceMenuTVCL>(shared_from_this()));
    menusObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonMenuManager::kMenusUpdateNotification, nullptr,
        core::weakCallback(this, [](PXMUserServiceMenuTVCL& row, const core::Notification&) { row.layout(); }));
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    layout();
}

void PXMUserServiceMenuTVCL::layout() {
    // Tiles are taken out of the view tree first, as clearing the vector alone would not remove
    // them from the screen. The coupon members are reset because the new list may have no coupons
    // menu.
    for (const auto& tile : tiles_) tile->removeFromSuperview();
    tiles_.clear();
    coupon_.reset();
    couponDot_.reset();
    // Filtering comes before the loop, so index counts only shown menus and a dropped one leaves
    // no gap in its row.
    const auto menus = PXMCommonMenuManager::reachableMenus(PXMCommonMenuManager::sharedManager().serviceMenus());
    double rowTop = kFirstRowTop;
    double rowBottom = rowTop;
    double rowLeft = 0;
    std::shared_ptr<PXMUserServiceMenuItemView> tallestOfRow;
    for (std::size_t index = 0; index < menus.size(); ++index) {
        auto tile = PXMUserServiceMenuItemView::initWithModel(menus[index]);
        pxm_addChildView(*contentView(), tile);
        if (menus[index].menu == PXMCommonMenuDTO::kMenuCoupons) coupon_ = tile;
        const ui::Size size = tile->frame().size;
        const double left = rowLeft;
        const double top = rowTop;
        pxm_createMasonries(*tile, [this, size, left, top](ui::ConstraintMaker& make) {
            make.left().equalTo(*contentView()).offset(left);
            make.top().equalTo(*contentView()).offset(top);
            make.width().equalTo(size.width);
            make.height().equalTo(size.height);
        });
        if (!tallestOfRow || size.height > tallestOfRow->frame().size.height) tallestOfRow = tile;
        // Row heights follow the tallest tile: from top 15, heights 68, 84, 68 and 68 give a
        // bottom of 99, and the next row starts at 99 + 8 = 107.
        rowBottom = std::max(rowBottom, top + size.height);
        rowLeft += size.width;
        tiles_.push_back(std::move(tile));
        const bool rowEnds = index % kTilesPerRow == kTilesPerRow - 1;
        // The next row is opened only if a menu is left for it. With exactly 4 or 8 menus the last
        // row's tallest tile is thus kept for the bottom pin.
        if (rowEnds && index + 1 < menus.size()) {
            rowTop = rowBottom + kRowGap;
            rowLeft = 0;
            tallestOfRow.reset();
        }
    }
    // Only the last row's tallest tile fixes the content height; a shorter neighbour would cut it
    // off. With no menus there is no tile to pin.
    if (tallestOfRow) {
        pxm_createMasonries(*tallestOfRow, [this](ui::ConstraintMaker& make) {
            make.bottom().equalTo(*contentView()).offset(-kBottomInset).priority(ui::LayoutPriority::defaultHigh);
        });
    }
    if (coupon_) {
        couponDot_ = ui::DotBadge::attach(*coupon_->imageView(), kCouponDotSize, kCouponDotRed,
                                          ui::Point{-kCouponDotShift, kCouponDotShift});
        couponDot_->hide();
    }
}

void PXMUserServiceMenuTVCL::userManagerOnUnReadMessageCountChanged() {
    // The session also calls when the list holds no coupons menu, and then there is no dot.
    if (!couponDot_) return;
    if (PXMUserManager::sharedManager().unReceivedCouponsCount() != 0) {
        couponDot_->show();
    } else {
        couponDot_->hide();
    }
}
