#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/User/Register/PXMRegisterSuccessCard.h"
#include "Extension/UIButton+Action.h"

#include <memory>
#include <optional>
#include <string>

struct PXMUserDTO;

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The demo-account offer a new user sees once registration has signed them
// in: it names the demo bonus and opens the demo account at once or later.
// 315 points wide on every screen. The close cross, the later button and a
// tap on the dimmed background close it without a request; the open button
// closes it and, half a second after it has gone, asks for the demo account
// from the navigation stack then on top.
//
// The bonus is read once, when the alert is built.
class PXMRegisterSuccessAT : public PXMBaseAlertSTVW {
public:
    static constexpr double kWidth = PXMRegisterSuccessCard::kWidth;
    static constexpr int64_t kOpenDelayMs = 500;
    // The route that opens the demo account.
    static constexpr const char* kOpenDemoPath = "/account/open/demo";

    // Whether registration offers the demo account: a demo bonus above 0,
    // compared as a decimal (absent, empty or no number counts as 0), and a
    // user record whose demo switch is on (no record: off).
    static bool shouldOffer(const std::optional<std::string>& demoBonus, const std::shared_ptr<const PXMUserDTO>& user);
    // The second line's amount: "$" and the bonus exactly as received; "$0"
    // when absent.
    static std::string bonusText(const std::optional<std::string>& demoBonus);

    double widthAdaptePercent() const override;
    void setupViews() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subTitleLabel1() const { return subTitleLabel1_; }
    const std::shared_ptr<ui::Label>& subTitleLabel2() const { return subTitleLabel2_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }
    const std::shared_ptr<ui::Button>& laterButton() const { return laterButton_; }

    void closeAction();
    void openAction();

private:
    // Closes the alert; holds it weakly.
    ButtonBlock closeBlock();
    void makeViews();
    void layOut();
    void layOutPanel(ui::View& panel);

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> topImageView_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subTitleLabel1_;
    std::shared_ptr<ui::Label> subTitleLabel2_;
    std::shared_ptr<ui::Button> button_;
    std::shared_ptr<ui::Button> laterButton_;
};
