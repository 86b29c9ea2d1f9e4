#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
class ViewController;
}  // namespace ui

// A small centred panel of the verification-code flows: a title, an
// explanation, the phone number the code goes to and a confirmation button.
// It sends nothing itself: confirming runs the caller's block, then closes
// the panel; a tap on the dimmed background closes it without the block.
class PXMSMSValidSendVW : public PXMBaseAlertSTVW {
public:
    static constexpr double kHeight = 200;

    static std::shared_ptr<PXMSMSValidSendVW> showWithPhone(const std::string& phone,
                                                            const std::shared_ptr<ui::ViewController>& controller,
                                                            std::function<void()> onConfirmAction);

    explicit PXMSMSValidSendVW(const ui::Rect& frame) : PXMBaseAlertSTVW(frame) {}

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<ui::Label>& phoneLabel() const { return phoneLabel_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

    std::function<void()> confirmBlock;

    void onSubmitAction();

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    // As wide as the screen's shorter side.
    double widthAdaptePercent() const override { return 1.0; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::Label> phoneLabel_;
    std::shared_ptr<ui::Button> confirmButton_;
};
