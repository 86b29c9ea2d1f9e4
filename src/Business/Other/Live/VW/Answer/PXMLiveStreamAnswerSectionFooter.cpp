/*
 * Draws a short strip, inset by 12 on both sides, whose rounded bottom corners close a card.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerSectionFooter.h"

#include "Extension/UIView+LSCore.h"
#include "Info/PXMThemeManager.h"
#include "ui/view/Layer.h"

void PXMLiveStreamAnswerSectionFooter::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(container_);
}

void PXMLiveStreamAnswerSectionFooter::layoutSubviews() {
    PXMBaseTableViewHFVW::layoutSubviews();
    constexpr double kFooterSide = 12;
    // The strip starts at the very top, leaving no gap to what lies above, and keeps kHeight
    // whatever the view's own height is.
    container_->setFrame(ui::Rect{kFooterSide, 0, contentView()->bounds().width() - 2 * kFooterSide, kHeight});
    zt_addRoundedCorners(*container_, ui::Layer::minXMaxYCorner | ui::Layer::maxXMaxYCorner, ui::Size{8, 8});
}
