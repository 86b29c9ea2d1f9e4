#pragma once

#include "Business/User/Login/Input/PXMNormalInputVW.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {
class Timer;
}

// The labelled code input with its own send button: the owner keeps the
// destination up to date (updateDest: a region-joined number or an e-mail
// address); the button checks it, asks the server for a code and counts 60
// seconds down before it offers to send again. A destination that fails the
// check is warned about under destInputView (or under this input) and
// nothing is sent. The server's code 632 also marks this input red and
// shakes it; every failure says the server's message, and leaves the button
// usable at once. After a code went to an e-mail address outside the
// account-opening flow, an alert reminds the user to look in the spam folder.
class PXMSMSCodeInputVW : public PXMNormalInputVW {
public:
    static constexpr long kCountdownSeconds = 60;
    static constexpr int64_t kTickMs = 1000;
    static constexpr int64_t kCodeSentTooOften = 632;

    // A phone destination (type true) unless told otherwise.
    static std::shared_ptr<PXMSMSCodeInputVW> initWithFrame(const ui::Rect& frame) {
        return PXMNormalInputVW::initWithFrame<PXMSMSCodeInputVW>(frame);
    }
    static std::shared_ptr<PXMSMSCodeInputVW> initWithFrame(const ui::Rect& frame, bool type,
                                                            bool openAccountFlow = false);

    PXMSMSCodeInputVW(Key key, const ui::Rect& frame) : PXMNormalInputVW(key, frame) {}
    ~PXMSMSCodeInputVW() override;

    // true: the code goes to a phone; false: to an e-mail address.
    bool type() const { return type_; }
    bool isInOpenAccountFlow() const { return isInOpenAccountFlow_; }
    const std::string& dest() const { return dest_; }
    void updateDest(const std::string& dest, bool type);
    void setDestInputView(const std::shared_ptr<PXMNormalInputVW>& view) { destInputView_ = view; }
    std::function<void()> sendCodeSuccessBlock;

    const std::shared_ptr<ui::Button>& sendCodeButton() const { return sendCodeButton_; }
    long currentTime() const { return currentTime_; }

    void startTimer();
    void stopTimer();
    void p_sendCodeAction(ui::Button& button);

protected:
    void onInitView() override;

private:
    void tick();
    bool checkDest();
    void showCodeTip();

    bool type_ = true;
    bool isInOpenAccountFlow_ = false;
    std::string dest_;
    std::weak_ptr<PXMNormalInputVW> destInputView_;
    std::shared_ptr<ui::Button> sendCodeButton_;
    std::shared_ptr<core::Timer> timer_;
    long currentTime_ = 0;
};
