/*
 * Lays out a fixed-height table head with plain frames and refills its two figures from a record.
 * create constructs the view and runs p_setupViews, which makes the labels that setModel later
 * writes to, so a header has to come from create. Positions are computed once from the screen's
 * shorter side and are not recomputed when the view is resized.
 */
#include "Business/User/Bonus/VW/PXMBonusFirendsHelpHD.h"

#include "Business/User/Bonus/DTO/PXMBonusFriendsHelpDetailDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kFriendsHeadInset = 15;
constexpr double kFriendsFigureTop = 21;
constexpr double kFriendsFigureHeight = 25;
// The divider runs from 22 to 76, so it ends level with the captions: 21 + 25 for the figure, 12
// for the gap and 18 for the caption also make 76.
constexpr double kFriendsDividerTop = 22;
constexpr double kFriendsDividerHeight = 54;
constexpr double kFriendsCaptionGap = 12;
constexpr double kFriendsCaptionHeight = 18;
constexpr double kFriendsBandHeight = 7.5;
constexpr double kFriendsRankingHeight = 52;
constexpr uint32_t kFriendsFigureRgb = 0x2E3459;
constexpr uint32_t kFriendsCaptionRgb = 0x9296B9;
constexpr uint32_t kFriendsBandRgb = 0xEEF1FA;
constexpr uint32_t kFriendsRankingRgb = 0x484A57;

std::shared_ptr<ui::Label> friendsHeadLabel(const std::string& text, double size, uint32_t rgb, const ui::Rect& frame) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(ui::Font::system(size, ui::FontWeight::medium));
    label->setTextColor(ui::Color::fromRgbValue(rgb));
    label->setTextAlignment(ui::TextAlignment::center);
    label->setFrame(frame);
    return label;
}

}  // namespace

// Setup is a separate step after construction; it fills amountL_ and quantityL_, which setModel
// dereferences without a check.
std::shared_ptr<PXMBonusFirendsHelpHD> PXMBonusFirendsHelpHD::create() {
    auto header = std::make_shared<PXMBonusFirendsHelpHD>();
    header->p_setupViews();
    return header;
}

void PXMBonusFirendsHelpHD::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kHeight});
    setBackgroundColor(theme.backgroundColor);
    const double hairline = 1.0 / 3;
    auto divider = std::make_shared<ui::View>();
    divider->setBackgroundColor(theme.separatorColor);
    divider->setFrame({(width - hairline) / 2, kFriendsDividerTop, hairline, kFriendsDividerHeight});
    // Each half of the width loses the inset on both sides. With a width of 375 a column is 187.5
    // - 30 = 157.5 wide, the left one from 15 to 172.5 and the right one from 202.5 to 360.
    const double columnWidth = width / 2 - 2 * kFriendsHeadInset;
    const ui::Rect left{kFriendsHeadInset, kFriendsFigureTop, columnWidth, kFriendsFigureHeight};
    const ui::Rect right{width / 2 + kFriendsHeadInset, kFriendsFigureTop, columnWidth, kFriendsFigureHeight};
    amountL_ = friendsHeadLabel("$0.00", 21, kFriendsFigureRgb, left);
    quantityL_ = friendsHeadLabel("0", 21, kFriendsFigureRgb, right);
    const double captionTop = left.maxY() + kFriendsCaptionGap;
    auto amountCaption = friendsHeadLabel(BundleEx::localized("Bonus_Friends_Contributed"), 14, kFriendsCaptionRgb,
                                          {left.x(), captionTop, columnWidth, kFriendsCaptionHeight});
    auto countCaption = friendsHeadLabel(BundleEx::localized("Bonus_Friends_Quantity"), 14, kFriendsCaptionRgb,
                                         {right.x(), captionTop, columnWidth, kFriendsCaptionHeight});
    // The lower part is placed upwards from the bottom edge: the ranking title starts at 166 - 52
    // = 114, and the band above it at 114 - 7.5 = 106.5. A change of kHeight therefore moves both,
    // while figures and captions stay at the top.
    auto ranking = friendsHeadLabel(BundleEx::localized("Bonus_Friends_Ranking"), 17, kFriendsRankingRgb,
                                    {0, kHeight - kFriendsRankingHeight, width, kFriendsRankingHeight});
    ranking->setBackgroundColor(theme.darkBackgroundColor);
    auto band = std::make_shared<ui::View>();
    band->setBackgroundColor(ui::Color::fromRgbValue(kFriendsBandRgb));
    band->setFrame({0, ranking->frame().minY() - kFriendsBandHeight, width, kFriendsBandHeight});
    // The element type is spelled out because the list mixes plain views and labels, which would
    // not deduce to one type.
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             divider, amountL_, quantityL_, amountCaption, countCaption, band, ranking}) {
        addSubview(view);
    }
}

void PXMBonusFirendsHelpHD::setModel(const std::shared_ptr<const PXMBonusFriendsHelpDetailDTO>& model) {
    if (!model) return;
    // The fallbacks cover only absent fields. A field that is present but empty shows as it is,
    // which leaves a lone "$" here.
    amountL_->setText("$" + model->friendBonus.value_or("0.00"));
    quantityL_->setText(model->friendCount.value_or("0"));
}
