#pragma once

#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"

#include <cstdint>
#include <memory>

class PXMSymbolListPositionVW;

// The trend-line row with the panel of the user's open positions on its symbol
// under it (the watchlist's row while positions show).
class PXMSymbolListStyleLinePositionCL : public PXMSymbolListStyleLineCL {
public:
    using PXMSymbolListStyleLineCL::PXMSymbolListStyleLineCL;

    // The row with a panel of positionCount positions, folded or not.
    static double rowHeightWithPositionCount(int64_t positionCount, bool isOpen);

    // The row's own fill, then the panel's.
    void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) override;
    const std::shared_ptr<PXMSymbolListPositionVW>& positionView() const { return positionView_; }

    void pxm_initUI() override;

private:
    std::shared_ptr<PXMSymbolListPositionVW> positionView_;
};
