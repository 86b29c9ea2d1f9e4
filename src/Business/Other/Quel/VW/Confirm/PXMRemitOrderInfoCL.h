#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMTTitleValueVW;
namespace core {
class Timer;
}
namespace ui {
class Button;
class Label;
}  // namespace ui

// The first row of a deposit order screen: the amount to transfer with a
// copy button, the time left to pay counting down each second while the
// order waits for payment, the order number (copy button), the fee, the
// deposit amount with the fee and the exchange between the two currencies.
//
// The time left is the record's remainingTime less the time that has passed
// on the monotonic clock since the record arrived, so neither a scroll nor a
// refill of the row loses or gives back time. When it runs out the timer
// stops and the owner's end block runs once; the owner decides what follows.
class PXMRemitOrderInfoCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMRemitOrderInfoCL() override;

    // "mm:ss" under an hour, "h:mm:ss" from an hour; a negative span is 0.
    static std::string countdownText(int64_t milliseconds);
    // What the countdown shows for the record now: the span after the running
    // second, none once it has run out or when no countdown runs.
    static std::optional<int64_t> shownSpan(const PXMBaseRemitDTO& record, int64_t nowMs);
    // The deposit amount with the fee, two decimals.
    static std::string depositAmount(const PXMBaseRemitDTO& record);

    void setInfoModel(const PXMBaseRemitDTO& infoModel);
    const std::optional<PXMBaseRemitDTO>& infoModel() const { return infoModel_; }
    void setOnTimerEndBlock(std::function<void()> block) { onTimerEndBlock_ = std::move(block); }
    bool isCounting() const { return myTimer_ != nullptr; }

    const std::shared_ptr<ui::Label>& symbolLabel() const { return symbolLabel_; }
    const std::shared_ptr<ui::Button>& symbolCopyButton() const { return symbolCopyButton_; }
    const std::shared_ptr<ui::Label>& symbolTipLabel() const { return symbolTipLabel_; }
    const std::shared_ptr<ui::Button>& symbolTimeButton() const { return symbolTimeButton_; }
    const std::shared_ptr<PXMTTitleValueVW>& orderNumberView() const { return orderNumberView_; }
    const std::shared_ptr<PXMTTitleValueVW>& feeView() const { return feeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rateView() const { return rateView_; }
    const std::shared_ptr<ui::Button>& orderNumCopyButton() const { return orderNumCopyButton_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_onCopyButtonAction(const ui::Button& sender);
    void p_startTimer();
    void p_handleTimer();
    void p_destoryTimer();
    void placeOrderNumber(bool counting);

    std::optional<PXMBaseRemitDTO> infoModel_;
    std::function<void()> onTimerEndBlock_;
    std::shared_ptr<core::Timer> myTimer_;
    std::shared_ptr<ui::Label> symbolLabel_;
    std::shared_ptr<ui::Button> symbolCopyButton_;
    std::shared_ptr<ui::Label> symbolTipLabel_;
    std::shared_ptr<ui::Button> symbolTimeButton_;
    std::shared_ptr<PXMTTitleValueVW> orderNumberView_;
    std::shared_ptr<PXMTTitleValueVW> feeView_;
    std::shared_ptr<PXMTTitleValueVW> amountView_;
    std::shared_ptr<PXMTTitleValueVW> rateView_;
    std::shared_ptr<ui::Button> orderNumCopyButton_;
};
