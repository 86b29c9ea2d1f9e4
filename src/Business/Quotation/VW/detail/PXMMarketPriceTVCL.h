#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMMarketVW;

// The price row of an order form: the order type and side chooser over the
// whole row.
class PXMMarketPriceTVCL : public PXMBaseTVCL {
public:
    static constexpr double kVerticalInset = 5;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    const std::shared_ptr<PXMMarketVW>& marketView() const { return marketView_; }

private:
    std::shared_ptr<PXMMarketVW> marketView_;
};
