/*
 * Builds the first reset step from the title down, each view hung from one above it, and then
 * reacts to edits, taps and answers. The account side lives in accountInputs_, which both modes
 * share; this class adds the code box, Next and the request. Edits of an account or of the code
 * lead to p_checkInputValid, which sets Next. A tap runs the account check, sends account and
 * code, and verifyDidFinish sends the answer on to the next screen, the code box or a HUD text.
 * The blocks hold the screen weakly, since views of the screen keep them.
 */
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
#include "Business/User/Login/TextField/PXMAccountInputGroup.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Addition.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Utf16.h"
#include "ui/window/Screen.h"

#include <string>

namespace {

constexpr double kForgetTabTop = 44;
constexpr double kForgetBoxTop = 24;
constexpr double kForgetBoxHeight = 46;
constexpr double kCodeTop = 20;
constexpr double kNextTop = 30;
constexpr double kNextBelowCodeTip = 12;
constexpr double kNextHeight = 42;
constexpr double kNextMoveSeconds = 0.25;
constexpr double kForgetHelpBottom = 56;

}  // namespace

std::shared_ptr<PXMPhoneTextFieldVW> PXMForgetPasswordVC::phoneInputView() const {
    return accountInputs_ ? accountInputs_->phoneBox() : nullptr;
}

std::shared_ptr<PXMEmailTextFieldVW> PXMForgetPasswordVC::emailInputView() const {
    return accountInputs_ ? accountInputs_->emailBox() : nullptr;
}

std::shared_ptr<ui::Button> PXMForgetPasswordVC::phoneLoginButton() const {
    return accountInputs_ ? accountInputs_->phoneTab() : nullptr;
}

std::shared_ptr<ui::Button> PXMForgetPasswordVC::emailLoginButton() const {
    return accountInputs_ ? accountInputs_->emailTab() : nullptr;
}

void PXMForgetPasswordVC::viewDidLoad() {
    PXMPasswordBaseVC::viewDidLoad();
    buildBodyViews();
}

void PXMForgetPasswordVC::buildBodyViews() {
    const auto title = buildCloseButtonAndTitle("Login_Btn_ForgetPwd", ui::FontWeight::bold);
    // The inputs come first: Next is constrained to the code box and to its tip, so
    // buildNextAndHelp needs smsCodeInputView_ to exist.
    buildInputs(*title);
    buildNextAndHelp();
}

void PXMForgetPasswordVC::buildInputs(ui::View& title) {
    // The shorter side gives the same width however the device is held: 390 points leave 390 - 2 *
    // 20 = 350.
    const ui::Rect boxFrame{0, 0, ui::Screen::main().shorterSide() - 2 * kSideInset, kForgetBoxHeight};
    const auto weakSelf = core::weakSelf(this);
    accountInputs_ = PXMAccountInputGroup::create(boxFrame, {});
    accountInputs_->tabTappedBlock = [weakSelf](bool email) {
        if (const auto self = weakSelf.lock()) self->setIsEmailLogin(email);
    };
    accountInputs_->changedBlock = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
    accountInputs_->layOutTabs(*view(), title, kForgetTabTop, false);
    accountInputs_->layOutBoxes(*view(), *accountInputs_->phoneTab(), kForgetBoxTop);

    smsCodeInputView_ = PXMSmsCodeTextFieldVW::initWithFrame(boxFrame);
    smsCodeInputView_->setPlaceholder(BundleEx::localized("Input_VerifiyCode_Title"));
    view()->addSubview(smsCodeInputView_);
    ui::ConstraintMaker::makeConstraints(*smsCodeInputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*accountInputs_->phoneBox());
        // The code box hangs from the phone box in both modes, so a switch to e-mail leaves it,
        // and Next below it, tied to the same place.
        make.top().equalTo(ui::bottomAnchor(*accountInputs_->phoneBox())).offset(kCodeTop);
    });
    // The group needs the code box because setIsEmailLogin tells only the group about a new mode,
    // and the code must go to that mode's account.
    accountInputs_->setCodeBox(smsCodeInputView_);
    smsCodeInputView_->valueChangedBlock = [weakSelf](const std::string&) {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
}

void PXMForgetPasswordVC::buildNextAndHelp() {
    nextButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Pwd_Forget_Btn_Next"));
    // No edit has run the completeness check yet, so the empty form's state is set by hand.
    nextButton_->setEnabled(false);
    const auto weakSelf = core::weakSelf(this);
    nextButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->p_onNextAction();
        },
        ui::ControlEvents::touchUpInside);
    view()->addSubview(nextButton_);
    ui::ConstraintMaker::makeConstraints(*nextButton_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*smsCodeInputView_);
        make.height().equalTo(kNextHeight);
        // This distance is weaker than a required constraint, so that the tip's minimum distance
        // can override it without a conflict while it is active.
        make.top()
            .equalTo(ui::bottomAnchor(*smsCodeInputView_))
            .offset(kNextTop)
            .priority(ui::LayoutPriority::defaultHigh);
    });
    keepNextClearOfCodeTip();

    needHelpButton_ = createANeedStyleButton();
    view()->addSubview(needHelpButton_);
    ui::ConstraintMaker::makeConstraints(*needHelpButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-kForgetHelpBottom);
    });
}

// The spam tip hangs under the code box, taller than the room above Next,
// and the more so in a long-worded language: while it shows Next moves down
// below it, so that a tap on Next reaches Next.
void PXMForgetPasswordVC::keepNextClearOfCodeTip() {
    // With the tip's bottom 60 points under the code box, Next must start at 60 + 12 = 72 instead
    // of 30. A tip ending at 10 asks for 22 at least, and the usual 30 stands.
    const auto below = ui::ConstraintMaker::makeConstraints(*nextButton_, [&](ui::ConstraintMaker& make) {
        make.top()
            .greaterThanOrEqualTo(ui::bottomAnchor(*smsCodeInputView_->bubbleImageView()))
            .offset(kNextBelowCodeTip);
    });
    // makeConstraints hands the constraint back active; it must rest until the tip shows.
    ui::LayoutConstraint::deactivate(below);
    // The block is kept by the code box, which the view holds as a subview. A strong reference to
    // the view in it would close a cycle and keep both alive.
    const std::weak_ptr<ui::View> weakView = view();
    smsCodeInputView_->codeTipShownBlock = [below, weakView](bool shown) {
        if (shown) {
            ui::LayoutConstraint::activate(below);
        } else {
            ui::LayoutConstraint::deactivate(below);
        }
        // Switching the constraint moves nothing by itself; the layout pass inside the animation
        // makes Next glide to its new place.
        ui::View::animate(kNextMoveSeconds, [weakView] {
            if (const auto screen = weakView.lock()) screen->layoutIfNeeded();
        });
    };
}

void PXMForgetPasswordVC::setIsEmailLogin(bool isEmailLogin) {
    isEmailLogin_ = isEmailLogin;
    // accountInputs_ is made in viewDidLoad, so before that there is nothing to switch and the
    // flag alone is set.
    if (!isViewLoaded()) return;
    accountInputs_->setEmailMode(isEmailLogin);
}

// Lengths count UTF-16 units of the typed account. With a phoneLength of 11, ten digits and a code
// keep Next off, and an eleventh turns it on. In e-mail mode one character is enough here, because
// the form of the address is left to checkAccount when Next is tapped.
bool PXMForgetPasswordVC::p_checkInputValid() {
    const auto phoneLength = PXMRunInfo::sharedManager().settingModel().phoneLength;
    const auto typed = static_cast<int64_t>(ui::utf16::length(accountInputs_->typedAccount()));
    const bool account = isEmailLogin_ ? typed > 0 : typed >= phoneLength;
    const bool valid = account && !smsCodeInputView_->text().empty();
    nextButton_->setEnabled(valid);
    return valid;
}

void PXMForgetPasswordVC::p_onNextAction() {
    // The group shows the warning itself, so a failed check simply ends the tap, before the
    // loading HUD is up.
    if (!accountInputs_->checkAccount()) return;
    showHUDLoading(*view());
    PXMUserNetwork::checkCodeWithdest(
        accountInputs_->account(), accountInputs_->requestType(), smsCodeInputView_->text(),
        PXMUserNetwork::ModelClass(),
        core::weakCallback(
            this, [](PXMForgetPasswordVC& self, const PXMResponseResult& result) { self.verifyDidFinish(result); }));
}

void PXMForgetPasswordVC::verifyDidFinish(const PXMResponseResult& result) {
    // The HUD goes first because each of the ways out below needs it gone, the push of the next
    // screen included.
    dismissHUDLoading(*view());
    if (result.isSuccess()) {
        gotoResetPwdController();
        return;
    }
    // An answer without a message gives an empty text rather than none.
    const std::string message = result.responseMessage().value_or("");
    if (result.responseCode() == kCodeWrongCode || result.responseCode() == kCodeExpiredCode) {
        smsCodeInputView_->showWarnMessage(message);
        return;
    }
    showHUDMessage(*view(), message);
}

void PXMForgetPasswordVC::gotoResetPwdController() {
    const auto navigation = navigationController();
    if (!navigation) return;
    // Just one of the two is filled and the other stays without a value, which is how the next
    // screen's request tells a phone number from an e-mail address.
    PXMSetNewPasswordVC::Text phone;
    PXMSetNewPasswordVC::Text email;
    if (isEmailLogin_) {
        email = accountInputs_->account();
    } else {
        phone = accountInputs_->account();
    }
    auto screen = std::make_shared<PXMSetNewPasswordVC>(phone, email, smsCodeInputView_->text());
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}
