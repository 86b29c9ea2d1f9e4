#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A plain view standing in for the navigation bar on screens that hide it
// and draw their own top area: a back button at the left, a centred title
// and an optional button at the right. The screen places it with its own
// constraints, sets its background, title and colours, and gives it the
// back action. The title's width is not limited: a long one stays centred
// and may run under the buttons.
class RMNavigationBar : public ui::View {
    struct Key {};

public:
    static constexpr double kBackButtonSide = 44;
    static constexpr double kRightButtonSide = 40;
    static constexpr double kRightInset = 13;
    static constexpr double kRowButtonSide = 30;
    static constexpr double kRowLeadInset = 5;

    static std::shared_ptr<RMNavigationBar> initWithFrame(const ui::Rect& frame = {});

    explicit RMNavigationBar(Key, const ui::Rect& frame);

    // Centred bold 16-point text in the theme's title colour.
    const std::shared_ptr<ui::Label>& titleLabel();
    // Shows the back arrow at its left; a tap runs onBackActionBlock.
    const std::shared_ptr<ui::Button>& backButton();
    const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
    const std::vector<std::shared_ptr<ui::Button>>& rightButtons() const { return rightButtons_; }

    // Adds a 40-point button, centred vertically, 13 points in from the
    // right. A button set before stays in the bar.
    void setRightButton(std::shared_ptr<ui::Button> button);
    // Replaces the single right button with a row of 30-point buttons spread
    // evenly from 5 points in at the left to 13 points in at the right.
    void setRightButtons(std::vector<std::shared_ptr<ui::Button>> buttons);

    // Run when the back button is tapped.
    std::function<void()> onBackActionBlock;

private:
    void setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Button> rightButton_;
    std::vector<std::shared_ptr<ui::Button>> rightButtons_;
};
