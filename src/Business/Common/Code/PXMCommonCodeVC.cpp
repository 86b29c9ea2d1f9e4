/*
 * Lets the user type a code and hands it to submitBlock, with a way to have the code sent again.
 * The type picks the texts while the view loads, so it must be set before then. The code view
 * reports each change, which switches the submit button, and its resend tap starts a request here;
 * when that succeeds, the code view is told to begin its next countdown. The callbacks hold the
 * screen weakly, so a reply that arrives after it is gone does nothing.
 */
#include "Business/Common/Code/PXMCommonCodeVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Code/PXMCommonCodeVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIImage+PureColor.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/BoxCodeInput.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

#include <optional>

namespace {

constexpr double kNextButtonSideInset = 15;
constexpr double kNextButtonBottomInset = 35;
constexpr double kNextButtonHeight = 36;
// Half of the button's height of 36, which makes its ends fully round.
constexpr double kNextButtonCornerRadius = 18;
// Room under the table's content so that the header can scroll clear of the button.
constexpr double kTableBottomInset = 86;
constexpr const char* kCodeDestinationType = "PHONE";

struct Texts {
    std::string navigationTitle;
    std::string buttonTitle;
};

// Both empty for a type the screen does not know.
Texts textsForType(uint64_t type) {
    switch (type) {
        case PXMCommonCodeVC::kTypeWriteOff:
            return {BundleEx::localized("Setting_Write_Off"), BundleEx::localized("Setting_Write_Off")};
        case PXMCommonCodeVC::kTypeAgentFeedback:
            return {BundleEx::localized("User_Agent_Feedback"), BundleEx::localized("Btn_Submit")};
        default: return {};
    }
}

}  // namespace

void PXMCommonCodeVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
}

void PXMCommonCodeVC::p_setupViews() {
    const Texts texts = textsForType(type_);
    navigationItem()->setTitle(texts.navigationTitle);

    const auto weakSelf = core::weakSelf(this);
    codeView_ = PXMCommonCodeVW::create();
    // Also disables the button again when a digit is deleted. The button is made only later, in
    // setupSubmitButton, before the user can type.
    codeView_->codeView()->setChangeHandler([weakSelf](const std::string&, bool complete) {
        if (const auto self = weakSelf.lock()) self->submitButton_->setEnabled(complete);
    });
    codeView_->resendBlock = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_resend();
    };
    tableView()->setTableHeaderView(codeView_);

    setupSubmitButton(texts.buttonTitle);
    // The button takes up 35 + 36 = 71 points from the bottom, so an inset of 86 leaves 15 points
    // between it and the end of the content.
    tableView()->setContentInset({0, 0, kTableBottomInset, 0});
}

void PXMCommonCodeVC::setupSubmitButton(const std::string& title) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    submitButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    submitButton_->setTitle(title, ui::ControlState::normal);
    submitButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    submitButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    submitButton_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    submitButton_->setBackgroundImage(zt_imageWithPureColor(theme.disableColor), ui::ControlState::disabled);
    submitButton_->layer()->setCornerRadius(kNextButtonCornerRadius);
    // The corner radius alone would not cut the background images to the rounded shape.
    submitButton_->setClipsToBounds(true);
    submitButton_->setEnabled(false);
    view()->addSubview(submitButton_);
    ui::ConstraintMaker::makeConstraints(*submitButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kNextButtonSideInset);
        make.right().equalTo(*view()).offset(-kNextButtonSideInset);
        make.bottom().equalTo(*view()).offset(-kNextButtonBottomInset);
        make.height().equalTo(kNextButtonHeight);
    });
    const auto weakSelf = core::weakSelf(this);
    submitButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->p_writeOffAction();
        },
        ui::ControlEvents::touchUpInside);
}

void PXMCommonCodeVC::p_resend() {
    // The loading HUD takes the touches until resendDidFinish dismisses it, which keeps a second
    // tap from sending a second request.
    showHUDLoading(*view());
    const auto& user = PXMUserManager::sharedManager().user();
    // Without a signed-in user or a stored number the request still goes out, with no phone, and
    // its result decides what is shown.
    const std::optional<std::string> phone = user ? user->mobile : std::nullopt;
    const auto weakSelf = core::weakSelf(this);
    PXMUserNetwork::sendCodeWithdest(phone, kCodeDestinationType, PXMUserNetwork::ModelClass(),
                                     [weakSelf](const PXMResponseResult& result) {
                                         if (const auto self = weakSelf.lock()) self->resendDidFinish(result);
                                     });
}

void PXMCommonCodeVC::resendDidFinish(const PXMResponseResult& result) {
    // Has to go first: showHUDMessage takes over a HUD still on the view and would otherwise reuse
    // the loading one.
    dismissHUDLoading(*view());
    std::optional<std::string> message = result.responseMessage();
    if (result.isSuccess()) {
        // The user is told in the app's own words that the code went out.
        message = BundleEx::localized("Register_Code_Title");
        // Only a successful send restarts the countdown; after a failure the resend button stays
        // enabled, so the user can try again at once.
        codeView_->requestCodeCompletion();
    }
    if (message && !message->empty()) showHUDMessage(*view(), *message);
}

void PXMCommonCodeVC::p_writeOffAction() {
    // Runs for both types. The text needs no length check here because the button is enabled only
    // while the code is complete.
    if (submitBlock) submitBlock(codeView_->codeView()->text());
}
