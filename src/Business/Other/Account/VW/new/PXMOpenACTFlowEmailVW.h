#pragma once

#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
}  // namespace ui
class PXMEmailTipVW;
class PXMLabel;
class PXMSMSCodeInputVW;

// The first page of the live-account opening: the user types an e-mail
// address, has a code sent to it and types the code; Next asks the server to
// bind the address. A bound address goes into the trading-account service's
// opening information and block tells the host to move on. Invalid input
// never reaches the server (no "@", or a code under 3 characters, warns
// under its field); a refused binding keeps both fields as they are, and a
// wrong or expired code also marks the code input red. A pasted address
// loses its blanks; typed blanks stay in the field and leave the address
// only when it is sent.
class PXMOpenACTFlowEmailVW : public ui::View, public PXMNormalInputViewDelegate {
    struct Key {};

public:
    static constexpr size_t kMinimumCodeLength = 3;
    static constexpr int64_t kCodeWrong = 630;
    static constexpr int64_t kCodeExpired = 632;

    static std::shared_ptr<PXMOpenACTFlowEmailVW> init();
    explicit PXMOpenACTFlowEmailVW(Key);

    // Called once the address is bound.
    std::function<void()> block;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMNormalInputVW>& emailInputView() const { return emailInputView_; }
    const std::shared_ptr<PXMSMSCodeInputVW>& codeInputView() const { return codeInputView_; }
    const std::shared_ptr<PXMLabel>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<ui::ImageView>& bubbleImageView() const { return bubbleImageView_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
    const std::shared_ptr<PXMEmailTipVW>& emailTipView() const { return emailTipView_; }

    // Next: the local checks, then the binding request.
    void p_nextAction();

    // PXMNormalInputViewDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

private:
    void p_setupViews();
    void makeInputs();
    void makeHint();
    void layOut();
    void wireInputs();
    void emailChanged(const std::string& text);
    void updateNextButton();
    void bindingAnswered(const std::string& email, int64_t code, const std::string& message);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMNormalInputVW> emailInputView_;
    std::shared_ptr<PXMSMSCodeInputVW> codeInputView_;
    std::shared_ptr<PXMLabel> tipLabel_;
    std::shared_ptr<ui::ImageView> bubbleImageView_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<ui::Button> serviceButton_;
    std::shared_ptr<PXMEmailTipVW> emailTipView_;
};
