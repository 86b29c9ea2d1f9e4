/*
 * Adapts the ranking row once the base has built its views; the colour set there lasts, as this
 * p_handleChg writes only text.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingTradeVolumeListCell.h"

#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"

void PXMTrackingTradeVolumeListCell::pxm_initUI() {
    PXMTrackingRiseFallListCL::pxm_initUI();
    hideLine();
    chgLabel()->setTextColor(PXMThemeManager::sharedManager().mainColor);
}

void PXMTrackingTradeVolumeListCell::p_handleChg(const PXMTrackingListDTO& model) {
    chgLabel()->setText(model.totalVolume.value_or(""));
}
