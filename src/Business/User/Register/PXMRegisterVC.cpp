/*
 * Takes a new user from an empty form to a signed-in account. The input boxes are made, wired and
 * then laid out in one view that serves as the table's header, which is measured again whenever a
 * box reports a change of height. Typing only switches the register button on or off; submitting
 * runs the stricter checks, sends the request and leads the answer either to the box it concerns
 * or to the success path. Success signs the user in, pops the screens, and refreshes the user
 * record and the bonus before it chooses which alert to show.
 */
#include "Business/User/Register/PXMRegisterVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Business/User/Login/TextField/PXMAccountInputGroup.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Login/View/AgreementLabel.h"
#include "Business/User/Login/View/PXMThirdLoginVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Business/User/Register/PXMInvitationCodeVW.h"
#include "Business/User/Register/PXMQuitRegisterAT.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Extension/NSString+Addition.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Extension.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Utf16.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "sdk/FacebookEvents.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/FirstResponder.h"
#include "ui/kit/LinkLabel.h"
#include "ui/layout/View+Constraints.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr double kRegisterSideInset = 20;
constexpr double kRegisterLogoSide = 32;
constexpr double kRegisterLogoLeft = 25;
constexpr double kRegisterLogoTop = 12;
constexpr double kRegisterTitleGap = 8;
constexpr double kRegisterTabTop = 40;
constexpr double kAccountBoxTop = 82;
constexpr double kBoxGap = 20;
constexpr double kButtonTop = 30;
constexpr double kRegisterButtonHeight = 42;
constexpr double kRegisterProvidersTop = 15;
constexpr double kRegisterAgreementTop = 52;
constexpr double kRegisterAgreementBottom = 82;
constexpr double kRegisterHelpBottom = 56;
constexpr const char* kPasswordPlaceholderFormat = "%@ (%@) ";
constexpr const char* kSignUpEvent = "signUp";

// The shorter side does not depend on how the device is held. At 375 points the boxes are 375 - 2
// * 20 = 335 wide.
double boxWidth() { return zt_shorterSide() - 2 * kRegisterSideInset; }

// The same constant in both modes, as sign-in reports it.
nlohmann::ordered_json signUpParameters() { return {{"method", "phone"}}; }

// Three decimals keep the milliseconds: 1500 gives "1.500". The buffer holds the longest result a
// 64-bit count can give, a sign, 16 digits, the point and 3 decimals.
std::string secondsText(int64_t wallMs) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(wallMs) / 1000.0);
    return text;
}

}  // namespace

// Like the three accessors below, answers null until viewDidLoad has made the inputs.
std::shared_ptr<PXMEmailTextFieldVW> PXMRegisterVC::emailInputView() const {
    return accountInputs_ ? accountInputs_->emailBox() : nullptr;
}

std::shared_ptr<PXMPhoneTextFieldVW> PXMRegisterVC::phoneInputView() const {
    return accountInputs_ ? accountInputs_->phoneBox() : nullptr;
}

std::shared_ptr<ui::Button> PXMRegisterVC::emailLoginButton() const {
    return accountInputs_ ? accountInputs_->emailTab() : nullptr;
}

std::shared_ptr<ui::Button> PXMRegisterVC::phoneLoginButton() const {
    return accountInputs_ ? accountInputs_->phoneTab() : nullptr;
}

// The mode is set after setupViews, because only then is there an input group to switch. The last
// call gives the register button its first state, as no box has reported a change yet.
void PXMRegisterVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setupViews();
    setIsEmailLogin(true);
    p_checkInputValid();
}

// Keeps the screen's flag and the input group in step: the flag decides which request field
// carries the account and which box gets a warning, the group shows the matching inputs. Called
// before the view has loaded, it would only store the flag, which viewDidLoad then sets to true.
void PXMRegisterVC::setIsEmailLogin(bool isEmailLogin) {
    isEmailLogin_ = isEmailLogin;
    if (accountInputs_) accountInputs_->setEmailMode(isEmailLogin);
}

void PXMRegisterVC::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    loginButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Login"), theme.mainColor, ui::Font::system(15, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMRegisterVC& self, ui::Button&) { self.p_gotoLoginAction(); }));
    loginButton_->sizeToFit();
    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(loginButton_));

    makeBoxes();
    wireBoxes();
    makeHeader();

    needHelpButton_ = createANeedStyleButton();
    pxm_addChildView(*view(), needHelpButton_);
    pxm_createMasonries(*needHelpButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-kRegisterHelpBottom);
    });
}

void PXMRegisterVC::makeBoxes() {
    const ui::Rect frame{0, 0, boxWidth(), kBoxHeight};
    const auto& setting = PXMRunInfo::sharedManager().settingModel();
    accountInputs_ = PXMAccountInputGroup::create(frame, {.phoneIsLogin = true});
    smsCodeInputView_ = PXMSmsCodeTextFieldVW::initWithFrame(frame);
    smsCodeInputView_->setPlaceholder(BundleEx::localized("Input_VerifiyCode_Title"));
    smsCodeInputView_->field()->setKeyboardType(ui::KeyboardType::numberPad);
    pwdInputView_ = PXMPwdTextFieldVW::initWithFrame(frame);
    pwdInputView_->setPlaceholder(stringWithFormat(
        kPasswordPlaceholderFormat,
        {BundleEx::localized("Register_Pwd_PlaceHolder"), BundleEx::localized("Register_Pwd_Limit_Tips")}));
    // The same setting is the upper bound in checkForm, so typing and submitting follow one limit.
    pwdInputView_->setTextLengthLimit(setting.maxPwdLength);
    pwdInputView_->field()->setReturnKeyType(ui::ReturnKeyType::done);
    // shared_from_this needs a shared pointer that already owns the screen, so this cannot run
    // from a constructor. Of the boxes made here, only the password box gets the screen as its
    // delegate.
    pwdInputView_->setDelegate(std::static_pointer_cast<PXMRegisterVC>(shared_from_this()));
    invitationView_ = PXMInvitationCodeVW::create();
}

// The screen owns the boxes and the boxes keep these blocks, so each block holds the screen
// weakly; a strong capture would keep the screen alive after it has been popped.
void PXMRegisterVC::wireBoxes() {
    const auto weakSelf = core::weakSelf(this);
    const auto check = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
    accountInputs_->tabTappedBlock = [weakSelf](bool email) {
        if (const auto self = weakSelf.lock()) self->setIsEmailLogin(email);
    };
    accountInputs_->changedBlock = check;
    accountInputs_->setCodeBox(smsCodeInputView_);
    smsCodeInputView_->valueChangedBlock = [check](const std::string&) { check(); };
    pwdInputView_->valueChangedBlock = [check](const std::string&) { check(); };
    const auto refit = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->fitHeader();
    };
    invitationView_->toggledBlock = refit;
    // A warning that wraps makes its box, and so the header, taller.
    accountInputs_->phoneBox()->warningChangedBlock = refit;
    accountInputs_->emailBox()->warningChangedBlock = refit;
    smsCodeInputView_->warningChangedBlock = refit;
    pwdInputView_->warningChangedBlock = refit;
}

// Relies on makeBoxes having run, since the layout places those boxes. Measuring comes last,
// because the height is known only when the whole chain of constraints is in place.
void PXMRegisterVC::makeHeader() {
    headerView_ = std::make_shared<ui::View>();
    headerView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);

    checkButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Register"));
    checkButton_->addTarget(core::weakCallback(this, [](PXMRegisterVC& self, ui::Control&) { self.p_onCheckAction(); }),
                            ui::ControlEvents::touchUpInside);

    privceLabel_ = makeAgreementLabel(core::weakSelf(this));
    thirdLoginView_ = PXMThirdLoginVW::init();

    layOutHeader(*headerView_);
    fitHeader();
}

// Lays the header out as one chain from the logo down to the agreement text. A view added in
// between has to be linked to both its neighbours, or fitHeader will measure the wrong height.
void PXMRegisterVC::layOutHeader(ui::View& header) {
    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_new"));
    pxm_addChildView(header, logo);
    pxm_createMasonries(*logo, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kRegisterLogoLeft);
        make.top().equalTo(header).offset(kRegisterLogoTop);
        make.size().equalTo(ui::Size{kRegisterLogoSide, kRegisterLogoSide});
    });
    auto title = std::make_shared<ui::Label>();
    title->setFont(ui::Font::system(20, ui::FontWeight::semibold));
    title->setTextColor(PXMThemeManager::sharedManager().titleColor);
    title->setText(BundleEx::localized("Welcome_Register"));
    pxm_addChildView(header, title);
    pxm_createMasonries(*title, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logo)).offset(kRegisterTitleGap);
        make.centerY().equalTo(*logo);
    });
    accountInputs_->layOutTabs(header, *logo, kRegisterTabTop, true);
    accountInputs_->layOutBoxes(header, *logo, kAccountBoxTop);
    auto& phoneBox = *accountInputs_->phoneBox();
    // The phone box is the anchor in both modes: the code box hangs from its bottom, and the boxes
    // and the register button below take their sides from it. Switching tabs therefore needs no
    // new constraints for them here.
    ui::View* above = &phoneBox;
    // The explicit conversions give the braced list a single element type, without which the loop
    // would not compile. The members keep the boxes alive, so the raw pointer in above stays
    // valid.
    for (const std::shared_ptr<ui::View>& box :
         {std::shared_ptr<ui::View>(smsCodeInputView_), std::shared_ptr<ui::View>(pwdInputView_)}) {
        pxm_addChildView(header, box);
        pxm_createMasonries(*box, [&](ui::ConstraintMaker& make) {
            make.left().right().equalTo(phoneBox);
            make.top().equalTo(ui::bottomAnchor(*above)).offset(kBoxGap);
        });
        above = box.get();
    }
    pxm_addChildView(header, invitationView_);
    pxm_createMasonries(*invitationView_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(zt_shorterSide());
        make.height().equalTo(PXMInvitationCodeVW::normalHeight);
        make.top().equalTo(ui::bottomAnchor(*pwdInputView_)).offset(kBoxGap);
        make.centerX().equalTo(header);
    });
    pxm_addChildView(header, checkButton_);
    pxm_createMasonries(*checkButton_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(phoneBox);
        make.height().equalTo(kRegisterButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*invitationView_)).offset(kButtonTop);
    });
    pxm_addChildView(header, thirdLoginView_);
    // Only a left and a top are given, so the size has to come from the view itself.
    pxm_createMasonries(*thirdLoginView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header);
        make.top().equalTo(ui::bottomAnchor(*checkButton_)).offset(kRegisterProvidersTop);
    });
    pxm_addChildView(header, privceLabel_);
    // Tying the text to the header's bottom ends the chain and lets the header's height follow
    // from its content.
    pxm_createMasonries(*privceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*checkButton_);
        make.top().equalTo(ui::bottomAnchor(*thirdLoginView_)).offset(kRegisterAgreementTop);
        make.bottom().equalTo(header).offset(-kRegisterAgreementBottom);
    });
    // The text needs a wrap width to know its height when fitHeader measures the header.
    privceLabel_->setPreferredMaxLayoutWidth(boxWidth());
}

// Measures with the width required and the height at the lowest priority, starting from 0, so the
// constraints push the header to the smallest height that holds its content. The header is then
// handed to the table again, because a table takes the height when its header is set and does not
// follow a later change of frame.
void PXMRegisterVC::fitHeader() {
    const ui::Size size = ui::systemLayoutSizeFittingSize(*headerView_, {zt_shorterSide(), 0},
                                                          ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    headerView_->setFrame({0, 0, size.width, size.height});
    tableView()->setTableHeaderView(headerView_);
}

// Asks only whether the account, password and code are filled in. A password of one letter is
// enough to enable the button; its length and rules wait for checkForm, so the user is not warned
// while still typing.
bool PXMRegisterVC::p_checkInputValid() {
    const bool complete = !accountInputs_->typedAccount().empty() && pwdInputView_->isNotEmpty() &&
                          smsCodeInputView_->isNotEmpty();
    checkButton_->setEnabled(complete);
    return complete;
}

// Stops at the first check that fails, in the order account, code, password length, password
// rules. Only a form that passes them all is sent.
bool PXMRegisterVC::checkForm() {
    const auto& setting = PXMRunInfo::sharedManager().settingModel();
    if (!accountInputs_->checkAccount()) return false;
    if (smsCodeInputView_->text().empty()) {
        smsCodeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_Code_Null"));
        return false;
    }
    const std::string password = pwdInputView_->text();
    // Counts UTF-16 units and not bytes: "é" as one character counts 1 although UTF-8 stores it in
    // 2 bytes, and an emoji beyond the basic plane counts 2.
    const auto length = static_cast<int64_t>(utf16::fromUtf8(password).size());
    // Both limits are inclusive: with limits of 8 and 16, lengths 8 and 16 pass while 7 and 17 are
    // refused. One message serves both cases.
    if (length > setting.maxPwdLength || length < setting.minPwdLength) {
        pwdInputView_->showWarnMessage(BundleEx::localized("Login_Msg_PwdLength_Min"));
        return false;
    }
    if (!judgeStringIsValidPwdWith(password)) {
        pwdInputView_->showWarnMessage(BundleEx::localized("Register_Pwd_RuleTips"));
        return false;
    }
    return true;
}

void PXMRegisterVC::p_onCheckAction() {
    // The check is needed even though the button is disabled for an incomplete form, because the
    // keyboard's return key also leads here through shouldReturn.
    if (!checkForm()) return;
    auto& defaults = core::UserDefaults::standard();
    defaults.setString(isEmailLogin_ ? kLoginTypeEmail : kLoginTypeMobile, kLoginTypeKey);
    showHUDLoading(*view());
    const std::string account = accountInputs_->account();
    // The first two arguments are the mobile number and the email address, and the mode fills one
    // of them and leaves the other empty. The callback holds the screen weakly, so an answer that
    // arrives after the screen has gone is dropped.
    PXMUserNetwork::registerWithMobile(
        isEmailLogin_ ? std::string() : account, isEmailLogin_ ? account : std::string(), pwdInputView_->text(),
        smsCodeInputView_->text(), accountInputs_->requestType(), invitationView_->invitationCode(), nullptr,
        [weakSelf = core::weakSelf(this)](const PXMResponseResult& result) {
            if (const auto self = weakSelf.lock()) self->handleAnswer(result);
        });
}

// The loading sign goes first, whatever the answer. A refusal is then shown where the user can
// mend it: a taken account at the account box, a wrong or expired code at the code box, and
// anything else as a message over the whole view.
void PXMRegisterVC::handleAnswer(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    const std::string message = result.responseMessage().value_or("");
    switch (result.responseCode()) {
        case PXMResponseResult::kCodeSuccess: registerDidSucceed(result); return;
        case kCodeAccountTaken:
            if (isEmailLogin_) {
                accountInputs_->emailBox()->showWarnMessage(message);
            } else {
                accountInputs_->phoneBox()->showWarnMessage(message);
            }
            return;
        case kCodeWrongCode:
        case kCodeExpiredCode: smsCodeInputView_->showWarnMessage(message); return;
        default: showHUDMessage(*view(), message);
    }
}

void PXMRegisterVC::registerDidSucceed(const PXMResponseResult& result) {
    // A success without a usable token signs nobody in: the screen stays
    // and says so rather than closing as if the account were ready.
    if (!signInWithAnswer(result)) {
        showHUDMessage(*view(), BundleEx::localized("Net_Error"));
        return;
    }
    // Both events are sent only once the sign-in has worked, so an answer without a usable token
    // is not reported as a registration.
    PXMAnalytics::logEvent(kSignUpEvent, signUpParameters());
    sdk::FacebookEvents::shared().logEvent(sdk::kAppEventNameCompletedRegistration, signUpParameters());
    // A registration made over a sign-in screen the gate opened goes on to
    // the link the user was stopped on, as a sign-in there does.
    std::optional<std::string> link;
    // The link is read before the pop, because the pop removes the screens it is looked for in. It
    // is opened after the pop, so that its page is not popped along with them. The pop takes this
    // screen off the stack too; the pointer locked in the request's callback keeps it alive until
    // this method returns.
    if (const auto navigation = navigationController()) {
        link = PXMLogInVC::resumeLinkIn(*navigation);
        navigation->popToRootViewController(true);
    }
    if (link) PXMRouter::openURLString(*link);
    handleRegisterSuccessAlert(secondsText(core::RunLoop::main().clock().wallMs()));
}

// The two requests run side by side and the alert waits for both. Each enter comes before its
// request starts, since a completion that ran at once would otherwise leave a group it had not
// entered. The blocks share the group and capture nothing of this screen, which has been popped by
// now.
void PXMRegisterVC::handleRegisterSuccessAlert(const std::string& registerTime) {
    auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMUserManager::updateUserInfoOnCompletionBlock(
        [group, registerTime](std::shared_ptr<const PXMUserDTO> user, bool success) {
            // Only a record of the new account names whose registration this was.
            if (success && user && user->userId && !user->userId->empty()) {
                auto& defaults = core::UserDefaults::standard();
                defaults.setString(registerTime, JoinUserIDAfterLastCharacter(kRegisterSuccessTimeKey));
                        }
            // Stands outside the condition so that a failed refresh also counts as finished;
            // otherwise the group would never empty and no alert would follow.
            group->leave();
        });
    group->enter();
    PXMBonusInfoManager::sharedManager().getBonusWithCompletion([group] { group->leave(); });
    group->notify([] {
        // Bonus and user are read from their managers once both requests are done, so the choice
        // rests on what is held at that moment. A null bonus model is passed on as an absent
        // amount, which gives no demo offer.
        const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
        if (!PXMRegisterSuccessAT::shouldOffer(bonus ? bonus->demoBonus : std::nullopt,
                                               PXMUserManager::sharedManager().user())) {
            // No demo account to offer: the new user is offered the live
            // account instead, when that is the onboarding's next step.
            PXMCommonIntroducerManager::showRegisterSuccessAlert();
            return;
        }
        // The controller is looked up now and not taken from this screen, which has already left
        // the stack.
        PXMBaseAlertSTVW::create<PXMRegisterSuccessAT>()->showAlertViewStyleOnParentController(
            CommonKit::currentViewController());
    });
}

// Goes back to a sign-in screen already on the stack instead of piling up a second one: from home,
// sign-in, registration it pops to sign-in. The search starts at the bottom of the stack, so the
// lowest match wins. Without a match, or without a stack, the sign-in route is opened from here.
void PXMRegisterVC::p_gotoLoginAction() {
    const auto navigation = navigationController();
    if (navigation) {
        for (const auto& screen : navigation->viewControllers()) {
            if (dynamic_cast<const PXMLogInVC*>(screen.get())) {
                navigation->popToViewController(*screen, true);
                // Returning at once matters, as the pop changes the stack the loop is walking
                // through.
                return;
            }
        }
    }
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath),
                             std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// More than a question: shouldShowOn puts the alert up itself when a bonus is on offer, so each
// call can show another one. False keeps the user here, and leaving is then up to the alert's own
// buttons.
bool PXMRegisterVC::navigationShouldPopOnBackButton() {
    return !PXMQuitRegisterAT::shouldShowOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// The keyboard is put away only when the form is complete. Submission is tried either way, so on
// an incomplete form the keyboard stays up and checkForm points out what is missing.
bool PXMRegisterVC::shouldReturn(ui::TextField&) {
    if (p_checkInputValid()) ui::FirstResponder::endEditing(*view(), true);
    p_onCheckAction();
    return true;
}
