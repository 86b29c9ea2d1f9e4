/*
 * Extends the ranking row with a days badge and moves the change figure level with the symbol. The
 * base class builds, places and fills its own parts first in each override, and this class then
 * adjusts or adds to the result. Filling a row requests a new layout, because the badge is
 * measured from its text.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingContinueListCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIImage+TintColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kContinueBadgeHeight = 14;
constexpr double kContinueBadgeGap = 8;
constexpr double kContinueArrowSide = 10;
constexpr double kContinueArrowLeft = 4;
constexpr double kContinueEdge = 20;

}  // namespace

void PXMTrackingContinueListCell::pxm_initUI() {
    PXMTrackingRiseFallListCL::pxm_initUI();
    hideLine();
    const auto& theme = PXMThemeManager::sharedManager();
    // The left inset of 20 keeps the text clear of the arrow, which covers 4 to 14 inside the
    // badge; widen one and the other must follow.
    daysLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 20, 0, 5}, "", theme.subtitleColor,
                                          ui::Font::system(11, ui::FontWeight::medium), ui::TextAlignment::center);
    daysLabel_->layer()->setCornerRadius(2);
    daysLabel_->setClipsToBounds(true);
    arrowImageView_ = std::make_shared<ui::ImageView>();
    daysLabel_->addSubview(arrowImageView_);
    contentView()->addSubview(daysLabel_);
}

void PXMTrackingContinueListCell::layoutSubviews() {
    // The base layout has to run first, since the symbol and change frames read below are its
    // results.
    PXMTrackingRiseFallListCL::layoutSubviews();
    const ui::Rect symbol = symbolLabel()->frame();
    const ui::Rect change = chgLabel()->frame();
    // Centres the change on the symbol: a symbol at top 10 with height 20 and a change 16 high
    // give 10 + (20 - 16) / 2 = 12. The old top of the change isn't used, so repeated passes don't
    // drift.
    const double changeTop = symbol.origin.y + (symbol.size.height - change.size.height) / 2;
    chgLabel()->setFrame({change.origin.x, changeTop, change.size.width, change.size.height});
    const double right = contentView()->bounds().size.width - kContinueEdge;
    // The badge is as wide as its text needs and grows leftwards from the fixed right edge. With
    // the change at 12 and 16 high, its top is 12 + 16 + 8 = 36.
    const double badgeWidth = daysLabel_->sizeThatFits({right, kContinueBadgeHeight}).width;
    daysLabel_->setFrame({right - badgeWidth, changeTop + change.size.height + kContinueBadgeGap, badgeWidth,
                          kContinueBadgeHeight});
    arrowImageView_->setFrame({kContinueArrowLeft, (kContinueBadgeHeight - kContinueArrowSide) / 2, kContinueArrowSide,
                               kContinueArrowSide});
}

void PXMTrackingContinueListCell::p_handleChg(const PXMTrackingListDTO& model) {
    PXMTrackingRiseFallListCL::p_handleChg(model);
    const auto& theme = PXMThemeManager::sharedManager();
    // One colour serves the text, the arrow and, at a tenth of its opacity, the badge background,
    // so the three can't disagree on the direction.
    const ui::Color color = model.u_direction ? theme.increasePriceColor : theme.decreasePriceColor;
    // The days text carries its own leading space.
    daysLabel_->setText(dayCountText(model.continueDays));
    daysLabel_->setTextColor(color);
    daysLabel_->setBackgroundColor(color.withAlpha(0.1));
    arrowImageView_->setImage(
        zt_imageTintedWithColor(ui::Image::named(model.u_direction ? "icon_tracking_up" : "icon_tracking_down"), color));
    // A count with more digits needs a wider badge, and only layoutSubviews measures it.
    setNeedsLayout();
}
