#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Extension/BackButtonHandlerProtocol.h"
#include "ui/controls/TextFieldDelegate.h"

#include <memory>
#include <string>

class PXMAccountInputGroup;
class PXMEmailTextFieldVW;
class PXMInvitationCodeVW;
class PXMPhoneTextFieldVW;
class PXMPwdTextFieldVW;
class PXMResponseResult;
class PXMSmsCodeTextFieldVW;
class PXMThirdLoginVW;

namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

// The screen on which a new user opens an account: an e-mail address or a
// phone number, the verification code sent to it (the code box sends it
// itself), a password and, optionally, an invitation code. Every opening
// starts in e-mail mode; the two tabs switch modes and each box keeps its
// text. The register button is enabled while the account, the code and the
// password are filled in; its action checks the form, and a check that fails
// warns under its box and sends nothing.
//
// A successful registration signs the user in at once, returns to the root
// of the navigation stack (going on to the link a sign-in screen below it
// was opened for) and, once the user's record and the welcome bonus
// have both been fetched again, may offer the demo account over whatever
// screen is then on top. Server refusals stay on the screen with every text
// kept: a taken account under the phone or e-mail box, a wrong or expired
// code under the code box, anything else as a passing HUD text.
//
// The outside providers below the register button sign in (or register) at
// once through their own view. The back button asks first while a welcome
// bonus is on offer.
class PXMRegisterVC : public PXMBaseTBVC, public BackButtonHandlerProtocol, public ui::TextFieldDelegate {
public:
    // The mode of the last attempt that passed the checks, read by sign-in.
    static constexpr const char* kLoginTypeKey = "kLoginTypeKey";
    static constexpr const char* kLoginTypeEmail = "EMAIL";
    static constexpr const char* kLoginTypeMobile = "MOBILE";
    // Joined with the new user's id: the time of the registration, in
    // seconds since 1970 as decimal text.
    static constexpr const char* kRegisterSuccessTimeKey = "kRegisterSuccessTimeKey";
    static constexpr const char* kRegisterPath = "/app/login/register";
    // Answer codes the screen places under a box.
    static constexpr int64_t kCodeAccountTaken = 513;
    static constexpr int64_t kCodeWrongCode = 630;
    static constexpr int64_t kCodeExpiredCode = 631;
    static constexpr double kBoxHeight = 46;

    void viewDidLoad() override;

    bool isEmailLogin() const { return isEmailLogin_; }
    // Shows the box of the mode and points the code box at it.
    void setIsEmailLogin(bool isEmailLogin);

    // Whether the account, the code and the password are all filled in;
    // enables the register button exactly then.
    bool p_checkInputValid();
    // Checks the form and, when it passes, sends the registration.
    void p_onCheckAction();
    // After a registration: refreshes the user and the welcome bonus at once
    // and, when both have answered, offers the demo account when the bonus
    // is above 0 and the user's demo switch is on. registerTime is stored for
    // the new user once the refresh has answered with their record.
    static void handleRegisterSuccessAlert(const std::string& registerTime);
    // The sign-in screen: back to one below in the stack, else opened anew.
    void p_gotoLoginAction();

    std::shared_ptr<PXMEmailTextFieldVW> emailInputView() const;
    std::shared_ptr<PXMPhoneTextFieldVW> phoneInputView() const;
    const std::shared_ptr<PXMSmsCodeTextFieldVW>& smsCodeInputView() const { return smsCodeInputView_; }
    const std::shared_ptr<PXMPwdTextFieldVW>& pwdInputView() const { return pwdInputView_; }
    const std::shared_ptr<PXMInvitationCodeVW>& invitationView() const { return invitationView_; }
    std::shared_ptr<ui::Button> emailLoginButton() const;
    std::shared_ptr<ui::Button> phoneLoginButton() const;
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
    const std::shared_ptr<ui::Button>& needHelpButton() const { return needHelpButton_; }
    const std::shared_ptr<PXMThirdLoginVW>& thirdLoginView() const { return thirdLoginView_; }
    const std::shared_ptr<ui::Label>& privceLabel() const { return privceLabel_; }

    // BackButtonHandlerProtocol overrides:
    bool navigationShouldPopOnBackButton() override;

    // ui::TextFieldDelegate overrides (the password box's field):
    bool shouldReturn(ui::TextField& textField) override;

private:
    void setupViews();
    void makeBoxes();
    void wireBoxes();
    void makeHeader();
    void layOutHeader(ui::View& header);
    void fitHeader();
    // The first failing local check's warning, under its box; true when all pass.
    bool checkForm();
    void handleAnswer(const PXMResponseResult& result);
    void registerDidSucceed(const PXMResponseResult& result);

    bool isEmailLogin_ = true;
    std::shared_ptr<ui::View> headerView_;
    std::shared_ptr<PXMAccountInputGroup> accountInputs_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> smsCodeInputView_;
    std::shared_ptr<PXMPwdTextFieldVW> pwdInputView_;
    std::shared_ptr<PXMInvitationCodeVW> invitationView_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<ui::Button> loginButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
    std::shared_ptr<PXMThirdLoginVW> thirdLoginView_;
    std::shared_ptr<ui::Label> privceLabel_;
};
