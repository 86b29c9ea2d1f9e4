#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <array>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The congratulation right after a demo account was opened: the demo
// account's rules in three points and a way to go trading. 315 points wide on
// every screen, as tall as its texts need. The close button (or a tap on the
// dimmed background) closes it and then runs the opener's dismissal block;
// the confirm button opens the Markets tab and leaves closing to that route.
class PXMMetaTraderOpenDemoFinishedAlert : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 315;
    static constexpr std::size_t kRuleCount = 3;

    // The link of the Markets tab that the confirm button opens.
    static std::string marketsLink();

    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

private:
    friend class PXMMetaTraderOpenDemoFinishedAlertTestAccess;

    void makeHeader();
    void makeRules();
    void makeConfirmButton();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> confirmButton_;
    // Held by the view tree; kept here only to chain the constraints.
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::View> rulesBox_;
    std::array<std::shared_ptr<ui::Label>, kRuleCount> ruleLabels_;
};
