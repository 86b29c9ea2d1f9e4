#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The trading-safety notice of the deposit and withdrawal screens: a
// coloured header with the title, three short sections, and buttons for
// customer service and for closing. A tap outside closes it too.
class PXMTradingSafeAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 300;

    // isDraw: the withdrawal title line, else the deposit one.
    explicit PXMTradingSafeAT(bool isDraw = true);

    // Runs once the alert has closed because customer service was chosen.
    void setServiceBlock(std::function<void()> block) { serviceBlock_ = std::move(block); }
    bool isDraw() const { return isDraw_; }
    const std::shared_ptr<ui::Label>& titleLable() const { return titleLable_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
    const std::shared_ptr<ui::Button>& iknowButton() const { return iknowButton_; }

    // The title text and the body text.
    static std::string titleText(bool isDraw);
    static std::string bodyText();

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

private:
    void p_serviceAction();

    bool isDraw_ = true;
    std::function<void()> serviceBlock_;
    std::shared_ptr<ui::View> topContent_;
    std::shared_ptr<ui::Label> titleLable_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> serviceButton_;
    std::shared_ptr<ui::Button> iknowButton_;
};
