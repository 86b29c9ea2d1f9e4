/*
 * Draws a name with a count badge that is positioned by hand in layoutSubviews, not by
 * constraints. Setting a count changes the badge's title and visibility and asks for a new layout
 * pass, which sizes the badge to its digits and shortens the name if the two would meet.
 */
#include "Business/Other/Message/VW/PXMCorrespondenceTypeTVCL.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kTypeTitleFont = 16;
constexpr double kTypeBadgeFont = 10;
// Half of the badge height, which gives fully rounded ends; the two values have to change
// together.
constexpr double kTypeBadgeCorner = 6;
constexpr double kTypeBadgeRight = 10;
constexpr double kTypeBadgeHeight = 12;
constexpr double kTypeBadgePadding = 3;
constexpr double kTypeTextBadgeGap = 8;

}  // namespace

void PXMCorrespondenceTypeTVCL::pxm_initUI() {
    setAccessoryType(ui::TableViewCellAccessoryType::disclosureIndicator);
    textLabel()->setTextColor(PXMThemeManager::sharedManager().titleColor);
    textLabel()->setFont(ui::Font::system(kTypeTitleFont, ui::FontWeight::medium));
    badge_ = std::make_shared<ui::Button>();
    badge_->setTag(kBadgeTag);
    badge_->titleLabel()->setFont(ui::Font::system(kTypeBadgeFont));
    badge_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    badge_->setBackgroundColor(ui::Color::systemRed());
    // A single digit still makes a round badge.
    badge_->setContentEdgeInsets({0, kTypeBadgePadding, 0, kTypeBadgePadding});
    // Touches pass through the badge, so a tap on it still selects the row.
    badge_->setUserInteractionEnabled(false);
    badge_->layer()->setCornerRadius(kTypeBadgeCorner);
    badge_->setClipsToBounds(true);
    badge_->setHidden(true);
    contentView()->addSubview(badge_);
}

void PXMCorrespondenceTypeTVCL::setUnreadCount(int64_t count) {
    badge_->setHidden(count < 1);
    badge_->setTitle(std::to_string(count), ui::ControlState::normal);
    // The badge's width depends on its title, so a change from 9 to 120 needs a new frame.
    setNeedsLayout();
}

void PXMCorrespondenceTypeTVCL::layoutSubviews() {
    // The base pass comes first because the text label's frame is read and narrowed below.
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect content = contentView()->bounds();
    // Never narrower than high, so a short count gives a circle and not a thin strip.
    const double width = std::max(kTypeBadgeHeight, badge_->sizeThatFits({content.width(), kTypeBadgeHeight}).width);
    badge_->setFrame({content.width() - kTypeBadgeRight - width, (content.height() - kTypeBadgeHeight) / 2, width,
                      kTypeBadgeHeight});
    if (badge_->isHidden()) return;
    const ui::Rect text = textLabel()->frame();
    const double right = badge_->frame().minX() - kTypeTextBadgeGap;
    // In a content 343 wide, a badge 14 wide starts at 343 - 10 - 14 = 319 and the name must end
    // by 311; from x = 16 it gets at most 295. The lower bound of 0 prevents a negative width.
    if (text.maxX() > right) textLabel()->setFrame({text.x(), text.y(), std::max(0.0, right - text.x()), text.height()});
}
