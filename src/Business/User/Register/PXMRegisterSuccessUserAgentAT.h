#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/User/Register/PXMRegisterSuccessCard.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The introduction of the personal agent to a newly registered user: it
// invites the user to contact the agent to claim a bonus; its button closes
// it and pushes the personal agent page. The Me tab shows
// it on appearing while the user-defaults flag kRegisterSuccessUserAgentKey
// is raised, and lowers the flag, so it shows once per raising. 315 points
// wide on every screen; the close cross and a tap on the dimmed background
// close it.
class PXMRegisterSuccessUserAgentAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = PXMRegisterSuccessCard::kWidth;
    static constexpr const char* kRegisterSuccessUserAgentKey = "kRegisterSuccessUserAgentKey";

    // Shows a new introduction over controller when the flag is raised, and
    // lowers it; answers whether one was shown.
    static bool showIfFlaggedOn(const std::shared_ptr<ui::ViewController>& controller);

    double widthAdaptePercent() const override;
    void setupViews() override;
    // Closes the introduction, then pushes the agent page.
    void claimAction();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Button>& claimButton() const { return claimButton_; }

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> topImageView_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> claimButton_;
    std::shared_ptr<ui::Label> titleLabel_;
};
