#pragma once

#include "Business/Base/PXMBaseVC.h"

#include <cstdint>
#include <memory>
#include <string>

class PXMEmailTextFieldVW;
class PXMPhoneTextFieldVW;
class PXMResponseResult;
class PXMSmsCodeTextFieldVW;

namespace ui {
class Button;
class LayoutConstraint;
}  // namespace ui

// The first step of a password reset: the user names the account by phone
// number (with its dialling region) or by e-mail address, has a code sent
// there by the code box, types it and taps Next. The screen asks the server
// to verify the code and, when it holds, pushes the set-new-password screen
// with the account and the code; the password changes only there.
//
// The code box always sends to the account of the visible mode, so a switch
// of mode needs no retyping. A local check warns under the account box and
// sends nothing; the server's "wrong code" and "expired code" go under the
// code box, anything else is a passing HUD text. Nothing is stored.
class PXMForgetPasswordVC : public PXMBaseVC {
public:
    // The server's answers about the code.
    static constexpr int64_t kCodeWrongCode = 630;
    static constexpr int64_t kCodeExpiredCode = 631;

    PXMForgetPasswordVC() = default;

    bool isEmailLogin() const { return isEmailLogin_; }
    // As the tabs switch: shows the mode's box and points the code box at
    // its account; Next keeps its state until the next change of an input.
    void setIsEmailLogin(bool isEmailLogin);

    // None until the view has loaded.
    const std::shared_ptr<PXMPhoneTextFieldVW>& phoneInputView() const { return phoneInputView_; }
    const std::shared_ptr<PXMEmailTextFieldVW>& emailInputView() const { return emailInputView_; }
    const std::shared_ptr<PXMSmsCodeTextFieldVW>& smsCodeInputView() const { return smsCodeInputView_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    const std::shared_ptr<ui::Button>& phoneLoginButton() const { return phoneLoginButton_; }
    const std::shared_ptr<ui::Button>& emailLoginButton() const { return emailLoginButton_; }
    const std::shared_ptr<ui::Button>& needHelpButton() const { return needHelpButton_; }

    // Whether Next may be tapped: an account of the mode (a phone number of
    // at least the settings' length) and a code; sets Next's state to it.
    bool p_checkInputValid();
    void p_onNextAction();
    void gotoResetPwdController();

    void viewDidLoad() override;
    void viewSafeAreaInsetsDidChange() override;

private:
    void buildBodyViews();
    void p_buildTabs(ui::View& title);
    void p_buildInputs();
    void p_buildNextAndHelp();
    // The account of the visible mode: the region-joined number or the e-mail text.
    std::string p_account() const;
    void p_verifyDidFinish(const PXMResponseResult& result);

    bool isEmailLogin_ = false;
    std::shared_ptr<PXMPhoneTextFieldVW> phoneInputView_;
    std::shared_ptr<PXMEmailTextFieldVW> emailInputView_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> smsCodeInputView_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<ui::Button> phoneLoginButton_;
    std::shared_ptr<ui::Button> emailLoginButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
    std::shared_ptr<ui::LayoutConstraint> titleTop_;
};
