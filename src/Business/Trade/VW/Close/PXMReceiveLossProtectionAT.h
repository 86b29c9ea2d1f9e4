#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The alert that offers the loss-protection claim of a closed deal: the
// amount it pays (signed with "+" unless it is negative or unknown) and one
// button. It sends nothing itself: the button closes it and then runs
// receiveBlock; closing it by a tap outside claims nothing. Always 280
// points wide.
class PXMReceiveLossProtectionAT : public PXMBaseAlertSTVW {
public:
    using ReceiveBlock = std::function<void()>;

    static constexpr double kWidth = 280;

    static std::shared_ptr<PXMReceiveLossProtectionAT> viewWithAmount(const std::string& amount,
                                                                      ReceiveBlock receiveBlock);
    // The amount as the alert writes it: "+$12.50", "-$3.00", "--".
    static std::string amountText(const std::string& amount);

    double widthAdaptePercent() const override;

    const std::string& amount() const { return amount_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

protected:
    // The twin alerts share everything but their class.
    template <class Alert>
    static std::shared_ptr<Alert> make(const std::string& amount, ReceiveBlock receiveBlock) {
        auto alert = create<Alert>();
        alert->amount_ = amount;
        alert->receiveBlock_ = std::move(receiveBlock);
        alert->p_setupViews();
        return alert;
    }

private:
    void p_setupViews();

    std::string amount_;
    ReceiveBlock receiveBlock_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> button_;
};
