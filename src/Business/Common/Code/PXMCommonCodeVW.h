#pragma once

#include "ui/view/View.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace core {
class Timer;
}
namespace ui {
class BoxCodeInput;
class Button;
class Label;
}  // namespace ui

// The block a user fills in after a text-message code was sent to the phone
// of the signed-in account: a heading, an explanation, the phone the code went
// to, a button to ask for a new code with a 60-second resend countdown, and
// six code boxes. It only collects the code and counts down; asking for a new
// code is the owner's (resendBlock), who reports a sent code back with
// requestCodeCompletion.
//
// A code has just been sent when the view is made, so the countdown starts
// at once. The view sizes itself to fit, ready to be a table's header.
class PXMCommonCodeVW : public ui::View {
    struct Key {};

public:
    static constexpr std::size_t kCodeLength = 6;
    static constexpr long kCountdownSeconds = 60;
    static constexpr int64_t kTickMs = 1000;
    static constexpr double kBoxSide = 60;

    static std::shared_ptr<PXMCommonCodeVW> create();

    explicit PXMCommonCodeVW(Key);
    ~PXMCommonCodeVW() override;

    // Called each time the user taps the enabled button.
    std::function<void()> resendBlock;

    // A new code went out: the button goes off and a countdown starts at once.
    void requestCodeCompletion();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Label>& phoneLabel() const { return phoneLabel_; }
    const std::shared_ptr<ui::Button>& codeButton() const { return codeButton_; }
    // Its text is the code; its change handler hears every change.
    const std::shared_ptr<ui::BoxCodeInput>& codeView() const { return codeView_; }
    // Seconds still to count down; kCountdownSeconds when idle.
    long count() const { return count_; }

protected:
    // Placed (as a table's header, say), the code boxes get a layout pass, in
    // which they begin editing once they are in a window.
    void didMoveToSuperview() override;

private:
    void p_setupViews();
    void p_setupCodeView(ui::View& row);
    void p_setupTimer();
    // (Re)starts the ticks with one at once, then one a second.
    void startTicking();
    void tick();
    void p_requestCode();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Label> phoneLabel_;
    std::shared_ptr<ui::Button> codeButton_;
    std::shared_ptr<ui::BoxCodeInput> codeView_;
    std::shared_ptr<core::Timer> timer_;
    long count_ = kCountdownSeconds;
};
