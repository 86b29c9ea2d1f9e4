#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "ui/controls/TextFieldDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDatePickerVW;
class PXMTextFieldAnimationVW;
struct PXMCardDTO;
namespace ui {
class Button;
}

// The card form's one row: first and last name side by side, then card
// number, issuer, expiry and security code. The issuer and expiry are not
// typed: a tap on the issuer asks the screen for the issuer list, a tap on
// the expiry opens a year-and-month picker that starts at the current month.
// The security code is masked (a toggle reveals it) and never longer than
// four characters, typed or pasted. Every edit by the user is reported
// through onValueChangeBlock; the cell stores nothing anywhere.
class PXMCardAddTVCL : public PXMBaseShadowTableViewCell, public ui::TextFieldDelegate {
public:
    // First name, last name, card number, issuer text, expiry (epoch ms of
    // the chosen month; nothing before a choice), security code.
    using ValueChangeBlock =
        std::function<void(const std::string& firstName, const std::string& lastName, const std::string& cardNo,
                           const std::string& issuer, std::optional<int64_t> expireDate, const std::string& cvv2)>;

    static constexpr std::size_t kMaxCvv2Length = 4;
    static constexpr std::size_t kMinCvv2Length = 3;

    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    const std::shared_ptr<PXMTextFieldAnimationVW>& firstNameView() const { return firstNameView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& lastNameView() const { return lastNameView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& cardNumView() const { return cardNumView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& cardIssuerView() const { return cardIssuerView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& expireTimeView() const { return expireTimeView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& cvv2View() const { return cvv2View_; }
    const std::shared_ptr<ui::Button>& visableButton() const { return visableButton_; }
    std::optional<int64_t> expireDate() const { return expireDate_; }
    // The picker of the last expiry tap, while it is open.
    std::shared_ptr<PXMDatePickerVW> pickerView() const { return pickerView_.lock(); }

    void setOnValueChangeBlock(ValueChangeBlock block) { onValueChangeBlock_ = std::move(block); }
    void setOnShowCardIssureBlock(std::function<void()> block) { onShowCardIssureBlock_ = std::move(block); }

    // The form check: every input filled and a code of 3 or 4 characters;
    // marks only the first input that fails.
    bool checkInputValueValid();
    // Shows the chosen issuer's text; no change is reported.
    void updateCardIssure(const std::string& text);
    // Read-only filling from a saved card: names, the masked number, issuer
    // and expiry. A saved card's security code is never put into any view.
    void setCardModel(const PXMCardDTO& cardModel);

    void p_showCardIssureAlert();
    void p_showPickerView();
    void p_onVisableAction();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

    // ui::TextFieldDelegate overrides (the security-code field only):
    bool shouldBeginEditing(ui::TextField& textField) override;
    bool shouldEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

private:
    void onUpdateValue();
    std::shared_ptr<ui::Button> makeChevron();

    std::shared_ptr<PXMTextFieldAnimationVW> firstNameView_;
    std::shared_ptr<PXMTextFieldAnimationVW> lastNameView_;
    std::shared_ptr<PXMTextFieldAnimationVW> cardNumView_;
    std::shared_ptr<PXMTextFieldAnimationVW> cardIssuerView_;
    std::shared_ptr<PXMTextFieldAnimationVW> expireTimeView_;
    std::shared_ptr<PXMTextFieldAnimationVW> cvv2View_;
    std::shared_ptr<ui::Button> visableButton_;
    std::optional<int64_t> expireDate_;
    std::weak_ptr<PXMDatePickerVW> pickerView_;
    ValueChangeBlock onValueChangeBlock_;
    std::function<void()> onShowCardIssureBlock_;
};
