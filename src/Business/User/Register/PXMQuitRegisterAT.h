#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace ui

// The alert that holds a new user back from leaving registration while a
// welcome bonus is on offer: it names the reward that would be given up and
// offers to go on registering or to give up and leave. 315 points wide on
// every screen; a tap on the dimmed background closes it like Continue.
class PXMQuitRegisterAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = 315;

    // Shows a new alert over controller and answers true when the welcome
    // bonus's total, read as a decimal, is above 0; otherwise shows nothing
    // and answers false (also before the bonus is known, or for a total that
    // is no number). The registration screen's back button pops only on false.
    static bool shouldShowOn(const std::shared_ptr<ui::ViewController>& controller);
    // The amount as the alert shows it: "$" and the total's plain decimal
    // form (50.00 gives $50); nothing when no bonus is on offer.
    static std::optional<std::string> offeredAmount(const std::optional<std::string>& totalWelcomeBonus);

    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& rewardLabel() const { return rewardLabel_; }
    const std::shared_ptr<ui::Label>& rewardTextLabel() const { return rewardTextLabel_; }
    const std::shared_ptr<ui::Button>& continueButton() const { return continueButton_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }

    // Continue: the alert goes, the user stays on registration.
    void continueAction();
    // Give up: once the alert has gone, the screen on top (registration) is
    // popped, animated, without asking its back-button veto again.
    void giveUpAction();

private:
    std::weak_ptr<PXMQuitRegisterAT> weakSelf();
    void makeLabels();
    void makeButtons();
    void layOut();

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> rewardLabel_;
    std::shared_ptr<ui::Label> rewardTextLabel_;
    std::shared_ptr<ui::Button> continueButton_;
    std::shared_ptr<ui::Button> cancelButton_;
};
