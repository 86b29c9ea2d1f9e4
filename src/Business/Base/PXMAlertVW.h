#pragma once

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMBaseAlertSTVW.h"
#include "ui/text/ParagraphStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class TableView;
}  // namespace ui

// The standard alert: a rounded card with an optional bold title, a text that
// scrolls when it is long (part of it may be red) and its buttons. Two
// buttons whose titles fit stand side by side; otherwise the buttons are
// stacked, primary ones first. A button closes the alert and then runs its
// block. Built once by a factory; shown with showAlertViewStyleOnParentController.
class PXMAlertVW : public PXMBaseAlertSTVW {
public:
    using Actions = std::vector<std::shared_ptr<PXMAlertAction>>;

    // The side margin the alert leaves on each side of the shorter screen side.
    static constexpr double kSideMargin = 30;
    static constexpr double kButtonHeight = 50;
    static constexpr double kMinimumTextHeight = 74;
    static constexpr double kMaximumTextHeight = 300;

    static std::shared_ptr<PXMAlertVW> viewWithTitle(std::optional<std::string> title, std::string content,
                                                     Actions actions);
    static std::shared_ptr<PXMAlertVW> viewWithTitle(std::optional<std::string> title, std::string content,
                                                     ui::TextAlignment contentAlign, Actions actions);
    static std::shared_ptr<PXMAlertVW> viewWithTitle(std::optional<std::string> title, std::string content,
                                                     std::optional<std::string> importantText,
                                                     ui::TextAlignment contentAlign, Actions actions);

    // Whether two buttons with these titles stand side by side in an alert of
    // the given width: each title in the button font must fit in half the
    // width less 20 pt.
    static bool buttonsFitSideBySide(const Actions& actions, double alertWidth);

    PXMAlertVW(std::optional<std::string> title, std::string content, std::optional<std::string> importantText,
               ui::TextAlignment contentAlign, Actions actions);

    void setupViews() override;
    double widthAdaptePercent() const override;

    // The title on one line, its font shrinking to fit; call before showing.
    void displayTitleInLine();

    const std::optional<std::string>& title() const { return title_; }
    const std::string& content() const { return content_; }
    const std::optional<std::string>& importantText() const { return importantText_; }
    // In the order the buttons show (reordered when they are stacked).
    const Actions& actions() const { return actions_; }
    ui::TextAlignment contentAlign() const { return contentAlign_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::TableView>& contentTableView() const { return tableView_; }
    // The button of each action, in the order of actions().
    const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }

private:
    void p_setupViews();
    void setupTitle();
    void setupContent();
    void setupButtonsSideBySide(const std::shared_ptr<ui::View>& line);
    void setupButtonsStacked(const std::shared_ptr<ui::View>& line);
    std::shared_ptr<ui::Button> makeActionButton(const std::shared_ptr<PXMAlertAction>& action);
    std::shared_ptr<ui::View> makeLine();
    void actionTapped(const std::shared_ptr<PXMAlertAction>& action);

    std::optional<std::string> title_;
    std::string content_;
    std::optional<std::string> importantText_;
    Actions actions_;
    ui::TextAlignment contentAlign_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<std::shared_ptr<ui::Button>> buttons_;
};
