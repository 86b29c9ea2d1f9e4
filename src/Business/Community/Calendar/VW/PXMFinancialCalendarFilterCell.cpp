/*
 * Builds one rounded label that fills the cell and repaints it from the record on every setModel.
 * Set-up ends by applying a null record, so a tile has its plain colours before its first record
 * arrives.
 */
#include "Business/Community/Calendar/VW/PXMFinancialCalendarFilterCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFilterTileHeight = 36;
constexpr double kFilterTileSides = 40;
constexpr double kFilterTileGap = 15;
constexpr const char* kFilterTilePlainRgb = "F6F8FA";
constexpr const char* kFilterTileMarkedRgb = "FBF6F6";

}  // namespace

ui::Size PXMFinancialCalendarFilterCell::collectionViewCellItemSize() {
    // On a screen 375 points wide this gives (375 - 40 - 15) / 2 - 1 = 159, so two tiles and their
    // gap take 333 of the 335 points available and stay on one row.
    return {(zt_shorterSide() - kFilterTileSides - kFilterTileGap) / 2 - 1, kFilterTileHeight};
}

void PXMFinancialCalendarFilterCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    label_ = PXMLabel::labelWithInset({0, 5, 0, 5}, "", theme.lightTitleColor,
                                      ui::Font::system(14, ui::FontWeight::medium), ui::TextAlignment::center);
    label_->layer()->setCornerRadius(4);
    label_->layer()->setBorderWidth(1);
    label_->setClipsToBounds(true);
    ui::View& content = *contentView();
    pxm_addChildView(content, label_);
    pxm_createMasonries(*label_, [&content](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
    setModel(nullptr);
}

void PXMFinancialCalendarFilterCell::setModel(std::shared_ptr<PXMEconomicCalendarFilterDTO> model) {
    model_ = std::move(model);
    // A null record leaves the earlier text in place and only brings back the plain colours.
    if (model_) label_->setText(model_->categoryName.value_or(""));
    const auto& theme = PXMThemeManager::sharedManager();
    const bool marked = model_ && model_->u_selected;
    const ui::Color plain = *ui::Color::fromHex(kFilterTilePlainRgb);
    label_->setTextColor(marked ? theme.mainColor : theme.lightTitleColor);
    // The border is always one point wide; on a plain tile it takes the fill's colour and so
    // cannot be seen.
    label_->layer()->setBorderColor(marked ? theme.mainColor : plain);
    label_->setBackgroundColor(marked ? *ui::Color::fromHex(kFilterTileMarkedRgb) : plain);
}
