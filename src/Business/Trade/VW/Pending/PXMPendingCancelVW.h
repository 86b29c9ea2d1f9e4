#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>

class PXMResponseResult;
struct PXMMetaTraderPendingDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The centred confirmation for cancelling one pending order: symbol, side,
// lots and pending price as they were at opening, and Cancel / Confirm.
// Confirm sends the cancel once (further taps while it runs send nothing);
// the caller's block runs only after the server accepted it, before the
// pop-up closes. A refusal says the server's message and keeps it open. When
// the answer is lost it says it is checking, and the pending orders tell
// whether the order went: then as after an acceptance, else it says that
// nothing was cancelled.
class PXMPendingCancelVW : public PXMBaseAlertSTVW {
public:
    using SuccessBlock = std::function<void()>;

    static std::shared_ptr<PXMPendingCancelVW> showCancelPending(
        const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel,
        const std::shared_ptr<ui::ViewController>& controller, SuccessBlock onSuccessBlock);

    void setupViews() override;
    double widthAdaptePercent() const override { return 0.6; }

    void setPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel);
    void p_onCanacleAction();
    void p_onConfirmAction();
    bool isCancelling() const { return cancelling_; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& symbolLabel() const { return symbolLabel_; }
    const std::shared_ptr<ui::Label>& sideLabel() const { return sideLabel_; }
    const std::shared_ptr<ui::Label>& lotsLabel() const { return lotsLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

private:
    // The cancel's outcome, from its answer or from the check after a lost one.
    void cancelEnded(const PXMResponseResult& result);

    std::shared_ptr<PXMMetaTraderPendingDTO> pendingModel_;
    SuccessBlock onSuccessBlock_;
    bool cancelling_ = false;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> symbolLabel_;
    std::shared_ptr<ui::Label> sideLabel_;
    std::shared_ptr<ui::Label> lotsLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> confirmButton_;
};
