#pragma once

#include "ui/controls/Control.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/text/Font.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Label;

// A one-time code typed into a row of boxes, one digit a box, on the number
// pad. Only digits are kept: anything else typed or pasted is dropped and a
// longer input is cut to the number of boxes. Once every box holds a digit,
// editing ends and the keyboard goes down. Each change of the code is
// reported with the code and whether every box is filled.
//
// The boxes keep their size and spread evenly over the input's width; under
// each lies an underline, in the active colour for the filled boxes and the
// one being typed into, in the idle colour for the rest. While the input
// edits, a cursor stands in the box being typed into. A tap begins editing.
class BoxCodeInput : public Control {
public:
    using ChangeHandler = std::function<void(const std::string& code, bool complete)>;

    static constexpr double kUnderlineHeight = 1;
    static constexpr double kCursorWidth = 2;

    BoxCodeInput(std::size_t boxCount, Size boxSize);

    std::size_t boxCount() const { return boxCount_; }
    Size boxSize() const { return boxSize_; }
    // The digits entered so far.
    const std::string& text() const { return code_; }
    bool isComplete() const { return code_.size() == boxCount_; }
    void setChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }

    // Look
    void setBoxColor(const Color& color);
    void setTextColor(const Color& color);
    void setFont(const Font& font);
    void setCursorColor(const Color& color);
    void setUnderlineColors(const Color& active, const Color& idle);

    // Editing begins as soon as the input is laid out in a window, so the
    // keyboard comes up when the input first shows.
    void beginEditingWhenShown();

    // The parts, box by box.
    const std::vector<std::shared_ptr<View>>& boxes() const { return boxes_; }
    const std::vector<std::shared_ptr<Label>>& digitLabels() const { return digitLabels_; }
    const std::vector<std::shared_ptr<View>>& underlines() const { return underlines_; }
    const std::shared_ptr<View>& cursor() const { return cursor_; }

    // Key input
    bool canBecomeFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool hasText() const override { return !code_.empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    void layoutSubviews() override;

protected:
    void endTracking(Point location) override;

private:
    // Takes a new code: shows it, reports it and ends editing when it fills the boxes.
    void changeCode(std::string code);
    void refresh();

    std::size_t boxCount_;
    Size boxSize_;
    std::string code_;
    ChangeHandler changeHandler_;
    Color activeUnderlineColor_ = Color::black();
    Color idleUnderlineColor_ = Color::black(0.2);
    bool beginsEditingWhenShown_ = false;
    std::vector<std::shared_ptr<View>> boxes_;
    std::vector<std::shared_ptr<Label>> digitLabels_;
    std::vector<std::shared_ptr<View>> underlines_;
    std::shared_ptr<View> cursor_;
};

}  // namespace ui
