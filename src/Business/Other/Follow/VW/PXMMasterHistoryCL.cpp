/*
 * Fills and lays out the table row of a finished order, using the views and helpers of
 * PXMMasterOrderCL. pxm_initUI has to run before setModel, since it creates the panel and labels
 * that setModel writes to.
 */
#include "Business/Other/Follow/VW/PXMMasterHistoryCL.h"

#include "Business/Other/Follow/VW/PXMMasterOrderTexts.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kHistoryRowGapAboveIcon = 20;
constexpr double kHistoryRowGapBelowIcon = 24;

}  // namespace

// Adds up the same steps layoutSubviews takes, so the band ends exactly at the row's bottom edge;
// change both together.
double PXMMasterHistoryCL::tableViewRowHeight() {
    return kPanelBottom + kHistoryRowGapAboveIcon + kIcon + kHistoryRowGapBelowIcon + kBand;
}

void PXMMasterHistoryCL::pxm_initUI() {
    addOrderViews({"Deal_Success_OpenPrice", "Position_OpenTime", "Position_CloseTime", "Position_SL", "Position_TP",
                   "Genius_Bonus_Amount"});
    // Pairs 1 and 2 are the two times; indices here and in setModel follow the key order above.
    panel_->setValueShrinksToFit(1);
    panel_->setValueShrinksToFit(2);
}

void PXMMasterHistoryCL::setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model) {
    showOrder(model);
    // On a null model the row keeps the texts of its last binding.
    if (!model_) return;
    showProfit(model_->totalCloseProfit);
    panel_->valueLabel(0)->setText(model_->openPrice);
    panel_->valueLabel(1)->setText(masterOrderTimeText(model_->openTime));
    panel_->valueLabel(2)->setText(masterOrderTimeText(model_->lastCloseTime));
    panel_->valueLabel(3)->setText(masterLevelText(model_->sl));
    panel_->valueLabel(4)->setText(masterLevelText(model_->tp));
    panel_->valueLabel(5)->setText(masterSignedMoneyText(model_->totalBonusProfit));
}

void PXMMasterHistoryCL::layoutSubviews() {
    PXMMasterOrderCL::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const double iconTop = kPanelBottom + kHistoryRowGapAboveIcon;
    layoutFollowers(iconTop + kIcon / 2, width - kSide);
    layoutBand(iconTop + kIcon + kHistoryRowGapBelowIcon);
}
