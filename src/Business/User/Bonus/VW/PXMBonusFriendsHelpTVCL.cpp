/*
 * Builds a card for one helping friend and fills it with name, figures and rank badge. pxm_initUI
 * creates the views once and ties them together with constraints, so the card's height follows its
 * text. setModel then sets everything that differs between friends, and composes the two figure
 * lines through friendLine. Both lines share the width from friendColumnWidth, which serves for
 * text wrapping as well as for the constraints.
 */
#include "Business/User/Bonus/VW/PXMBonusFriendsHelpTVCL.h"

#include "Business/User/Bonus/DTO/PXMBonusFriendsRankingDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFriendCardSide = 15;
constexpr double kFriendCardVertical = 8;
constexpr double kFriendCardRadius = 9;
constexpr ui::Size kFriendBadgeSize{70.5, 59};
constexpr double kFriendBadgeRight = 8;
constexpr double kFriendAvatarSide = 25;
constexpr double kFriendAvatarLeft = 13.5;
constexpr double kFriendAvatarTop = 13;
constexpr double kFriendNameGap = 11;
constexpr double kFriendNameHeight = 17;
// Keeps the name clear of the badge. The badge's left edge lies 8 + 70.5 = 78.5 from the content's
// right edge, which is 63.5 inside the card, so 70 leaves a gap of 6.5.
constexpr double kFriendNameRight = 70;
constexpr double kFriendLineGap = 9;
constexpr double kFriendLineBottom = 15;
constexpr double kFriendColumnGap = 20;
constexpr uint32_t kFriendLineRgb = 0x868686;

// Half of what remains of the screen's shorter side after the card's two side margins (30), the
// inner inset on both sides (27) and the gap between the columns. A side of 375 gives (375 - 30 -
// 27 - 20) / 2 = 149.
double friendColumnWidth() { return (zt_shorterSide() - 30 - 27 - kFriendColumnGap) / 2; }

std::shared_ptr<ui::Label> friendLineLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::system(12, ui::FontWeight::medium));
    label->setTextColor(ui::Color::fromRgbValue(kFriendLineRgb));
    // Zero lifts the limit on lines, so a long caption or value wraps; the preferred width below
    // tells the label where to wrap when its height is measured.
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(friendColumnWidth());
    return label;
}

// The line's caption, a space and its value, the value (its first
// occurrence) in 15 medium title colour.
ui::AttributedString friendLine(const ui::Label& label, const std::string& captionKey, const std::string& value) {
    // Font and colour of the whole line are taken from the label, so friendLineLabel decides how
    // the caption looks; only the value gets its own attributes afterwards.
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    ui::AttributedString text(BundleEx::localized(captionKey) + " " + value,
                              {.font = label.font(), .foregroundColor = label.textColor(), .paragraphStyle = paragraph});
    // An empty value leaves nothing to emphasise, so the line keeps the label's attributes
    // throughout.
    if (const auto range = text.rangeOf(value); range && !value.empty()) {
        text.addAttributes({.font = ui::Font::system(15, ui::FontWeight::medium),
                            .foregroundColor = PXMThemeManager::sharedManager().titleColor},
                           *range);
    }
    return text;
}

}  // namespace

void PXMBonusFriendsHelpTVCL::pxm_initUI() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.darkBackgroundColor);
    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(theme.backgroundColor);
    card_->layer()->setCornerRadius(kFriendCardRadius);
    card_->setClipsToBounds(true);
    pxm_addChildView(content, card_);
    pxm_createMasonries(*card_, [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kFriendCardSide);
        make.right().equalTo(content).offset(-kFriendCardSide);
        make.top().equalTo(content).offset(kFriendCardVertical);
        make.bottom().equalTo(content).offset(-kFriendCardVertical);
    });
    rankImageV_ = std::make_shared<ui::ImageView>();
    // The badge goes into the content view, not the card, because it starts 8 above the card and
    // reaches 7 past its right edge; the card clips its children and would cut off both overhangs.
    // Adding it after the card puts it on top.
    pxm_addChildView(content, rankImageV_);
    pxm_createMasonries(*rankImageV_, [&content](ui::ConstraintMaker& make) {
        make.top().equalTo(content);
        make.right().equalTo(content).offset(-kFriendBadgeRight);
        make.width().equalTo(kFriendBadgeSize.width);
        make.height().equalTo(kFriendBadgeSize.height);
    });
    avatarImageV_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_default_profile_photo"));
    // Half the side of 25 as the radius, together with the clipping, makes the picture a circle.
    avatarImageV_->layer()->setCornerRadius(kFriendAvatarSide / 2);
    avatarImageV_->setClipsToBounds(true);
    pxm_addChildView(*card_, avatarImageV_);
    pxm_createMasonries(*avatarImageV_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*card_).offset(kFriendAvatarLeft);
        make.top().equalTo(*card_).offset(kFriendAvatarTop);
        make.width().height().equalTo(kFriendAvatarSide);
    });
    nickNameL_ = std::make_shared<ui::Label>();
    nickNameL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    nickNameL_->setTextColor(theme.titleColor);
    pxm_addChildView(*card_, nickNameL_);
    pxm_createMasonries(*nickNameL_, [this](ui::ConstraintMaker& make) {
        make.centerY().equalTo(*avatarImageV_);
        make.left().equalTo(ui::rightAnchor(*avatarImageV_)).offset(kFriendNameGap);
        make.height().equalTo(kFriendNameHeight);
        make.right().lessThanOrEqualTo(*card_).offset(-kFriendNameRight);
    });
    lotsL_ = friendLineLabel();
    redeemL_ = friendLineLabel();
    const double columnWidth = friendColumnWidth();
    pxm_addChildView(*card_, lotsL_);
    pxm_createMasonries(*lotsL_, [this, columnWidth](ui::ConstraintMaker& make) {
        make.left().equalTo(*avatarImageV_);
        make.top().equalTo(ui::bottomAnchor(*avatarImageV_)).offset(kFriendLineGap);
        make.width().lessThanOrEqualTo(columnWidth);
        // Both lines have to end at least 15 above the card's bottom, so the taller one sets the
        // least height. With the card pinned to the content, a row needs 8 + 13 + 25 + 9 + 15 + 8
        // = 78 plus that line's height.
        make.bottom().lessThanOrEqualTo(*card_).offset(-kFriendLineBottom);
    });
    pxm_addChildView(*card_, redeemL_);
    pxm_createMasonries(*redeemL_, [this, columnWidth](ui::ConstraintMaker& make) {
        // Starts the second column at a fixed place, however short the first line is. With a
        // column of 149 it begins at 149 + 20 + 13.5 = 182.5 and ends at most at 331.5, which is
        // 13.5 inside a card 345 wide.
        make.left().equalTo(*card_).offset(columnWidth + kFriendColumnGap + kFriendAvatarLeft);
        make.top().equalTo(*lotsL_);
        make.width().lessThanOrEqualTo(columnWidth);
        make.bottom().lessThanOrEqualTo(*card_).offset(-kFriendLineBottom);
    });
}

// The badge's visibility is set on each call, so a cell reused from rank 0 for rank 5 does not
// keep its badge. Image names count from 1: rank 0 loads icon_bonus_rank_1. A negative rank shows
// no badge.
void PXMBonusFriendsHelpTVCL::setModel(const PXMBonusFriendsRankingDTO& model, int rank) {
    const bool badged = rank >= 0 && rank < kBadgedRanks;
    rankImageV_->setHidden(!badged);
    if (badged) rankImageV_->setImage(ui::Image::named("icon_bonus_rank_" + std::to_string(rank + 1)));
    nickNameL_->setText(model.friendName.value_or(""));
    lotsL_->setAttributedText(friendLine(*lotsL_, "Bonus_Friends_Lots_Traded", model.transactionHands.value_or("0")));
    // The "$" is passed as part of the value, so it is emphasised along with the amount.
    redeemL_->setAttributedText(friendLine(*redeemL_, "Bonus_Help_Redeem", "$" + model.helpExchange.value_or("0")));
}
