/*
 * Builds two password boxes and Save below a title and a rule text, then takes the new password
 * through checks, request and answer. Edits in either box run one handler that looks only for text
 * in both; the real rules wait for the tap on Save. p_onSaveAction leads from checkPasswords to
 * the reset request, and resetDidFinish either walks back to a sign-in screen or shows the
 * message. The account and the code come in through the constructor and are passed on unchanged.
 */
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Extension.h"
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

#include <utility>

namespace {

constexpr double kRuleTop = 12;
constexpr double kNewPasswordTop = 25;
constexpr double kConfirmTop = 20;
constexpr double kNewPasswordBoxHeight = 46;
constexpr double kSaveTop = 30;
constexpr double kSaveHeight = 42;
constexpr double kNewPasswordHelpBottom = 56;

// "%@ (%@) ": the box's own words, then the length rule; the closing blank is the table's own.
std::string placeholderWith(const std::string& key) {
    // The words "New password" and the rule "6-20 characters" would give "New password (6-20
    // characters) ".
    return BundleEx::localized(key) + " (" + BundleEx::localized("Register_Pwd_Limit_Tips") + ") ";
}

// Counts UTF-16 units, not the bytes of the UTF-8 string: "é" is one unit though two bytes, and an
// emoji outside the basic plane is two units.
int64_t lengthOf(const std::string& text) { return static_cast<int64_t>(ui::utf16::length(text)); }

}  // namespace

PXMSetNewPasswordVC::PXMSetNewPasswordVC(Text phone, Text email, std::string code)
    : phone_(std::move(phone)), email_(std::move(email)), code_(std::move(code)) {}

void PXMSetNewPasswordVC::viewDidLoad() {
    PXMPasswordBaseVC::viewDidLoad();
    buildBodyViews();
}

void PXMSetNewPasswordVC::buildBodyViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto weakSelf = core::weakSelf(this);
    const auto title = buildCloseButtonAndTitle("Pwd_Reset_Subtitle", ui::FontWeight::semibold);
    auto rule = std::make_shared<ui::Label>();
    rule->setText(BundleEx::localized("Pwd_Reset_RuleTips"));
    rule->setFont(ui::Font::system(13));
    rule->setTextColor(theme.lightTitleColor);
    rule->setTextAlignment(ui::TextAlignment::left);
    rule->setNumberOfLines(0);
    // A label of many lines needs a width to work out its height. This one equals the width that
    // the constraints below give it, so the boxes underneath start where the text really ends.
    rule->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kSideInset);
    view()->addSubview(rule);
    ui::ConstraintMaker::makeConstraints(*rule, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kSideInset);
        // The left inset and the shared centre together fix the right edge at the same inset.
        make.centerX().equalTo(*view());
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kRuleTop);
    });

    const ui::Rect boxFrame{0, 0, ui::Screen::main().shorterSide() - 2 * kSideInset, kNewPasswordBoxHeight};
    const int64_t maxLength = PXMRunInfo::sharedManager().settingModel().maxPwdLength;
    // The changed text is ignored, because Save depends on both boxes and the handler reads them
    // afresh.
    const auto changed = [weakSelf](const std::string&) {
        if (const auto self = weakSelf.lock()) self->textFieldDidTextValueChanged();
    };
    pwdInputView_ = PXMPwdTextFieldVW::initWithFrame(boxFrame);
    pwdInputView_->setPlaceholder(placeholderWith("Register_Pwd_PlaceHolder"));
    confirmPwdInputView_ = PXMPwdTextFieldVW::initWithFrame(boxFrame);
    confirmPwdInputView_->setPlaceholder(placeholderWith("Pwd_Reset_ConfirmPlaceHoler"));
    for (const auto& box : {pwdInputView_, confirmPwdInputView_}) {
        // The upper limit is given to the boxes here; checkPasswords tests the lower one only.
        box->setTextLengthLimit(maxLength);
        box->field()->setReturnKeyType(ui::ReturnKeyType::done);
        box->valueChangedBlock = changed;
        view()->addSubview(box);
    }
    ui::ConstraintMaker::makeConstraints(*pwdInputView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kSideInset);
        make.right().equalTo(*view()).offset(-kSideInset);
        make.top().equalTo(ui::bottomAnchor(*rule)).offset(kNewPasswordTop);
    });
    ui::ConstraintMaker::makeConstraints(*confirmPwdInputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*pwdInputView_);
        make.top().equalTo(ui::bottomAnchor(*pwdInputView_)).offset(kConfirmTop);
    });

    saveButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Pwd_Reset_Btn_Save"));
    saveButton_->setEnabled(false);
    saveButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->p_onSaveAction();
        },
        ui::ControlEvents::touchUpInside);
    view()->addSubview(saveButton_);
    ui::ConstraintMaker::makeConstraints(*saveButton_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*pwdInputView_);
        make.height().equalTo(kSaveHeight);
        make.top().equalTo(ui::bottomAnchor(*confirmPwdInputView_)).offset(kSaveTop);
    });

    needHelpButton_ = createANeedStyleButton();
    view()->addSubview(needHelpButton_);
    ui::ConstraintMaker::makeConstraints(*needHelpButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-kNewPasswordHelpBottom);
    });
}

// Looks for text and nothing more: "a" and "b" already enable Save, and the tap then brings the
// warning. So the user learns which rule is broken instead of facing a dead button.
void PXMSetNewPasswordVC::textFieldDidTextValueChanged() {
    saveButton_->setEnabled(!pwdInputView_->text().empty() && !confirmPwdInputView_->text().empty());
}

// The first box is judged completely before the second. With a minimum of 6, "abc12" warns there
// about its length. If "abc123" passes the character rule, the confirmation "abc" warns about
// length and "abc124" about the difference. The confirmation's length is tested before the
// comparison because a short one always differs too, and would otherwise never get the length
// text.
bool PXMSetNewPasswordVC::checkPasswords() {
    const int64_t minLength = PXMRunInfo::sharedManager().settingModel().minPwdLength;
    const std::string password = pwdInputView_->text();
    const std::string confirmation = confirmPwdInputView_->text();
    if (lengthOf(password) < minLength) {
        pwdInputView_->showWarnMessage(BundleEx::localized("Login_Msg_PwdLength_Min"));
        return false;
    }
    if (!judgeStringIsValidPwdWith(password)) {
        pwdInputView_->showWarnMessage(BundleEx::localized("Register_Pwd_RuleTips"));
        return false;
    }
    if (lengthOf(confirmation) < minLength) {
        confirmPwdInputView_->showWarnMessage(BundleEx::localized("Login_Msg_PwdLength_Min"));
        return false;
    }
    if (confirmation != password) {
        confirmPwdInputView_->showWarnMessage(BundleEx::localized("Pwd_Reset_NotSame_Tips"));
        return false;
    }
    return true;
}

void PXMSetNewPasswordVC::p_onSaveAction() {
    if (!checkPasswords()) return;
    showHUDLoading(*view());
    // The confirmation is not sent; it equals the password by now. The callback is tied weakly to
    // the screen, which may be closed while the request runs.
    PXMUserNetwork::resetPwdWithMobile(phone_, email_, pwdInputView_->text(), code_, PXMUserNetwork::ModelClass(),
                                       core::weakCallback(this, [](PXMSetNewPasswordVC& self,
                                                                   const PXMResponseResult& result) {
                                           self.resetDidFinish(result);
                                       }));
}

void PXMSetNewPasswordVC::resetDidFinish(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    if (result.isSuccess()) {
        backToSignIn();
        return;
    }
    const std::string message = result.responseMessage().value_or("");
    // A local failure says nothing about the password, so it passes as a HUD text. Other refusals
    // go under the first box, even one about the code, as this screen has no box for that.
    if (result.responseCode() == PXMResponseResult::kCodeLocalFailure) {
        showHUDMessage(*view(), message);
        return;
    }
    pwdInputView_->showWarnMessage(message);
}

// To the first sign-in screen from the bottom of the stack, else to the root.
void PXMSetNewPasswordVC::backToSignIn() {
    const auto navigation = navigationController();
    if (!navigation) return;
    // From a stack of home, sign-in, forgot-password and this screen, the pop goes to sign-in and
    // takes both reset screens away at once.
    for (const auto& screen : navigation->viewControllers()) {
        if (!dynamic_cast<const PXMLogInVC*>(screen.get())) continue;
        navigation->popToViewController(*screen, true);
        // Leaves at once, since the pop changes the very stack the loop walks.
        return;
    }
    // Reached when the reset was started without a sign-in screen below it.
    navigation->popToRootViewController(true);
}
