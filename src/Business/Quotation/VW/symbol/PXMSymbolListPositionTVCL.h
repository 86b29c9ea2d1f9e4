#pragma once

#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"

#include <cstdint>
#include <memory>

class PXMSymbolListPositionVW;

// The custom-columns row with the panel of the user's open positions on its
// symbol 5 points under it (the watchlist's row while positions show).
class PXMSymbolListPositionTVCL : public PXMSymbolListTVCL {
public:
    using PXMSymbolListTVCL::PXMSymbolListTVCL;

    // The row with a panel of positionCount positions, folded or not.
    static double rowHeightWithPositionCount(int64_t positionCount, bool isOpen);

    // The row's own fill, then the panel's.
    void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel) override;
    const std::shared_ptr<PXMSymbolListPositionVW>& positionView() const { return positionView_; }

    void pxm_initUI() override;

private:
    std::shared_ptr<PXMSymbolListPositionVW> positionView_;
};
