#pragma once

#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMLabel;

namespace core {
class Timer;
}
namespace ui {
class Control;
class GestureRecognizer;
class ImageView;
}

// The verification-code box: it sends the code itself. Its send button
// checks the destination the owner keeps up to date with updateDest (a
// region-joined number or an e-mail address), asks the server to send the
// code and then counts 60 seconds down before it offers to send again. A
// destination that fails the check is warned about in destInputView (the
// screen's phone or e-mail box) and nothing is sent. The server's code 632
// is warned about in the box itself, other failures are a HUD text on the
// key window; a failed send leaves the button usable at once.
//
// After a code went to an e-mail address a tip bubble under the box reminds
// the user to look in the spam folder; a tap on it hides it and goes on to
// the control it covers. The owner is told as the tip shows and once it has
// gone (codeTipShownBlock), so that it can keep its controls clear of it.
class PXMSmsCodeTextFieldVW : public PXMTextFieldVW {
public:
    static constexpr uint64_t kTypePhone = 0;
    static constexpr uint64_t kTypeEmail = 1;
    static constexpr long kCountdownSeconds = 60;
    static constexpr int64_t kTickMs = 1000;
    // The server's answer to a code asked for again too soon.
    static constexpr int64_t kCodeSentTooOften = 632;

    static std::shared_ptr<PXMSmsCodeTextFieldVW> initWithFrame(const ui::Rect& frame) {
        return PXMTextFieldVW::initWithFrame<PXMSmsCodeTextFieldVW>(frame);
    }

    PXMSmsCodeTextFieldVW(Key key, const ui::Rect& frame) : PXMTextFieldVW(key, frame) {}
    ~PXMSmsCodeTextFieldVW() override;

    const std::string& dest() const { return dest_; }
    uint64_t type() const { return type_; }
    // Called by the owner at set-up and after every change of the
    // destination or of its kind (kTypePhone, kTypeEmail).
    void updateDest(const std::string& dest, uint64_t type);
    void setDestInputView(const std::shared_ptr<PXMTextFieldVW>& view) { destInputView_ = view; }
    // Called after a code was sent.
    std::function<void()> sendCodeSuccessBlock;
    // Called with true as the spam tip comes up, with false once it has gone.
    std::function<void(bool shown)> codeTipShownBlock;

    const std::shared_ptr<ui::Button>& sendCodeButton() const { return sendCodeButton_; }
    const std::shared_ptr<ui::ImageView>& bubbleImageView() const { return bubbleImageView_; }
    const std::shared_ptr<PXMLabel>& tipLabel() const { return tipLabel_; }
    long currentTime() const { return currentTime_; }

    void sendCodeAction(ui::Button& button);
    void startTimer();
    void stopTimer();
    void handleTimer();
    void showCodeTip();

protected:
    void setupViews() override;
    void setRightView() override;
    // The tip bubble lives in the superview, as the box clips its contents.
    void didMoveToSuperview() override;

private:
    // Whether dest may be sent to; when not, the warning is shown.
    // Warnings go under the destination's box, or under this one when none is linked.
    bool checkDest();
    void setupTipBubble();
    void hideCodeTipForTap(const ui::GestureRecognizer& tap);
    static std::shared_ptr<ui::Control> codeTipControlAt(const std::shared_ptr<ui::View>& view);
    static void handCodeTipTapTo(ui::Control& control);

    std::string dest_;
    uint64_t type_ = kTypePhone;
    std::weak_ptr<PXMTextFieldVW> destInputView_;
    std::shared_ptr<ui::Button> sendCodeButton_;
    std::shared_ptr<core::Timer> timer_;
    long currentTime_ = 0;
    std::shared_ptr<ui::ImageView> bubbleImageView_;
    std::shared_ptr<PXMLabel> tipLabel_;
};
