#pragma once

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
}  // namespace ui

// A centred pop-up about cash bonus: a message, a toggle line that folds a
// details box open and shut, a close button and the action buttons. The
// withdrawal amount screen shows it as its cash-bonus rules and as the
// warning before a withdrawal that costs bonus; the live-account card shows
// it for its cash-bonus rules. Two actions with short titles stand side by
// side; any other number, or a title wider than half the pop-up, stack.
// Texts show as given. An action's block runs once the pop-up has gone;
// the close button and a tap outside run none.
class PXMCashOutRewardDeductAT : public PXMBaseAlertSTVW {
public:
    using Actions = std::vector<std::shared_ptr<PXMAlertAction>>;

    static constexpr double kWidthInset = 95;
    static constexpr double kButtonHeight = 50;
    static constexpr double kToggleDuration = 0.25;

    static std::shared_ptr<PXMCashOutRewardDeductAT> viewWithTitle(std::optional<std::string> title,
                                                                   std::optional<std::string> content,
                                                                   std::optional<std::string> buttonTitle,
                                                                   Actions actions);

    PXMCashOutRewardDeductAT(std::optional<std::string> title, std::optional<std::string> content,
                             std::optional<std::string> buttonTitle, Actions actions);

    // Whether the actions stand side by side in a pop-up of this width.
    static bool actionsSideBySide(const Actions& actions, double width);
    // The details box's open height for a text: the text's height at the
    // box's inner width, plus 21.
    static double openContentHeight(const std::string& content);

    bool isOpen() const { return open_; }
    double contentViewHeight() const { return contentViewHeight_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Button>& reasonB() const { return reasonB_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::Label>& contentL() const { return contentL_; }
    const std::shared_ptr<ui::Button>& closeB() const { return closeB_; }
    const std::vector<std::shared_ptr<ui::Button>>& actionButtons() const { return actionButtons_; }

    // Opens the box when shut and shuts it when open, as a tap on the toggle does.
    void toggle();

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    void p_setupViews();
    void setupToggleAndBox();
    void setupButtons();
    void layoutSideBySide();
    void layoutButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons);
    std::shared_ptr<ui::View> makeLine();

    std::string title_;
    std::string content_;
    std::string buttonTitle_;
    Actions actions_;
    bool open_ = false;
    double contentViewHeight_ = 0;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Button> reasonB_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::Label> contentL_;
    std::shared_ptr<ui::Button> closeB_;
    std::vector<std::shared_ptr<ui::Button>> actionButtons_;
};
