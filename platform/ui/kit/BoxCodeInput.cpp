/*
 * Turns typed text into a digit string and shows it through one label and underline per box, plus
 * a single shared cursor. Edits that alter the code go through changeCode, which stores it,
 * refreshes the parts and then tells the handler. Colours, digits and the cursor's visibility are
 * settled in refresh, positions in layoutSubviews, so refresh also asks for layout to move the
 * cursor. Gaining or losing first responder status refreshes the parts and shows or hides the
 * keyboard.
 */
#include "ui/kit/BoxCodeInput.h"

#include "ui/controls/Keyboard.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The cursor's height as a share of the box's.
constexpr double kCursorHeightRatio = 0.5;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

BoxCodeInput::BoxCodeInput(std::size_t boxCount, Size boxSize) : boxCount_(boxCount), boxSize_(boxSize) {
    for (std::size_t i = 0; i < boxCount_; ++i) {
        auto box = std::make_shared<View>();
        box->setUserInteractionEnabled(false);
        auto label = std::make_shared<Label>();
        label->setTextAlignment(TextAlignment::center);
        box->addSubview(label);
        auto underline = std::make_shared<View>();
        box->addSubview(underline);
        addSubview(box);
        boxes_.push_back(std::move(box));
        digitLabels_.push_back(std::move(label));
        underlines_.push_back(std::move(underline));
    }
    cursor_ = std::make_shared<View>();
    cursor_->setUserInteractionEnabled(false);
    cursor_->setBackgroundColor(Color::black());
    // Added after the boxes so that it lies above them.
    addSubview(cursor_);
    refresh();
}

void BoxCodeInput::setBoxColor(const Color& color) {
    for (const auto& box : boxes_) box->setBackgroundColor(color);
}

void BoxCodeInput::setTextColor(const Color& color) {
    for (const auto& label : digitLabels_) label->setTextColor(color);
}

void BoxCodeInput::setFont(const Font& font) {
    for (const auto& label : digitLabels_) label->setFont(font);
}

void BoxCodeInput::setCursorColor(const Color& color) { cursor_->setBackgroundColor(color); }

void BoxCodeInput::setUnderlineColors(const Color& active, const Color& idle) {
    activeUnderlineColor_ = active;
    idleUnderlineColor_ = idle;
    refresh();
}

void BoxCodeInput::beginEditingWhenShown() {
    beginsEditingWhenShown_ = true;
    setNeedsLayout();
}

bool BoxCodeInput::becomeFirstResponder() {
    // A repeated call, such as a second tap while editing, ends here and does not show the
    // keyboard again.
    if (isFirstResponder()) return true;
    if (!Control::becomeFirstResponder()) return false;
    refresh();
    Keyboard::show(*this, nullptr);
    return true;
}

bool BoxCodeInput::resignFirstResponder() {
    if (!isFirstResponder()) return Control::resignFirstResponder();
    if (!Control::resignFirstResponder()) return false;
    refresh();
    Keyboard::hide(*this, nullptr);
    return true;
}

void BoxCodeInput::insertText(const std::string& text) {
    std::string code = code_;
    // With four boxes holding \"12\", inserting \"3a45\" skips the letter, fills up at \"1234\"
    // and drops the 5.
    for (const char c : text) {
        if (code.size() == boxCount_) break;
        if (isDigit(c)) code.push_back(c);
    }
    // Input that adds no digit leaves the code as it was, and the handler hears nothing.
    if (code != code_) changeCode(std::move(code));
}

void BoxCodeInput::deleteBackward() {
    if (code_.empty()) return;
    changeCode(code_.substr(0, code_.size() - 1));
}

void BoxCodeInput::changeCode(std::string code) {
    code_ = std::move(code);
    refresh();
    // The handler runs before editing ends, so at the last digit it hears the complete code while
    // the input may still be first responder.
    if (changeHandler_) changeHandler_(code_, isComplete());
    if (isComplete()) resignFirstResponder();
}

void BoxCodeInput::refresh() {
    const bool editing = isFirstResponder();
    for (std::size_t i = 0; i < boxCount_; ++i) {
        digitLabels_[i]->setText(i < code_.size() ? std::string(1, code_[i]) : std::string());
        // The box being typed into counts as active even before it holds a digit.
        const bool active = i <= code_.size();
        underlines_[i]->setBackgroundColor(active ? activeUnderlineColor_ : idleUnderlineColor_);
    }
    cursor_->setHidden(!editing || isComplete());
    setNeedsLayout();
}

void BoxCodeInput::layoutSubviews() {
    Control::layoutSubviews();
    const double width = bounds().width();
    // Four boxes 48 wide in a width of 300 leave 108 for three gaps of 36, so they start at 0, 84,
    // 168 and 252. A single box has no gap, and the check avoids dividing by zero.
    const double gap = boxCount_ > 1 ? (width - boxSize_.width * boxCount_) / (boxCount_ - 1) : 0;
    for (std::size_t i = 0; i < boxCount_; ++i) {
        const Rect box(i * (boxSize_.width + gap), 0, boxSize_.width, boxSize_.height);
        boxes_[i]->setFrame(box);
        digitLabels_[i]->setFrame({0, 0, box.width(), box.height()});
        underlines_[i]->setFrame({0, box.height() - kUnderlineHeight, box.width(), kUnderlineHeight});
    }
    if (!boxes_.empty()) {
        // A full code has no next box, so the index is held to the last one.
        const Rect current = boxes_[std::min(code_.size(), boxCount_ - 1)]->frame();
        const double cursorHeight = current.height() * kCursorHeightRatio;
        cursor_->setFrame({current.midX() - kCursorWidth / 2, current.midY() - cursorHeight / 2, kCursorWidth,
                           cursorHeight});
    }
    if (beginsEditingWhenShown_ && Window::ofView(*this)) {
        // Cleared before editing begins, because becoming first responder asks for another layout;
        // the wish is then used up just once.
        beginsEditingWhenShown_ = false;
        becomeFirstResponder();
    }
}

void BoxCodeInput::endTracking(Point location) {
    Control::endTracking(location);
    // A finger lifted outside the input does not begin editing.
    if (isTouchInside()) becomeFirstResponder();
}

}  // namespace ui
