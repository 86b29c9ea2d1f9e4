#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/controls/TextFieldDelegate.h"

#include <memory>
#include <string>

class PXMTransitionButton;
namespace ui {
class Label;
class TextField;
}  // namespace ui

// Where the signed-in user changes the nickname: the field starts with the
// present one and the keyboard up, and takes at most 24 UTF-16 units (a
// longer change, typed or pasted, is refused whole). Save (or the keyboard's
// Done) checks the text as typed: empty or unchanged shakes the field; under
// 2 or over 24 units, or a punctuation mark or emoji, shakes it with the
// warning of that rule. A text that passes is sent; the session's record
// takes it and the screen goes back, while a refusal shows the server's
// message and keeps the text.
class PXMEditUserNameVC : public PXMBaseVC, public ui::TextFieldDelegate {
public:
    static constexpr std::size_t kMinLength = 2;
    static constexpr std::size_t kMaxLength = 24;

    // What the check finds, in the order it looks.
    enum class Check { empty, unchanged, length, special, passed };
    static Check check(const std::string& text, const std::string& userName);

    explicit PXMEditUserNameVC(std::string userName);
    static std::shared_ptr<PXMEditUserNameVC> initWithUserName(std::string userName);

    void viewDidLoad() override;
    // The field takes the keyboard as soon as it is on screen.
    void viewDidAppear(bool animated) override;

    const std::string& userName() const { return userName_; }
    const std::shared_ptr<ui::TextField>& nameTextField() const { return nameTextField_; }
    const std::shared_ptr<ui::Label>& warningLabel() const { return warningLabel_; }
    const std::shared_ptr<PXMTransitionButton>& checkButton() const { return checkButton_; }

    // TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;
    bool shouldReturn(ui::TextField& textField) override;

private:
    void setupViews();
    void p_onCheckAction();
    void sendName(const std::string& name);

    std::string userName_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> ruleLabel_;
    std::shared_ptr<ui::TextField> nameTextField_;
    std::shared_ptr<ui::Label> warningLabel_;
    std::shared_ptr<PXMTransitionButton> checkButton_;
};
