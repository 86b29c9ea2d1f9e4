/*
 * Lays out a value label above a caption label in a tile of fixed height. Setup creates the labels
 * and gives the tile its intrinsic size, while layoutSubviews places the labels from the current
 * bounds, so an owner may set another width.
 */
#include "Business/User/Agent/VW/PXMUserAgentItemVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

namespace {
constexpr double kItemContentTop = 12;
constexpr double kItemContentHeight = 20;
constexpr double kItemTitleGap = 8;
constexpr double kItemTitleHeight = 17;
constexpr double kItemContentSideInset = 5;
}  // namespace

std::shared_ptr<PXMUserAgentItemVW> PXMUserAgentItemVW::create() {
    auto tile = std::make_shared<PXMUserAgentItemVW>();
    tile->p_setupViews();
    return tile;
}

// Two tiles and five paddings together fill the shorter side: with a side of 375 and a padding of
// 15, a tile is (375 - 75) / 2 = 150 wide.
ui::Size PXMUserAgentItemVW::intrinsicContentSize() const {
    const double xPadding = PXMThemeManager::sharedManager().xPadding;
    return {(zt_shorterSide() - 5 * xPadding) / 2, kHeight};
}

void PXMUserAgentItemVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::semibold),
                                                    theme.mainColor, ui::TextAlignment::center);
    addSubview(contentLabel_);
    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13, ui::FontWeight::medium),
                                                  theme.lightTitleColor, ui::TextAlignment::center);
    addSubview(titleLabel_);
    const ui::Size size = intrinsicContentSize();
    setFrame({0, 0, size.width, size.height});
}

void PXMUserAgentItemVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    contentLabel_->setFrame({kItemContentSideInset, kItemContentTop, width - 2 * kItemContentSideInset,
                             kItemContentHeight});
    // The caption starts at 12 + 20 + 8 = 40 and ends at 57, inside the 64.5 of kHeight.
    titleLabel_->setFrame({0, kItemContentTop + kItemContentHeight + kItemTitleGap, width, kItemTitleHeight});
}
