#pragma once

#include "ui/controller/AlertAction.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class Label;

// The pop-up controller's ready-made alert: a rounded box of a fixed width
// with a title, a message and its buttons, sized to its content. Two buttons
// stand in a row, more are stacked. A button dismisses the pop-up controller
// that shows the view and then runs its action; outside such a controller it
// runs the action at once. A style can change the width, corners and fonts,
// and can set the buttons apart as filled, rounded buttons in one row.
class PopupAlertView : public View {
public:
    static constexpr double kWidth = 270;
    static constexpr double kButtonHeight = 44;
    static constexpr double kPadding = 16;
    static constexpr double kTitleMessageSpacing = 4;
    static constexpr double kCornerRadius = 13;

    // Buttons on their own backgrounds, side by side under the message.
    struct FilledButtons {
        double height = 30;
        double cornerRadius = 4;
        double spacing = 20;     // between the buttons
        double topSpacing = 20;  // between the message and the buttons
        Font font = Font::system(12);
        Color titleColor = Color::white();
        Color cancelBackground = Color::rgb255(201, 201, 201);
        Color defaultBackground = Color::rgb255(0, 122, 255);
    };
    struct Style {
        double width = kWidth;
        double cornerRadius = kCornerRadius;
        Font titleFont = Font::system(17, FontWeight::semibold);
        Font messageFont = Font::system(13);
        std::optional<FilledButtons> filledButtons;
    };

    PopupAlertView(std::optional<std::string> title, std::optional<std::string> message);

    const Style& style() const { return style_; }
    void setStyle(Style style);

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    // The button of each action, in the order of actions().
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<Label>& messageLabel() const { return messageLabel_; }

    void layoutSubviews() override;

private:
    // Where the buttons start: below the title and the message.
    double headerHeight() const;
    bool buttonsInARow() const { return buttons_.size() == 2; }
    void fitHeight();
    void styleButton(Button& button, const AlertAction& action) const;
    void layoutFilledButtons(double top);
    void actionTapped(const std::shared_ptr<AlertAction>& action);

    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<std::shared_ptr<View>> separators_;
    Style style_;
};

}  // namespace ui
