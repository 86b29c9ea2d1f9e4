#pragma once

#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include <functional>
#include <optional>

// The owner side of the custom-amount tile. Owners find their tile by the
// view tag kTileTag.
class PXMQuickDepositInputGridSuperViewProtocol {
public:
    static constexpr int kTileTag = 10000;
    // A report: the amount in `money`, or nothing for no amount.
    using CustomAmountBlock = std::function<void(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record)>;

    virtual ~PXMQuickDepositInputGridSuperViewProtocol() = default;

    // At the start of every edit: the owner clears its other amount choices.
    virtual void unselectAll() = 0;
    // The amount typed or finished lies outside the bounds.
    virtual void handleError(bool error) = 0;
    virtual const CustomAmountBlock& customAmountBlock() const = 0;
    virtual void setCustomAmountBlock(CustomAmountBlock block) = 0;
};
