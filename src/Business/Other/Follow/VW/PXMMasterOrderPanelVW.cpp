/*
 * Builds six pairs of centred labels in a rounded box and places them on a grid of two rows by
 * three columns. The constructor sets the titles for good, while the values stay blank until the
 * owner writes them through valueLabel. An index means the same pair in the titles, the values and
 * the grid.
 */
#include "Business/Other/Follow/VW/PXMMasterOrderPanelVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kOrderPanelSide = 15;
constexpr double kOrderPanelTitleHeight = 17;
constexpr double kOrderPanelValueHeight = 20;
// Top of each row's titles, and the gap from a title down to its value.
constexpr double kOrderPanelRowTop[] = {15, 84};
// The first value spans 40 to 60 and the second 84 + 17 + 10 = 111 to 131, which leaves 15 below
// in kPanelHeight.
constexpr double kOrderPanelValueGap[] = {8, 10};

}  // namespace

PXMMasterOrderPanelVW::PXMMasterOrderPanelVW(const std::array<const char*, kPairs>& titleKeys) {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    setCorner(*this, 3);
    for (std::size_t index = 0; index < kPairs; ++index) {
        auto title = std::make_shared<ui::Label>();
        title->setText(BundleEx::localized(titleKeys[index]));
        title->setFont(ui::Font::system(13));
        title->setTextColor(theme.lightTitleColor);
        title->setTextAlignment(ui::TextAlignment::center);
        auto value = std::make_shared<ui::Label>();
        value->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 16));
        value->setTextColor(theme.titleColor);
        value->setTextAlignment(ui::TextAlignment::center);
        addSubview(title);
        addSubview(value);
        titles_[index] = std::move(title);
        values_[index] = std::move(value);
    }
}

// An index of kPairs or more throws, as at() checks it.
void PXMMasterOrderPanelVW::setValueShrinksToFit(std::size_t index) {
    values_.at(index)->setAdjustsFontSizeToFitWidth(true);
}

void PXMMasterOrderPanelVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    // The 30 and 60 leave room for the box's margins and four gaps of 15. On a screen 390 wide a
    // column is 100, and in a box of 360 the columns start at 15, 130 and 245.
    const double column = (zt_shorterSide() - 30 - 60) / 3;
    const double lefts[] = {kOrderPanelSide, (width - column) / 2, width - kOrderPanelSide - column};
    for (std::size_t index = 0; index < kPairs; ++index) {
        const std::size_t row = index / 3;
        const double left = lefts[index % 3];
        const double titleTop = kOrderPanelRowTop[row];
        titles_[index]->setFrame(ui::Rect{left, titleTop, column, kOrderPanelTitleHeight});
        values_[index]->setFrame(ui::Rect{left, titleTop + kOrderPanelTitleHeight + kOrderPanelValueGap[row], column,
                                          kOrderPanelValueHeight});
    }
}
