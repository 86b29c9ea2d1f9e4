#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <memory>

class PXMPhoneTextFieldVW;
class PXMSmsCodeTextFieldVW;
namespace ui {
class Button;
}

// Where the signed-in user binds a phone number, or replaces the bound one
// (isChange, fixed when the view loads from whether the user has a
// number): the new number with its dialling region, the code sent to it
// and, for a change, the code sent to the current number. Each code box
// sends its own code. Confirm is enabled while every box holds text; it
// checks each code for at least three characters (the new number's first)
// and sends the number with both codes in one request, which the server
// checks. A saved number refreshes the session's user and the screen goes
// back; a refusal keeps the form as it is.
class PXMPhoneEditViewController : public PXMBaseTBVC {
public:
    static constexpr std::size_t kMinCodeLength = 3;

    void viewDidLoad() override;

    bool isChange() const { return isChange_; }
    void setIsChange(bool isChange) { isChange_ = isChange; }
    const std::shared_ptr<PXMPhoneTextFieldVW>& phoneInputView() const { return phoneInputView_; }
    const std::shared_ptr<PXMSmsCodeTextFieldVW>& codeInputView() const { return codeInputView_; }
    const std::shared_ptr<PXMSmsCodeTextFieldVW>& sourcePhoneCodeInputView() const { return sourcePhoneCodeInputView_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

    void setupViews();
    void handleConfirmButtonEnabled();
    void confirmAction();
    void onNeedHelpAction();

private:
    std::shared_ptr<ui::View> addCaptionAndBox(ui::View& form, const std::string& caption,
                                               const std::shared_ptr<ui::View>& box, ui::View* above);

    bool isChange_ = false;
    std::shared_ptr<PXMPhoneTextFieldVW> phoneInputView_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> codeInputView_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> sourcePhoneCodeInputView_;
    std::shared_ptr<ui::Button> confirmButton_;
};
