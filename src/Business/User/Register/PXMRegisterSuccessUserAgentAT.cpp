/*
 * Invites a newly registered user to contact a personal agent, once for each time a stored flag is
 * raised. A static check reads the flag, shows the alert and lowers the flag again. Setup makes
 * the title before the card that places it, then hangs the claim button below the title. Claiming
 * closes the alert first and pushes the agent page afterwards.
 */
#include "Business/User/Register/PXMRegisterSuccessUserAgentAT.h"

#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Register/PXMRegisterSuccessCard.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr PXMRegisterSuccessCard::Style kAgentCard{.cornerRadius = 15,
                                                   .pictureImage = "icon_register_success_user_agent",
                                                   .pictureSize = {240, 130},
                                                   .pictureTop = 6,
                                                   .closeImage = "icon_register_success_close",
                                                   .closeInset = 12,
                                                   .titleTop = 25,
                                                   .titleSideInset = 20};

constexpr double kUserAgentButtonBottom = 24;
constexpr double kUserAgentButtonTop = 20;
constexpr double kUserAgentButtonHeight = 40;
// Added once to the fitted width, so it is the total for both sides and not a padding for each.
constexpr double kUserAgentButtonExtraWidth = 100;

}  // namespace

bool PXMRegisterSuccessUserAgentAT::showIfFlaggedOn(const std::shared_ptr<ui::ViewController>& controller) {
    auto& defaults = core::UserDefaults::standard();
    // With the flag down nothing is built, so a screen can ask each time it appears.
    if (!defaults.boolForKey(kRegisterSuccessUserAgentKey)) return false;
    create<PXMRegisterSuccessUserAgentAT>()->showAlertViewStyleOnParentController(controller);
    // Lowered once the alert has been handed to the controller, so the next call answers false
    // until the flag is raised again.
    defaults.setBool(false, kRegisterSuccessUserAgentKey);
    return true;
}

double PXMRegisterSuccessUserAgentAT::widthAdaptePercent() const {
    return PXMRegisterSuccessCard::widthAdaptePercent();
}

void PXMRegisterSuccessUserAgentAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    // Weak because the alert owns the cross that keeps this callback.
    const auto close = core::weakCallback(
        this, [](PXMRegisterSuccessUserAgentAT& self, ui::Button&) { self.doDismissAlertAndSheetView(); });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("User_Agent_Contact"),
                                                  ui::Font::system(17, ui::FontWeight::bold), theme.titleColor,
                                                  ui::TextAlignment::center);
    // Lifts the line limit, so a long translation wraps at the width that the card's layout sets
    // for the title.
    titleLabel_->setNumberOfLines(0);
    auto card = PXMRegisterSuccessCard::layOut(*this, kAgentCard, titleLabel_, close);
    container_ = std::move(card.container);
    topImageView_ = std::move(card.topImageView);
    closeButton_ = std::move(card.closeButton);
    claimButton_ = createACustomStyleButtonWith(
        BundleEx::localized("User_Agent_Claim_Bonus"), theme.themeTextColor,
        ui::Font::system(15, ui::FontWeight::semibold),
        core::weakCallback(this, [](PXMRegisterSuccessUserAgentAT& self, ui::Button&) { self.claimAction(); }));
    claimButton_->setBackgroundColor(theme.mainColor);
    // Half of the height, 20 of 40, makes the button's ends fully round.
    claimButton_->layer()->setCornerRadius(kUserAgentButtonHeight / 2);
    // Gives the button a frame to measure, so it must come after the title and font are set and
    // before the width is read. A fitted width of 120, for instance, makes a button 220 wide.
    claimButton_->sizeToFit();
    const double claimWidth = claimButton_->frame().width() + kUserAgentButtonExtraWidth;
    pxm_addChildView(*container_, claimButton_);
    // The bottom constraint ends the chain that starts at the card's top and so gives the alert
    // its height.
    pxm_createMasonries(*claimButton_, [this, claimWidth](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.width().equalTo(claimWidth);
        make.height().equalTo(kUserAgentButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kUserAgentButtonTop);
        make.bottom().equalTo(*container_).offset(-kUserAgentButtonBottom);
    });
}

// The stack is looked up when the block runs, after the dismissal, and the page is pushed on
// whichever stack is current then. When there is none, the alert simply closes.
void PXMRegisterSuccessUserAgentAT::claimAction() {
    doDismissAlertAndSheetView([] {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->pushViewController(std::make_shared<PXMUserAgentVC>(), true);
        }
    });
}
