#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {

class Button;

// The bar docked on top of the keyboard while an input edits: a "Done"
// button at its trailing end, in the bar's tint colour, that ends editing.
class KeyboardToolbar : public View {
public:
    static constexpr double kHeight = 44;

    KeyboardToolbar();

    void setTintColor(const Color& color);
    // What "Done" does; the keyboard manager ends the editing there.
    void setDoneAction(std::function<void()> action) { doneAction_ = std::move(action); }
    Button& doneButton() const { return *doneButton_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<Button> doneButton_;
    std::shared_ptr<View> hairline_;
    std::function<void()> doneAction_;
};

}  // namespace ui
