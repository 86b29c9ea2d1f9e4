/*
 * Puts two column titles into the header's content view, both centred vertically and pinned to
 * opposite edges; the texts are looked up by key once, when the views are set up, so an existing
 * header keeps them.
 */
#include "Business/Quotation/VW/detail/change/PXMQuotationChangeSectionHeader.h"

#include "Extension/SafeStringsJoin.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

// Equal to the row cell's side margin of 15, so the left title starts above the star and the right
// one ends where the price and change end; changing one means changing the other.
constexpr double kColumnMargin = 15;
constexpr double kColumnFontSize = 11;

}  // namespace

void PXMQuotationChangeSectionHeader::p_setupViews() {
    PXMBaseTableViewHFVW::p_setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    leftLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Product"), ui::Font::system(kColumnFontSize),
                                                 theme.lightTitleColor, ui::TextAlignment::left);
    rightLabel_ = createACustomStyleLabelWithText(
        SafeStringsJoin({BundleEx::localized("Deal_Price"), "/", BundleEx::localized("Deal_Change")}),
        ui::Font::system(kColumnFontSize), theme.lightTitleColor, ui::TextAlignment::right);
    ui::View& content = *contentView();
    content.addSubview(leftLabel_);
    content.addSubview(rightLabel_);
    ui::ConstraintMaker::makeConstraints(*leftLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kColumnMargin);
        make.centerY().equalTo(content);
    });
    ui::ConstraintMaker::makeConstraints(*rightLabel_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kColumnMargin);
        make.centerY().equalTo(content);
    });
}
