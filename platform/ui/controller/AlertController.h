#pragma once

#include "ui/controller/AlertAction.h"
#include "ui/controller/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class Label;
class TextField;

// alert: a box in the middle of the screen; actionSheet: a list of choices
// rising from the bottom edge, the cancel choice in a box of its own.
enum class AlertControllerStyle { actionSheet = 0, alert = 1 };

// An alert or action sheet: a title, a message, text fields (alerts only)
// and a button per action over a dimmed screen. It is presented over the
// full screen; a tap on an action dismisses it and then runs the action's
// handler. An alert with two actions shows them side by side (the cancel
// action on the left); otherwise they stack, the cancel action last.
class AlertController : public ViewController {
public:
    static constexpr double kAlertWidth = 270;
    static constexpr double kAlertButtonHeight = 44;
    static constexpr double kSheetButtonHeight = 57;
    static constexpr double kTextFieldHeight = 28;

    AlertController(std::optional<std::string> title, std::optional<std::string> message,
                    AlertControllerStyle style);

    AlertControllerStyle preferredStyle() const { return style_; }
    const std::optional<std::string>& message() const { return message_; }

    // A second cancel action is refused (a warning is logged).
    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    // Alerts only; configure runs on the new field at once.
    void addTextField(const std::function<void(TextField&)>& configure = {});
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }

    // The button that shows action, once the view is loaded.
    std::shared_ptr<Button> buttonForAction(const AlertAction& action) const;

    void loadView() override;
    void viewDidAppear(bool animated) override;

protected:
    void layoutChildViews() override;

private:
    void rebuild();
    std::shared_ptr<Button> makeButton(const std::shared_ptr<AlertAction>& action);
    void actionTapped(const std::shared_ptr<AlertAction>& action);
    // The actions in the order they show, the cancel one where its style puts it.
    std::vector<std::shared_ptr<AlertAction>> orderedActions() const;
    std::shared_ptr<AlertAction> cancelAction() const;
    // Lays out the title, message and fields from y; answers the bottom.
    double layoutHeader(double width, double y);
    void layoutAlert();
    void layoutSheet();
    std::shared_ptr<View> separator(View& parent, const Rect& frame);

    AlertControllerStyle style_;
    std::optional<std::string> message_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<TextField>> textFields_;
    std::shared_ptr<View> box_;
    std::shared_ptr<View> cancelBox_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::vector<std::pair<std::shared_ptr<AlertAction>, std::shared_ptr<Button>>> buttons_;
    std::vector<std::shared_ptr<View>> separators_;
};

}  // namespace ui
