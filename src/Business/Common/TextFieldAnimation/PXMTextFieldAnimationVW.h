#pragma once

#include "core/NotificationCenter.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
class TextField;
}  // namespace ui

// A one-line input with a floating title. At rest the title lies where the
// text would be and reads like a placeholder; once the field is focused or
// holds text, the title shrinks to 80 % and rises above the text, its left
// edge staying put. When the owning screen reports an invalid value the line
// under the field turns red and the input shakes; the next change of the
// text takes the red away.
//
// Natural height 43 points: a 15-point band for the raised title, the 25-point
// field, 3 points under it and a hairline at the bottom.
class PXMTextFieldAnimationVW : public ui::View, public ui::TextFieldDelegate {
    struct Key {};

public:
    using ValueChangedBlock = std::function<void(const std::string& text)>;

    static constexpr double kTitleHeight = 15;
    static constexpr double kFieldHeight = 25;
    static constexpr double kBottomGap = 3;
    static constexpr double kLineHeight = 0.5;
    static constexpr double kSmallTitleScale = 0.8;
    static constexpr double kTitleAnimationDuration = 0.25;

    static std::shared_ptr<PXMTextFieldAnimationVW> initWithFrame(const ui::Rect& frame);

    PXMTextFieldAnimationVW(Key, const ui::Rect& frame);

    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::View>& bottomLineView() const { return bottomLineView_; }

    // The title's text; the field's own placeholder stays empty.
    std::string placeHolder() const;
    void setPlaceHolder(const std::string& placeHolder);
    void setPlaceHolderColor(const ui::Color& color);

    // Told the field's text after each change of it.
    ValueChangedBlock valueChangedBlock;

    // Whether the title is (or is moving to) its small, raised place.
    bool isTitleSmallState() const { return isTitleSmallState_; }
    // The title's centre at rest, recorded by the first move of a laid-out
    // title (or by the first layout of a title raised before it); (0, 0) before.
    ui::Point originCenter() const { return originCenter_; }

    // For values the screen fills in: sets the text and raises the title,
    // unless both the field and the new text are empty.
    void updateTextFildText(const std::string& text);
    // For a row that shows a record's value: a value is filled in as
    // updateTextFildText does; no value leaves the field as a fresh one, its
    // title resting over it, so that an emptied form does not read as filled.
    void showRecordText(const std::string& text);
    // The error look: a red line and a sideways shake.
    void shakeAndShowBottomRedLine();
    // The line's plain look again, as at the next edit.
    void showNormalBottomLine();

    // The field's delegate.
    bool shouldBeginEditing(ui::TextField& textField) override;
    bool shouldEndEditing(ui::TextField& textField) override;

    // ui::View overrides:
    void layoutSubviews() override;

private:
    void setupViews();
    void p_animateionWithEditing(bool raise);
    // Records the title's resting centre once the title has been laid out.
    bool recordOriginCenter();
    ui::AffineTransform titleTransform(bool raise) const;
    // Typing reaches this twice, through the field's event and its
    // notification; each step gives the same result when repeated.
    void textFieldDidTextValueChanged();

    std::shared_ptr<ui::TextField> textField_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> bottomLineView_;
    bool isTitleSmallState_ = false;
    ui::Point originCenter_;
    core::NotificationCenter::Token textChangeToken_;
};
