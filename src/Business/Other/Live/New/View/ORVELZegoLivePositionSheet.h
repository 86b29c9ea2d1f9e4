#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <cstdint>
#include <memory>

class PXMPositionListView;

// The live room's positions sheet: the current account's open positions
// with live profit, as the trade tab lists them, in a bottom sheet of the
// full portrait width and 0.6 of the portrait height in either
// orientation. The list's own actions (a row's detail, the empty state's
// way to the markets) close the sheet first. One sheet for each tap of the
// toolbar's button; it goes when it is dismissed.
class ORVELZegoLivePositionSheet : public PXMBaseAlertSTVW {
public:
    static constexpr double kHeightShare = 0.6;
    static constexpr double kTopCornerRadius = 15;
    // The corners wait for the sheet's final size.
    static constexpr int64_t kCornerDelayMs = 250;

    ORVELZegoLivePositionSheet() = default;
    static std::shared_ptr<ORVELZegoLivePositionSheet> sheet();

    static ui::Size sheetSize();

    const std::shared_ptr<PXMPositionListView>& positionListView() const { return positionListView_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

private:
    std::shared_ptr<PXMPositionListView> positionListView_;
};
