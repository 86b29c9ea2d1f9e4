#include "Business/User/Login/PXMLogInVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/TextField/PXMAccountInputGroup.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/View/AgreementLabel.h"
#include "Business/User/Login/View/PXMThirdLoginVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMSignInGate.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/LinkLabel.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kLogInSideInset = 20;
constexpr double kBoxHeight = 46;
constexpr double kLogoSide = 32;
constexpr double kLogoLeft = 25;
constexpr double kLogoTop = 12;
constexpr double kTitleGap = 8;
constexpr double kTabTop = 40;
constexpr double kBoxTop = 82;
constexpr double kPasswordTop = 24;
constexpr double kForgetTop = 16;
constexpr double kForgetHeight = 18;
constexpr double kLoginTop = 38;
constexpr double kLoginHeight = 42;
constexpr double kProvidersTop = 15;
constexpr double kAgreementTop = 40;
constexpr double kAgreementBottom = 20;
constexpr double kHelpBottom = 56;
constexpr const char* kLoginEvent = "login";

bool isRegisterScreen(const ui::ViewController& screen) {
    return dynamic_cast<const PXMRegisterVC*>(&screen) != nullptr;
}

}  // namespace

PXMLogInVC::PXMLogInVC() : resumeLink_(PXMSignInGate::heldLink()) {}

std::optional<std::string> PXMLogInVC::resumeLinkIn(const ui::NavigationController& navigation) {
    const auto& screens = navigation.viewControllers();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (const auto* signIn = dynamic_cast<const PXMLogInVC*>(screen->get())) return signIn->resumeLink();
    }
    return std::nullopt;
}

PXMLogInVC::~PXMLogInVC() {
    if (deallocBlock) deallocBlock();
}

std::shared_ptr<PXMPhoneTextFieldVW> PXMLogInVC::phoneInputView() const {
    return accountInputs_ ? accountInputs_->phoneBox() : nullptr;
}

std::shared_ptr<PXMEmailTextFieldVW> PXMLogInVC::emailInputView() const {
    return accountInputs_ ? accountInputs_->emailBox() : nullptr;
}

std::shared_ptr<ui::Button> PXMLogInVC::phoneLoginButton() const {
    return accountInputs_ ? accountInputs_->phoneTab() : nullptr;
}

std::shared_ptr<ui::Button> PXMLogInVC::emailLoginButton() const {
    return accountInputs_ ? accountInputs_->emailTab() : nullptr;
}

void PXMLogInVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    onInitView();
}

void PXMLogInVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    const std::string remembered = PXMUserManager::sharedManager().loginMobile();
    if (!remembered.empty()) accountInputs_->phoneBox()->setRegionPhone(remembered);
}

void PXMLogInVC::onInitView() {
    isEmailLogin_ = core::UserDefaults::standard().stringForKey(kLoginTypeKey) == std::string(kLoginTypeEmail);
    const auto weakSelf = core::weakSelf(this);
    registerButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Register"), [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_gotoRegister();
    });
    buildHeader();
    buildHelpButton();
    accountInputs_->setEmailMode(isEmailLogin_);
    p_checkInputValid();
}

void PXMLogInVC::buildHeader() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    headerView_ = std::make_shared<ui::View>();
    headerView_->setBackgroundColor(theme.backgroundColor);

    auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_new"));
    headerView_->addSubview(logo);
    ui::ConstraintMaker::makeConstraints(*logo, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*headerView_).offset(kLogoLeft);
        make.top().equalTo(*headerView_).offset(kLogoTop);
        make.size().equalTo(ui::Size{kLogoSide, kLogoSide});
    });
    auto title = std::make_shared<ui::Label>();
    title->setText(BundleEx::localized("Welcome_Back"));
    title->setFont(ui::Font::system(20, ui::FontWeight::semibold));
    title->setTextColor(theme.titleColor);
    headerView_->addSubview(title);
    ui::ConstraintMaker::makeConstraints(*title, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*logo)).offset(kTitleGap);
        make.centerY().equalTo(*logo);
    });

    buildBoxes(*headerView_, *logo);
    buildActions(*headerView_);
    thirdLoginView_ = PXMThirdLoginVW::init();
    headerView_->addSubview(thirdLoginView_);
    ui::ConstraintMaker::makeConstraints(*thirdLoginView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*headerView_);
        make.top().equalTo(ui::bottomAnchor(*loginButton_)).offset(kProvidersTop);
    });
    buildAgreement(*headerView_, *thirdLoginView_);
    sizeHeader();
}

void PXMLogInVC::buildBoxes(ui::View& header, ui::View& logo) {
    const ui::Rect boxFrame{0, 0, ui::Screen::main().shorterSide() - 2 * kLogInSideInset, kBoxHeight};
    const auto weakSelf = core::weakSelf(this);
    accountInputs_ = PXMAccountInputGroup::create(boxFrame, {.phoneIsLogin = true, .emailIsLogin = true});
    accountInputs_->tabTappedBlock = [weakSelf](bool email) {
        if (const auto self = weakSelf.lock()) self->setIsEmailLogin(email);
    };
    accountInputs_->changedBlock = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
    accountInputs_->layOutTabs(header, logo, kTabTop, true);
    accountInputs_->layOutBoxes(header, logo, kBoxTop);

    pwdInputView_ = PXMPwdTextFieldVW::initWithFrame(boxFrame);
    pwdInputView_->setPlaceholder(BundleEx::localized("Login_Pwd_PlaceHolder"));
    pwdInputView_->field()->setReturnKeyType(ui::ReturnKeyType::done);
    pwdInputView_->setDelegate(std::static_pointer_cast<PXMLogInVC>(shared_from_this()));
    pwdInputView_->valueChangedBlock = [weakSelf](const std::string&) {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };
    header.addSubview(pwdInputView_);
    // A warning that wraps makes its box, and so the header, taller.
    const auto refit = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->sizeHeader();
    };
    accountInputs_->phoneBox()->warningChangedBlock = refit;
    accountInputs_->emailBox()->warningChangedBlock = refit;
    pwdInputView_->warningChangedBlock = refit;
    ui::ConstraintMaker::makeConstraints(*pwdInputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*accountInputs_->phoneBox());
        make.top().equalTo(ui::bottomAnchor(*accountInputs_->phoneBox())).offset(kPasswordTop);
    });
}

void PXMLogInVC::buildActions(ui::View& header) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto weakSelf = core::weakSelf(this);
    forgetPwdButton_ =
        createACustomStyleButtonWith(BundleEx::localized("Login_Btn_ForgetPwd"), theme.subtitleColor,
                                     ui::Font::system(12, ui::FontWeight::medium), [weakSelf](ui::Button&) {
                                         if (const auto self = weakSelf.lock()) self->p_OnForgetPassword();
                                     });
    header.addSubview(forgetPwdButton_);
    ui::ConstraintMaker::makeConstraints(*forgetPwdButton_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*pwdInputView_);
        make.height().equalTo(kForgetHeight);
        make.top().equalTo(ui::bottomAnchor(*pwdInputView_)).offset(kForgetTop);
    });

    loginButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Login"));
    loginButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->p_onLoginAction();
        },
        ui::ControlEvents::touchUpInside);
    header.addSubview(loginButton_);
    ui::ConstraintMaker::makeConstraints(*loginButton_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*pwdInputView_);
        make.height().equalTo(kLoginHeight);
        make.top().equalTo(ui::bottomAnchor(*forgetPwdButton_)).offset(kLoginTop);
    });
}

void PXMLogInVC::buildAgreement(ui::View& header, ui::View& above) {
    privceLabel_ = makeAgreementLabel(core::weakSelf(this));
    privceLabel_->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kLogInSideInset);
    header.addSubview(privceLabel_);
    ui::ConstraintMaker::makeConstraints(*privceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kLogInSideInset);
        make.right().equalTo(header).offset(-kLogInSideInset);
        make.top().equalTo(ui::bottomAnchor(above)).offset(kAgreementTop);
        make.bottom().equalTo(header).offset(-kAgreementBottom);
    });
}

// The header takes the height its content needs at the screen's width.
void PXMLogInVC::sizeHeader() {
    const double width = ui::Screen::main().shorterSide();
    const ui::Size size =
        ui::systemLayoutSizeFittingSize(*headerView_, {width, ui::kLayoutFittingCompressedSize.height},
                                        ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
    headerView_->setFrame({0, 0, width, size.height});
    tableView()->setTableHeaderView(headerView_);
}

void PXMLogInVC::buildHelpButton() {
    needHelpButton_ = createANeedStyleButton();
    view()->addSubview(needHelpButton_);
    ui::ConstraintMaker::makeConstraints(*needHelpButton_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(*view()).offset(-kHelpBottom);
    });
}

void PXMLogInVC::setIsEmailLogin(bool isEmailLogin) {
    isEmailLogin_ = isEmailLogin;
    if (!isViewLoaded()) return;
    accountInputs_->setEmailMode(isEmailLogin);
    p_checkInputValid();
}

bool PXMLogInVC::p_checkInputValid() {
    const bool complete = !accountInputs_->typedAccount().empty() && !pwdInputView_->text().empty();
    if (loginButton_->isEnabled() != complete) loginButton_->setEnabled(complete);
    return complete;
}

void PXMLogInVC::p_onLoginAction() {
    if (!accountInputs_->checkAccount()) return;
    showHUDLoading(*view());
    core::UserDefaults::standard().setString(isEmailLogin_ ? kLoginTypeEmail : kLoginTypeMobile, kLoginTypeKey);
    const std::string account = accountInputs_->account();
    PXMUserNetwork::loginWithMobile(isEmailLogin_ ? "" : account, isEmailLogin_ ? account : "", pwdInputView_->text(),
                                    PXMUserNetwork::ModelClass(),
                                    core::weakCallback(this, [](PXMLogInVC& self, const PXMResponseResult& result) {
                                        self.loginDidFinish(result);
                                    }));
}

void PXMLogInVC::loginDidFinish(const PXMResponseResult& result) {
    dismissHUDLoading(*view());
    const std::string message = result.responseMessage().value_or("");
    if (result.isSuccess()) {
        // A success without a usable token signs nobody in: the screen stays
        // and says so rather than closing as if it had worked.
        if (!signInWithAnswer(result)) {
            showHUDMessage(*view(), BundleEx::localized("Net_Error"));
            return;
        }
        PXMAnalytics::logEvent(kLoginEvent);
        leaveAfterSignIn();
        return;
    }
    if (result.responseCode() == kCodeUnknownAccount || result.responseCode() == kCodeWrongPassword) {
        pwdInputView_->showWarnMessage(message);
        return;
    }
    showHUDMessage(*view(), message);
}

void PXMLogInVC::leaveAfterSignIn() {
    // Copied first: closing may let the last hold on this screen go.
    const auto link = resumeLink_;
    closeAfterSignIn();
    if (link) PXMRouter::openURLString(*link);
}

void PXMLogInVC::closeAfterSignIn() {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    std::size_t index = 0;
    while (index < stack.size() && stack[index].get() != this) ++index;
    if (index == stack.size()) return;
    if (index >= 2 && isRegisterScreen(*stack[index - 1])) {
        navigation->popToViewController(*stack[index - 2], true);
    } else if (index >= 1) {
        navigation->popToViewController(*stack[index - 1], true);
    } else if (navigation->presentingViewController()) {
        // Shown as the first screen of a presented stack: nothing to pop back to.
        navigation->dismissViewController(true);
    }
}

bool PXMLogInVC::shouldReturn(ui::TextField& textField) {
    if (p_checkInputValid()) textField.resignFirstResponder();
    p_onLoginAction();
    return true;
}

void PXMLogInVC::p_gotoRegister() {
    if (const auto navigation = navigationController()) {
        for (const auto& screen : navigation->viewControllers()) {
            if (!isRegisterScreen(*screen)) continue;
            navigation->popToViewController(*screen, true);
            return;
        }
    }
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kRegisterPath),
                             shared_from_this());
}

void PXMLogInVC::p_OnForgetPassword() {
    const auto navigation = navigationController();
    if (!navigation) return;
    auto screen = std::make_shared<PXMForgetPasswordVC>();
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
}

