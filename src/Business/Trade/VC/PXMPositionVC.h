#pragma once

#include "Business/Trade/VC/PXMMetaTraderBaseStatusVC.h"

#include <memory>

class PXMPositionListView;

// The open-position page of the trade tab: the position list fills it and
// loads and refreshes itself from the trading-account service.
class PXMPositionVC : public PXMMetaTraderBaseStatusVC {
public:
    using PXMMetaTraderBaseStatusVC::PXMMetaTraderBaseStatusVC;

    void viewDidLoad() override;

    const std::shared_ptr<PXMPositionListView>& positionListView() const { return positionListView_; }

private:
    std::shared_ptr<PXMPositionListView> positionListView_;
};
