#pragma once

#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
class LayoutConstraint;
class TextField;
}  // namespace ui

// The boxed single-line input of the sign-in, registration and password
// screens: a rounded panel holding one text field with a left and a right
// accessory, and a warning inside its lower left corner. The panel draws a
// frame in the brand colour while the field edits. The owner sets the
// placeholder, the length limit and valueChangedBlock, reads text, shows
// warnings with showWarnMessage and may answer the field's questions as its
// delegate. A warning stays until editing of the box next begins.
//
// The box is as high as its frame at creation, and holds that height itself:
// its owner places it without a height. A warning longer than the box is
// wide wraps inside it, and the box grows below the field to hold every
// line, so the owner lays out what follows from the box's bottom (and, where
// the box sits in a view sized once, refits it on warningChangedBlock).
//
// The base box is not used on its own: the e-mail, phone, password and
// verification-code boxes specialise its three build steps (setupViews,
// setLeftView, setRightView, run in that order by initWithFrame) and its
// change handler editChanged.
class PXMTextFieldVW : public ui::View, public ui::TextFieldDelegate {
protected:
    struct Key {};

public:
    using ValueChangedBlock = std::function<void(const std::string& text)>;

    static constexpr double kClearButtonWidth = 42;
    static constexpr double kClearButtonHeight = 46;
    static constexpr double kLeftSpacerWidth = 15;

    // A box of the class built in its frame; the frame's height sizes the
    // left spacer.
    template <typename Box>
    static std::shared_ptr<Box> initWithFrame(const ui::Rect& frame) {
        auto box = std::make_shared<Box>(Key{}, frame);
        PXMTextFieldVW& steps = *box;
        steps.setupViews();
        steps.setLeftView();
        steps.setRightView();
        return box;
    }

    PXMTextFieldVW(Key, const ui::Rect& frame);
    ~PXMTextFieldVW() override;

    const std::shared_ptr<ui::TextField>& field() const { return field_; }
    const std::shared_ptr<ui::Label>& errorMsgLabel() const { return errorMsgLabel_; }

    // Setting sends no change callback.
    std::string text() const;
    void setText(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    // Longest text the field takes, in UTF-16 units; 0 or less: no limit. A
    // change that would pass it is refused whole (a paste inserts nothing).
    int64_t textLengthLimit() const { return textLengthLimit_; }
    void setTextLengthLimit(int64_t limit) { textLengthLimit_ = limit; }
    // Told the field's text after every edit by the user.
    ValueChangedBlock valueChangedBlock;
    // The owner, asked before editing begins or ends, before a change, a
    // clear and a return; held weakly.
    void setDelegate(const std::shared_ptr<ui::TextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool isNotEmpty() const;
    void showWarnMessage(const std::string& message);
    // Told after the warning shows or hides, when the box's height may change.
    std::function<void()> warningChangedBlock;

    // What an account must be before anything is sent to it.
    enum class AccountRule {
        // A bare phone number of at least the settings' phoneLength (UTF-16 units).
        phoneNumber,
        // A well-formed e-mail address.
        emailAddress,
        // Any text holding "@": the code box's looser test of its destination.
        emailWithAt,
    };
    // Whether the account passes the rule. When it does not, the rule's
    // warning ("Login_Msg_Phone_InValid" or "Email_Msg_Invalid") shows in
    // this box. The one check of every screen and of the code box.
    bool checkAccount(const std::string& account, AccountRule rule);

    // The field's text changed by the user: the boxes add their own steps,
    // then the base calls valueChangedBlock.
    virtual void editChanged(ui::TextField& textField);

    // ui::TextFieldDelegate overrides:
    bool shouldBeginEditing(ui::TextField& textField) override;
    bool shouldEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;
    bool shouldClear(ui::TextField& textField) override;
    bool shouldReturn(ui::TextField& textField) override;

protected:
    // Build steps, each of which a box may extend or replace.
    virtual void setupViews();
    virtual void setLeftView();
    virtual void setRightView();

    // Where the warning line starts, from the box's left edge.
    void setWarningLeft(double left);

    // A weak pointer to this box as its own class, for blocks that call back.
    template <typename Box>
    std::weak_ptr<Box> weakAs() {
        return std::static_pointer_cast<Box>(shared_from_this());
    }

private:
    void clearAction();
    void setWarningShown(bool shown);

    std::shared_ptr<ui::TextField> field_;
    std::shared_ptr<ui::Label> errorMsgLabel_;
    std::shared_ptr<ui::LayoutConstraint> warningLeft_;
    // Keeps the box's bottom below a shown warning.
    std::shared_ptr<ui::LayoutConstraint> warningRoom_;
    std::string placeholder_;
    int64_t textLengthLimit_ = 0;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
};
