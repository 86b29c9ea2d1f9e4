/*
 * Lays out a small tile with a caption above a figure, its height set by the two texts and the
 * insets around them. The owner fills in both texts through the labels and gives the tile its
 * place and width.
 */
#include "Business/Other/Invite/VW/history/PXMCashHistoryItemView.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kHistoryItemInset = 10;
constexpr double kHistoryItemValueGap = 8;
constexpr double kHistoryItemRadius = 3;
constexpr const char* kHistoryItemBackgroundRgb = "fafafa";

}  // namespace

// Both labels exist only after p_setupViews, so a tile has to come from here before its owner sets
// any text.
std::shared_ptr<PXMCashHistoryItemView> PXMCashHistoryItemView::init() {
    auto item = std::make_shared<PXMCashHistoryItemView>();
    item->p_setupViews();
    return item;
}

void PXMCashHistoryItemView::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(*ui::Color::fromHex(kHistoryItemBackgroundRgb));
    layer()->setCornerRadius(kHistoryItemRadius);

    titleLabel_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12), theme.subtitleColor,
                                                  ui::TextAlignment::left);
    // A long caption wraps instead of being cut, which makes the tile taller.
    titleLabel_->setNumberOfLines(0);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().top().equalTo(*this).offset(kHistoryItemInset);
        make.right().equalTo(*this).offset(-kHistoryItemInset);
    });

    valueLabel_ = createACustomStyleLabelWithText("--", CommonKit::numberFontWithFontName("Roboto-Medium", 18),
                                                  theme.titleColor, ui::TextAlignment::left);
    // A long figure shrinks to stay whole: a tile 108 wide leaves it 88 between the insets.
    valueLabel_->setAdjustsFontSizeToFitWidth(true);
    // The caption keeps its height; the value takes any room to spare beside a taller neighbour.
    ui::setContentHuggingPriority(*titleLabel_, ui::LayoutPriority::defaultLow + 1, ui::LayoutAxis::vertical);
    pxm_addChildView(*this, valueLabel_);
    pxm_createMasonries(*valueLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kHistoryItemValueGap);
        // Closes the chain from top to bottom, giving a height of 28 (10 + 8 + 10) plus both
        // texts; without it the tile would have no height of its own.
        make.bottom().equalTo(*this).offset(-kHistoryItemInset);
    });
}
