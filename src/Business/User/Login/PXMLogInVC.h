#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "ui/controls/TextFieldDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMAccountInputGroup;
class PXMEmailTextFieldVW;
class PXMPhoneTextFieldVW;
class PXMPwdTextFieldVW;
class PXMThirdLoginVW;
class PXMResponseResult;

namespace ui {
class Button;
class LinkLabel;
class NavigationController;
}  // namespace ui

// The screen on which a user signs in with a phone number (with its dialling
// region) or an e-mail address, and a password. Opened by the sign-in route
// or pushed by a web page that waits for it to go (deallocBlock). The mode of
// the last attempt that reached the server is kept on the device and chosen
// again next time; the boxes start from the remembered sign-in account.
//
// Local checks warn under the account box and send nothing. A successful
// answer hands the token to the session and closes the screen, together with
// a registration screen directly below it; the server's "unknown account"
// and "wrong password" go under the password box, anything else is a passing
// HUD text. Typed texts always stay.
//
// The outside providers' buttons sit under the sign-in button and sign in
// on their own. Everything sits in the table's header, so small screens scroll; the help
// button stays at the bottom of the screen's view.
class PXMLogInVC : public PXMBaseTBVC, public ui::TextFieldDelegate {
public:
    // The mode of the last sign-in or registration attempt in the user defaults.
    static constexpr const char* kLoginTypeKey = "kLoginTypeKey";
    static constexpr const char* kLoginTypeEmail = "EMAIL";
    static constexpr const char* kLoginTypeMobile = "MOBILE";
    // The server's answers that concern the password box.
    static constexpr int64_t kCodeUnknownAccount = 603;
    static constexpr int64_t kCodeWrongPassword = 604;
    static constexpr const char* kRegisterPath = "/app/login/register";

    // Keeps the link the sign-in gate holds as it opens this screen.
    PXMLogInVC();
    // Runs deallocBlock.
    ~PXMLogInVC() override;

    // Run when the screen goes away, whether the user signed in or not.
    std::function<void()> deallocBlock;

    bool isEmailLogin() const { return isEmailLogin_; }
    // Switches the mode (as the tabs do): stores it, shows only that mode's
    // box (the other keeps its text) and runs the completeness check.
    void setIsEmailLogin(bool isEmailLogin);

    // None until the view has loaded.
    std::shared_ptr<PXMPhoneTextFieldVW> phoneInputView() const;
    std::shared_ptr<PXMEmailTextFieldVW> emailInputView() const;
    const std::shared_ptr<PXMPwdTextFieldVW>& pwdInputView() const { return pwdInputView_; }
    std::shared_ptr<ui::Button> phoneLoginButton() const;
    std::shared_ptr<ui::Button> emailLoginButton() const;
    const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
    const std::shared_ptr<ui::Button>& forgetPwdButton() const { return forgetPwdButton_; }
    const std::shared_ptr<ui::Button>& registerButton() const { return registerButton_; }
    const std::shared_ptr<ui::Button>& needHelpButton() const { return needHelpButton_; }
    const std::shared_ptr<PXMThirdLoginVW>& thirdLoginView() const { return thirdLoginView_; }
    const std::shared_ptr<ui::LinkLabel>& privceLabel() const { return privceLabel_; }
    // The link a signed-out user was stopped on, opened once they have signed in here.
    const std::optional<std::string>& resumeLink() const { return resumeLink_; }
    // The link of the sign-in screen nearest the top of navigation, if any:
    // what a sign-in or a registration made over it goes on to.
    static std::optional<std::string> resumeLinkIn(const ui::NavigationController& navigation);

    // Whether the active account box and the password box both hold text;
    // the sign-in button is enabled exactly then.
    bool p_checkInputValid();
    // The sign-in button's action.
    void p_onLoginAction();
    void p_gotoRegister();
    void p_OnForgetPassword();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ui::TextFieldDelegate overrides (the password box):
    bool shouldReturn(ui::TextField& textField) override;

private:
    void onInitView();
    void buildHeader();
    void buildBoxes(ui::View& header, ui::View& logo);
    void buildActions(ui::View& header);
    void buildAgreement(ui::View& header, ui::View& above);
    void buildHelpButton();
    void sizeHeader();
    void loginDidFinish(const PXMResponseResult& result);
    // Closes the screen after a sign-in, with a registration screen right
    // below it, and opens the link the user was stopped on.
    void leaveAfterSignIn();
    void closeAfterSignIn();

    std::optional<std::string> resumeLink_;
    bool isEmailLogin_ = false;
    std::shared_ptr<ui::View> headerView_;
    std::shared_ptr<PXMAccountInputGroup> accountInputs_;
    std::shared_ptr<PXMPwdTextFieldVW> pwdInputView_;
    std::shared_ptr<ui::Button> loginButton_;
    std::shared_ptr<ui::Button> forgetPwdButton_;
    std::shared_ptr<ui::Button> registerButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
    std::shared_ptr<PXMThirdLoginVW> thirdLoginView_;
    std::shared_ptr<ui::LinkLabel> privceLabel_;
};
