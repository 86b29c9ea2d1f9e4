#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMTransitionButton;
namespace core {
class Timer;
}
namespace ui {
class Label;
class TextField;
}  // namespace ui

// The e-mail code row of the withdrawal account forms: the send button asks
// for a code to the signed-in user's e-mail (read at each send, never kept
// here) and then counts 60 seconds down on itself, 59 at once, before it
// offers to send again; a refused send says the server's message on the
// screen on top and changes nothing. Each edit of the code is kept in code
// and told through valueChangedBlock; the form judges and sends it. The
// countdown runs on while the table scrolls and ends with the row.
class PXMCashOutZotaFillCodeTVCL : public PXMBaseTVCL {
public:
    static constexpr long kCountdownSeconds = 60;
    static constexpr int64_t kTickMs = 1000;

    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMCashOutZotaFillCodeTVCL() override;

    // The field's text after the last edit; none before the first.
    const std::optional<std::string>& code() const { return code_; }
    std::function<void()> valueChangedBlock;
    long count() const { return count_; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::TextField>& field() const { return field_; }
    const std::shared_ptr<PXMTransitionButton>& sendButton() const { return sendButton_; }
    const std::shared_ptr<ui::View>& bottomLine() const { return bottomLine_; }

    // A missing code: the underline turns red and the row shakes.
    void shakeAndShowBottomRedLine();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_sendCode();
    void p_startTimer();
    void tick();
    void fieldValueChanged();

    std::optional<std::string> code_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::TextField> field_;
    std::shared_ptr<PXMTransitionButton> sendButton_;
    std::shared_ptr<ui::View> bottomLine_;
    std::shared_ptr<core::Timer> timer_;
    long count_ = 0;
};
