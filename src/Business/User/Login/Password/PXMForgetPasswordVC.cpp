#include "Business/User/Login/Password/PXMForgetPasswordVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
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

constexpr double kForgetSideInset = 20;
constexpr double kTitleTop = 16;
constexpr double kForgetTabTop = 44;
constexpr double kForgetTabHeight = 20;
constexpr double kForgetTabGap = 24;
constexpr double kForgetBoxTop = 24;
constexpr double kForgetBoxHeight = 46;
constexpr double kCodeTop = 20;
constexpr double kNextTop = 30;
constexpr double kNextHeight = 42;
constexpr double kForgetHelpBottom = 56;
constexpr const char* kTypePhone = "PHONE";
constexpr const char* kTypeEmail = "EMAIL";

std::shared_ptr<ui::Button> makeTab(const std::string& key, ButtonBlock block) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto tab = createACustomStyleButtonWith(BundleEx::localized(key), theme.lightTitleColor,
                                            ui::Font::system(16, ui::FontWeight::semibold), std::move(block));
    tab->setTitleColor(theme.titleColor, ui::ControlState::selected);
    return tab;
}

}  // namespace

// The content starts below the navigation bar, which the view reaches under.
void PXMForgetPasswordVC::viewSafeAreaInsetsDidChange() {
    PXMBaseVC::viewSafeAreaInsetsDidChange();
    if (titleTop_) titleTop_->setConstant(safeAreaInsets().top + kTitleTop);
}

void PXMForgetPasswordVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    buildBodyViews();
}

void PXMForgetPasswordVC::buildBodyViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto weakSelf = core::weakSelf(this);
    addLeftButtonWithImage(*this, ui::Image::named("icon_close_black"), [weakSelf] {
        const auto self = weakSelf.lock();
        if (const auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
    });

    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Login_Btn_ForgetPwd"));
    title->setFont(ui::Font::system(20, ui::FontWeight::bold));
    title->setTextColor(theme.titleColor);
    title->setTextAlignment(ui::TextAlignment::left);
    view()->addSubview(title);
    ui::ConstraintMaker::makeConstraints(*title, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kForgetSideInset);
    });
    titleTop_ = ui::ConstraintMaker::makeConstraints(
                    *title, [&](ui::ConstraintMaker& make) { make.top().equalTo(*view()).offset(kTitleTop); })
                    .front();
    p_buildTabs(*title);
    p_buildInputs();
    p_buildNextAndHelp();
}

void PXMForgetPasswordVC::p_buildTabs(ui::View& title) {
    const auto weakSelf = core::weakSelf(this);
    phoneLoginButton_ = makeTab("Service_Type_PHONE", [weakSelf](ui::Button&) {
        if (const auto self = weakSelf.lock()) self->setIsEmailLogin(false);
    });
    emailLoginButton_ = makeTab("Open_Data_Email", [weakSelf](ui::Button&) {
        if (const auto self = weakSelf.lock()) self->setIsEmailLogin(true);
    });
    phoneLoginButton_->setSelected(true);
    view()->addSubview(phoneLoginButton_);
    view()->addSubview(emailLoginButton_);
    ui::ConstraintMaker::makeConstraints(*phoneLoginButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kForgetSideInset);
        make.height().equalTo(kForgetTabHeight);
        make.top().equalTo(ui::bottomAnchor(title)).offset(kForgetTabTop);
    });
    ui::ConstraintMaker::makeConstraints(*emailLoginButton_, [&](ui::ConstraintMaker& make) {
        make.top().height().equalTo(*phoneLoginButton_);
        make.left().equalTo(ui::rightAnchor(*phoneLoginButton_)).offset(kForgetTabGap);
    });
}

void PXMForgetPasswordVC::p_buildInputs() {
    const ui::Rect boxFrame{0, 0, ui::Screen::main().shorterSide() - 2 * kForgetSideInset, kForgetBoxHeight};
    const auto weakSelf = core::weakSelf(this);

    phoneInputView_ = PXMPhoneTextFieldVW::initWithFrame(boxFrame);
    phoneInputView_->setPlaceholder(BundleEx::localized("Login_Phone_PlaceHolder"));
    emailInputView_ = PXMEmailTextFieldVW::initWithFrame(boxFrame);
    emailInputView_->setPlaceholder(BundleEx::localized("Login_Email_Placeholder"));
    emailInputView_->setHidden(true);
    smsCodeInputView_ = PXMSmsCodeTextFieldVW::initWithFrame(boxFrame);
    smsCodeInputView_->setPlaceholder(BundleEx::localized("Input_VerifiyCode_Title"));

    view()->addSubview(phoneInputView_);
    ui::ConstraintMaker::makeConstraints(*phoneInputView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kForgetSideInset);
        make.right().equalTo(*view()).offset(-kForgetSideInset);
        make.height().equalTo(kForgetBoxHeight);
        make.top().equalTo(ui::bottomAnchor(*phoneLoginButton_)).offset(kForgetBoxTop);
    });
    view()->addSubview(emailInputView_);
    ui::ConstraintMaker::makeConstraints(*emailInputView_,
                                         [&](ui::ConstraintMaker& make) { make.edges().equalTo(*phoneInputView_); });
    view()->addSubview(smsCodeInputView_);
    ui::ConstraintMaker::makeConstraints(*smsCodeInputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().height().equalTo(*phoneInputView_);
        make.top().equalTo(ui::bottomAnchor(*phoneInputView_)).offset(kCodeTop);
    });

    smsCodeInputView_->setDestInputView(phoneInputView_);
    smsCodeInputView_->updateDest(phoneInputView_->regionPhone(), PXMSmsCodeTextFieldVW::kTypePhone);
    phoneInputView_->inputValueChangeBlock = [weakSelf](const std::string& regionPhone, const std::string&,
                                                        const std::string&) {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->p_checkInputValid();
        self->smsCodeInputView_->updateDest(regionPhone, PXMSmsCodeTextFieldVW::kTypePhone);
    };
    emailInputView_->valueChangedBlock = [weakSelf](const std::string& text) {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->p_checkInputValid();
        self->smsCodeInputView_->updateDest(text, PXMSmsCodeTextFieldVW::kTypeEmail);
    };
    smsCodeInputView_->valueChangedBlock = [weakSelf](const std::string&) {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
}

void PXMForgetPasswordVC::p_buildNextAndHelp() {
    nextButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Pwd_Forget_Btn_Next"));
    nextButton_->setEnabled(false);
    const auto weakSelf = core::weakSelf(this);
    nextButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->p_onNextAction();
        },
        ui::ControlEvents::touchUpInside);
    view()->addSubview(nextButton_);
    ui::ConstraintMaker::makeConstraints(*nextButton_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*phoneInputView_);
        make.height().equalTo(kNextHeight);
        make.top().equalTo(ui::bottomAnchor(*smsCodeInputView_)).offset(kNextTop);
    });

    needHelpButton_ = createANeedStyleButton();
    view()->addSubview(needHelpButton_);
    ui::ConstraintMaker::makeConstraints(*needHelpButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-kForgetHelpBottom);
    });
}

void PXMForgetPasswordVC::setIsEmailLogin(bool isEmailLogin) {
    isEmailLogin_ = isEmailLogin;
    if (!isViewLoaded()) return;
    phoneLoginButton_->setSelected(!isEmailLogin);
    emailLoginButton_->setSelected(isEmailLogin);
    emailInputView_->setHidden(!isEmailLogin);
    phoneInputView_->setHidden(isEmailLogin);
    if (isEmailLogin) {
        smsCodeInputView_->setDestInputView(emailInputView_);
        smsCodeInputView_->updateDest(emailInputView_->text(), PXMSmsCodeTextFieldVW::kTypeEmail);
    } else {
        smsCodeInputView_->setDestInputView(phoneInputView_);
        smsCodeInputView_->updateDest(phoneInputView_->regionPhone(), PXMSmsCodeTextFieldVW::kTypePhone);
    }
}

bool PXMForgetPasswordVC::p_checkInputValid() {
    const auto phoneLength = PXMRunInfo::sharedManager().settingModel().phoneLength;
    const bool account = isEmailLogin_
                             ? !emailInputView_->text().empty()
                             : static_cast<int64_t>(ui::utf16::length(phoneInputView_->phone())) >= phoneLength;
    const bool valid = account && !smsCodeInputView_->text().empty();
    nextButton_->setEnabled(valid);
    return valid;
}

std::string PXMForgetPasswordVC::p_account() const {
    return isEmailLogin_ ? emailInputView_->text() : phoneInputView_->regionPhone();
}

void PXMForgetPasswordVC::p_onNextAction() {
    if (isEmailLogin_) {
        const std::string email = emailInputView_->text();
        if (email.empty() || !isValidateEmail(email)) {
            emailInputView_->showWarnMessage(BundleEx::localized("Email_Msg_Invalid"));
            return;
        }
    } else {
        const auto phoneLength = PXMRunInfo::sharedManager().settingModel().phoneLength;
        if (static_cast<int64_t>(ui::utf16::length(phoneInputView_->phone())) < phoneLength) {
            phoneInputView_->showWarnMessage(BundleEx::localized("Login_Msg_Phone_InValid"));
            return;
        }
    }
    showHUDLoading(*view());
    PXMUserNetwork::checkCodeWithdest(p_account(), isEmailLogin_ ? kTypeEmail : kTypePhone, smsCodeInputView_->text(),
                                      PXMUserNetwork::ModelClass(),
                                      core::weakCallback(this, [](PXMForgetPasswordVC& self,
                                                                  const PXMResponseResult& result) {
                                          self.p_verifyDidFinish(result);
                                      }));
}

void PXMForgetPasswordVC::p_verifyDidFinish(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    if (result.isSuccess()) {
        gotoResetPwdController();
        return;
    }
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
    PXMSetNewPasswordVC::Text phone;
    PXMSetNewPasswordVC::Text email;
    if (isEmailLogin_) {
        email = emailInputView_->text();
    } else {
        phone = phoneInputView_->regionPhone();
    }
    auto screen = std::make_shared<PXMSetNewPasswordVC>(phone, email, smsCodeInputView_->text());
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}
