#pragma once

#include "Business/User/Login/Password/PXMPasswordBaseVC.h"

#include <cstdint>
#include <memory>
#include <string>

class PXMAccountInputGroup;
class PXMEmailTextFieldVW;
class PXMPhoneTextFieldVW;
class PXMResponseResult;
class PXMSmsCodeTextFieldVW;

namespace ui {
class Button;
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
// code box, anything else is a passing HUD text. Nothing is stored. While
// the code box's spam tip shows, Next stands below it.
class PXMForgetPasswordVC : public PXMPasswordBaseVC {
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
    std::shared_ptr<PXMPhoneTextFieldVW> phoneInputView() const;
    std::shared_ptr<PXMEmailTextFieldVW> emailInputView() const;
    const std::shared_ptr<PXMSmsCodeTextFieldVW>& smsCodeInputView() const { return smsCodeInputView_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    std::shared_ptr<ui::Button> phoneLoginButton() const;
    std::shared_ptr<ui::Button> emailLoginButton() const;
    const std::shared_ptr<ui::Button>& needHelpButton() const { return needHelpButton_; }

    // Whether Next may be tapped: an account of the mode (a phone number of
    // at least the settings' length) and a code; sets Next's state to it.
    bool p_checkInputValid();
    void p_onNextAction();
    void gotoResetPwdController();

    void viewDidLoad() override;

private:
    void buildBodyViews();
    void buildInputs(ui::View& title);
    void buildNextAndHelp();
    void keepNextClearOfCodeTip();
    void verifyDidFinish(const PXMResponseResult& result);

    bool isEmailLogin_ = false;
    std::shared_ptr<PXMAccountInputGroup> accountInputs_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> smsCodeInputView_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
};
