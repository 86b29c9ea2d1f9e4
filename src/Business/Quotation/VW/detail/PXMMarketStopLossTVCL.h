#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMSLTPEditField;
class PXMSwitch;
namespace ui {
class Label;
}

// The stop-loss or take-profit row of an order form while the limit is off:
// its title and a switch. The form swaps it for the expanded row when the
// switch goes on and back when it goes off; both rows take the same update,
// called when the row is dequeued, on every quote and after every change of
// the order. The rows keep no order data: the form holds the price.
class PXMMarketStopLossTVCL : public PXMBaseTVCL {
public:
    using SwitchChangeBlock = std::function<void(bool on)>;
    using ValueChangeBlock = std::function<void(const std::string& price)>;
    using AimValueChangeBlock = std::function<void()>;

    static constexpr double kTitleLeft = 15;
    static constexpr double kTitleTop = 20;
    static constexpr double kSwitchRight = 25;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    // ask and bid: the quote (a position passes its open price on the
    // opening side); limitLevel: the stop level as a price distance; step:
    // the tick size; rate: profit currency into account currency.
    virtual void updateAsk(const std::optional<std::string>& ask, const std::optional<std::string>& bid,
                           const std::optional<std::string>& pendingPrice, int64_t side, bool isTakProfit,
                           bool isPending, const std::optional<std::string>& settingValue,
                           const std::optional<std::string>& limitLevel, const std::optional<std::string>& step,
                           uint64_t priceScale, const std::optional<std::string>& lots,
                           const std::optional<std::string>& contractSize, const std::optional<std::string>& rate,
                           const std::optional<std::string>& margin);

    const std::shared_ptr<ui::Label>& nameLabel();
    const std::shared_ptr<PXMSwitch>& mySwitch();
    const std::shared_ptr<PXMSLTPEditField>& priceField() const { return priceField_; }
    const std::shared_ptr<PXMSLTPEditField>& amountField() const { return amountField_; }

    bool isTakeProfit() const { return isTakeProfit_; }
    void setIsTakeProfit(bool isTakeProfit) { isTakeProfit_ = isTakeProfit; }
    void setOnSwitchChangeBlock(SwitchChangeBlock block) { onSwitchChangeBlock_ = std::move(block); }
    void setOnValueChangeBlock(ValueChangeBlock block) { onValueChangeBlock_ = std::move(block); }
    void setOnAimValueChangeBlock(AimValueChangeBlock block) { onAimValueChangeBlock_ = std::move(block); }

protected:
    // The localised "Take profit" or "Stop loss".
    static std::string titleText(bool isTakProfit);

    std::shared_ptr<PXMSLTPEditField> priceField_;
    std::shared_ptr<PXMSLTPEditField> amountField_;
    SwitchChangeBlock onSwitchChangeBlock_;
    ValueChangeBlock onValueChangeBlock_;
    AimValueChangeBlock onAimValueChangeBlock_;
    bool isTakeProfit_ = false;

private:
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<PXMSwitch> mySwitch_;
};
