#pragma once

#include "Business/User/Login/Password/PXMPasswordBaseVC.h"

#include <memory>
#include <optional>
#include <string>

class PXMPwdTextFieldVW;
class PXMResponseResult;

namespace ui {
class Button;
}  // namespace ui

// The second step of a password reset: the forgot-password screen hands over
// the account (a region-joined phone number or an e-mail address) and the
// code the server accepted; the user types the new password twice. Save
// checks the rules one at a time (each failure under the box it concerns,
// nothing sent), then asks the server to reset the password and goes back
// to the sign-in screen below (or to the root) so that the user signs in
// with it; it does not sign in itself. The account and the code are kept
// only for the screen's life.
class PXMSetNewPasswordVC : public PXMPasswordBaseVC {
public:
    using Text = std::optional<std::string>;

    PXMSetNewPasswordVC(Text phone, Text email, std::string code);

    const Text& phone() const { return phone_; }
    const Text& email() const { return email_; }
    const std::string& code() const { return code_; }

    // None until the view has loaded.
    const std::shared_ptr<PXMPwdTextFieldVW>& pwdInputView() const { return pwdInputView_; }
    const std::shared_ptr<PXMPwdTextFieldVW>& confirmPwdInputView() const { return confirmPwdInputView_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
    const std::shared_ptr<ui::Button>& needHelpButton() const { return needHelpButton_; }

    // Save is enabled while both boxes hold text.
    void textFieldDidTextValueChanged();
    void p_onSaveAction();

    void viewDidLoad() override;

private:
    void buildBodyViews();
    // The first broken rule's text under its box; false when one broke.
    bool checkPasswords();
    void resetDidFinish(const PXMResponseResult& result);
    void backToSignIn();

    Text phone_;
    Text email_;
    std::string code_;
    std::shared_ptr<PXMPwdTextFieldVW> pwdInputView_;
    std::shared_ptr<PXMPwdTextFieldVW> confirmPwdInputView_;
    std::shared_ptr<ui::Button> saveButton_;
    std::shared_ptr<ui::Button> needHelpButton_;
};
