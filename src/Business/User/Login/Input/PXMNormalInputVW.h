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

// The owner of a labelled input: the text field's own delegate questions,
// each optional, which the input passes on.
class PXMNormalInputViewDelegate : public ui::TextFieldDelegate {};

// The labelled single-line input of the account forms (the other family to
// the boxed inputs of sign-in): an open row with a small caption over the
// field, visible while the field edits, a warning under the field and an
// underline across the whole width. Its natural height is 60 points plus the
// separator; a warning longer than the row is wide wraps and makes the input
// taller, so its owner sizes the row by the input.
//
// The input is its field's delegate and answers every question itself first
// (a change past textLengthLimit is refused without asking), then asks its
// delegate, which is held weakly. A warning and the red underline stay until
// editing begins again; the warning also goes with the next edit by the
// user. The phone, code and password inputs extend the build step
// onInitView and the change handler.
class PXMNormalInputVW : public ui::View, public ui::TextFieldDelegate {
protected:
    struct Key {};

public:
    using ValueChangedBlock = std::function<void(const std::string& text)>;

    static constexpr double kCaptionTop = 5;
    static constexpr double kCaptionHeight = 15;
    static constexpr double kFieldHeight = 25;
    static constexpr double kWarningHeight = 15;

    template <typename Input = PXMNormalInputVW>
    static std::shared_ptr<Input> initWithFrame(const ui::Rect& frame) {
        auto input = std::make_shared<Input>(Key{}, frame);
        static_cast<PXMNormalInputVW&>(*input).onInitView();
        return input;
    }

    PXMNormalInputVW(Key, const ui::Rect& frame);
    ~PXMNormalInputVW() override;

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
    const std::shared_ptr<ui::Label>& warnMsgLabel() const { return warnMsgLabel_; }
    const std::shared_ptr<ui::View>& lineView() const { return lineView_; }

    bool nameLabelAlwaysShow() const { return nameLabelAlwaysShow_; }
    // true also shows the caption at once.
    void setNameLabelAlwaysShow(bool always);
    // In UTF-16 units; 0 or less: no limit.
    int64_t textLengthLimit() const { return textLengthLimit_; }
    void setTextLengthLimit(int64_t limit) { textLengthLimit_ = limit; }
    void setDelegate(const std::shared_ptr<PXMNormalInputViewDelegate>& delegate) { delegate_ = delegate; }
    ValueChangedBlock valueChangedBlock;

    // The height the input needs at that width: its natural height, and more
    // for a shown warning that wraps.
    double heightFittingWidth(double width) const;
    // An empty text clears the warning and keeps it hidden.
    void showWarnMessage(const std::string& message);
    void dismissWarnMessage();
    void showRedErrorLineAndShake();
    void dismissRedErrorLine();
    void reset();
    // Moves the caption and the field down by the offsets.
    void handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY);
    void onTextFieldBecomeFirstResponder();
    void onTextFieldResignFirstResponder();
    // Flips the button; selected shows the password.
    void p_onChangePwdVisable(ui::Button& button);
    // A compact boxed look; no screen uses it yet.
    void loginStyle();

    // Every edit by the user.
    virtual void textFieldDidTextValueChanged(ui::TextField& textField);

    // ui::TextFieldDelegate overrides:
    bool shouldBeginEditing(ui::TextField& textField) override;
    void didBeginEditing(ui::TextField& textField) override;
    bool shouldEndEditing(ui::TextField& textField) override;
    void didEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;
    bool shouldClear(ui::TextField& textField) override;
    bool shouldReturn(ui::TextField& textField) override;

protected:
    virtual void onInitView();
    virtual void loginStyleDifferentiation();
    // The field's constraints: left, right, top at the caption's bottom, 25 high.
    void remakeFieldConstraints(ui::View* leftNeighbour, double leftOffset);

    template <typename Input>
    std::weak_ptr<Input> weakAs() {
        return std::static_pointer_cast<Input>(shared_from_this());
    }

private:
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Label> warnMsgLabel_;
    std::shared_ptr<ui::View> lineView_;
    std::shared_ptr<ui::LayoutConstraint> nameTop_;
    std::shared_ptr<ui::LayoutConstraint> fieldTop_;
    bool nameLabelAlwaysShow_ = false;
    int64_t textLengthLimit_ = 0;
    std::weak_ptr<PXMNormalInputViewDelegate> delegate_;
};
