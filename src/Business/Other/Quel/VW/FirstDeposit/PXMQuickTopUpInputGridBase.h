#pragma once

#include "Business/Common/KeyBoard/PXMNumberKeyBoardDelegate.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickDepositInputGridSuperViewProtocol.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMActionDisabledTextField;
namespace ui {
class Label;
}  // namespace ui

// What both custom-amount tiles do, whatever they look like: a custom face
// until tapped, then a field on the app's numeric keypad, then a face
// showing the accepted amount. While typing the tile colours itself by
// whether the amount lies within the owner's bounds, and tells its owner
// exactly what it holds: the amount while it is in range, no amount the
// moment the text is empty or out of range, so an owner never keeps an
// amount the tile no longer shows. A look class builds the faces and says
// how an amount reads on them.
class PXMQuickTopUpInputGridBase : public ui::View,
                                   public PXMNumberKeyBoardDelegate,
                                   public ui::TextFieldDelegate {
public:
    const std::optional<std::string>& minDeposit() const { return minDeposit_; }
    const std::optional<std::string>& maxDeposit() const { return maxDeposit_; }
    void setMinDeposit(const std::optional<std::string>& minDeposit);
    void setMaxDeposit(const std::optional<std::string>& maxDeposit);
    // A second upper bound (an available balance); none limits nothing.
    void setMax2(const std::optional<std::string>& max2) { max2_ = max2; }
    const std::optional<std::string>& amount() const { return amount_; }
    bool isSelected() const { return isSelected_; }
    void setWeakSuperView(const std::shared_ptr<PXMQuickDepositInputGridSuperViewProtocol>& owner) {
        weakSuperView_ = owner;
    }

    // The field's text.
    const std::string& text() const;
    // Puts an amount in from outside and reports it at once; no bound applies.
    void setText(const std::string& text);
    // Back to the idle face; a running edit ends first, with its check.
    void unselect();
    // Checks the current text as if it had just been typed and finished.
    void judge();
    // Starts an edit, as a tap on a face does.
    void beginEditing();
    // What a tap on a face does: starts the edit once the tap has been
    // handled. The keyboard's tap-outside rule looks at a tap after its views
    // have, and would end at once an edit the tap itself had begun.
    void beginEditingAfterTap();

    const std::shared_ptr<PXMActionDisabledTextField>& inputView() const { return inputView_; }
    const std::shared_ptr<ui::View>& depositView() const { return depositView_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }

    // Whether text is an amount the keypad could have typed (digits with at
    // most one point and two decimals: a pasted or hardware-typed text has to
    // pass this too) within [minimum, maximum] and at most max2; every
    // comparison in decimal, all bounds inclusive, a missing minimum as 0,
    // and a maximum that is missing or not above 0 as no maximum (as the
    // deposit amount row reads a channel's limits).
    static bool isInRange(const std::string& text, const std::optional<std::string>& minimum,
                          const std::optional<std::string>& maximum, const std::optional<std::string>& max2);
    // What the keypad may make of current with string added: digits, one
    // point, two decimals, and a lone leading "0" replaced by the next digit.
    // Nothing refuses the key.
    static std::optional<std::string> filteredText(const std::string& current, const std::string& string);

    // PXMNumberKeyBoardDelegate overrides:
    bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) override;

    // ui::TextFieldDelegate overrides:
    bool shouldBeginEditing(ui::TextField& textField) override;
    void didEndEditing(ui::TextField& textField) override;

protected:
    explicit PXMQuickTopUpInputGridBase(const ui::Rect& frame);

    // Builds the field and the accepted face and stacks them with the look's
    // custom face between: field, custom face, accepted face (topmost).
    void setupFaces(const std::shared_ptr<ui::View>& customFace);
    void setBorderHex(uint32_t rgb);

    // The look's custom face.
    virtual ui::View& customFace() = 0;
    // How an accepted amount reads on the accepted face.
    virtual std::string amountText(const std::optional<std::string>& amount) const = 0;
    // The accepted face's colours once the user's own amount is accepted.
    virtual void applyAcceptedLook() = 0;

private:
    void fieldValueChanged();
    void report(const std::optional<std::string>& money);
    void reportError();
    void showIdle();
    void showAccepted(bool fromOutside);

    std::optional<std::string> minDeposit_;
    std::optional<std::string> maxDeposit_;
    std::optional<std::string> max2_;
    std::optional<std::string> amount_;
    bool isSelected_ = false;
    std::weak_ptr<PXMQuickDepositInputGridSuperViewProtocol> weakSuperView_;
    std::shared_ptr<PXMActionDisabledTextField> inputView_;
    std::shared_ptr<ui::View> depositView_;
    std::shared_ptr<ui::Label> amountL_;
};
