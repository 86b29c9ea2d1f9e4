/*
 * Adds an unread image before the base row's title and places it from the title's frame.
 */
#include "Business/Trade/VW/Close/PXMClosePositionUnreadTableViewCell.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

namespace {

constexpr double kUnreadMarkSide = 17;
constexpr double kUnreadMarkLeft = 15;

}  // namespace

void PXMClosePositionUnreadTableViewCell::pxm_initUI() {
    PXMClosePositionTVCL::pxm_initUI();
    unreadImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_trade_unread"));
    contentView()->addSubview(unreadImageView_);
}

void PXMClosePositionUnreadTableViewCell::layoutSubviews() {
    PXMClosePositionTVCL::layoutSubviews();
    // Read after the base layout, which sets this frame. A title at 15 and 24 high puts the mark
    // at 15 + 3.5 = 18.5.
    const ui::Rect title = titleLabel()->frame();
    unreadImageView_->setFrame({kUnreadMarkLeft, title.origin.y + (title.size.height - kUnreadMarkSide) / 2,
                                kUnreadMarkSide, kUnreadMarkSide});
}
