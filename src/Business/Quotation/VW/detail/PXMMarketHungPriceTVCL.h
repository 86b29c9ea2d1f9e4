#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMPendingDigitalEditVW;

// The pending-price row of an order form: the pending-price input over the
// whole row. Every change of the price is told to onValueChangeBlock.
class PXMMarketHungPriceTVCL : public PXMBaseTVCL {
public:
    using ValueChangeBlock = std::function<void(const std::string& price)>;

    static constexpr double kVerticalInset = 15;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    // The input measures its band from the opening side: the ask to buy, the bid to sell.
    void updateAsk(const std::optional<std::string>& ask, const std::optional<std::string>& bid, int64_t side);

    const std::shared_ptr<PXMPendingDigitalEditVW>& limitView();
    void setOnValueChangeBlock(ValueChangeBlock block) { onValueChangeBlock_ = std::move(block); }

private:
    std::shared_ptr<PXMPendingDigitalEditVW> limitView_;
    ValueChangeBlock onValueChangeBlock_;
};
