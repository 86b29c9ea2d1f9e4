#include "Business/User/Login/PXMLogInVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/View/PXMThirdLoginVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Addition.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/H5/PXMH5Url.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/ClassName.h"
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
#include "ui/text/Utf16.h"
#include "ui/window/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kSideInset = 20;
constexpr double kBoxHeight = 46;
constexpr double kLogoSide = 32;
constexpr double kLogoLeft = 25;
constexpr double kLogoTop = 12;
constexpr double kTitleGap = 8;
constexpr double kTabTop = 40;
constexpr double kTabHeight = 20;
constexpr double kTabGap = 24;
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
constexpr double kAgreementFontSize = 12;
constexpr const char* kAgreementColor = "6D6D6D";
constexpr const char* kLoginEvent = "login";

bool isRegisterScreen(const ui::ViewController& screen) {
    return core::className(typeid(screen)) == PXMLogInVC::kRegisterScreenClassName;
}

std::shared_ptr<ui::Button> makeTab(const std::string& key) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto tab = createACustomStyleButtonWith(BundleEx::localized(key), theme.lightTitleColor,
                                            ui::Font::system(16, ui::FontWeight::semibold));
    tab->setTitleColor(theme.titleColor, ui::ControlState::selected);
    return tab;
}

// The agreement sentence and where each of its four documents is.
struct AgreementLink {
    std::string searched;
    std::string url;
};

ui::AttributedString agreementText(std::vector<AgreementLink>& links) {
    const std::string tips = BundleEx::localized("Register_AgreementDisclosureTips");
    const std::string client = BundleEx::localized("Register_ClientAgreement");
    const std::string risk = BundleEx::localized("Register_RiskDisclosure");
    const std::string privacy = BundleEx::localized("Register_PrivacyPolicy");
    const std::string andOther = BundleEx::localized("Register_AndOther");
    const std::string legal = BundleEx::localized("Register_LegialNotice");
    const std::string text = tips + " " + client + ", " + risk + ", " + privacy + " " + andOther + " " + legal;
    // The first two documents' links take the comma after them along.
    links = {{risk + ",", PXMH5Url::riskDisclosureUrl()},
             {privacy, PXMH5Url::privacyAndCookieDisclosureUrl()},
             {legal, PXMH5Url::legalNoticeUrl()},
             {client + ",", PXMH5Url::clientAgreementUrl()}};
    ui::ParagraphStyle paragraph;
    paragraph.alignment = ui::TextAlignment::center;
    paragraph.lineBreakMode = ui::LineBreakMode::charWrap;
    const ui::Color grey = ui::Color::fromHex(kAgreementColor).value_or(ui::Color::black());
    return ui::AttributedString(text, {.font = ui::Font::system(kAgreementFontSize),
                                       .foregroundColor = grey,
                                       .paragraphStyle = paragraph});
}

}  // namespace

PXMLogInVC::~PXMLogInVC() {
    if (deallocBlock) deallocBlock();
}

void PXMLogInVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    onInitView();
}

void PXMLogInVC::viewWillAppear(bool animated) {
    PXMBaseTBVC::viewWillAppear(animated);
    const std::string remembered = PXMUserManager::sharedManager().loginMobile();
    if (!remembered.empty()) phoneInputView_->setRegionPhone(remembered);
}

void PXMLogInVC::onInitView() {
    isEmailLogin_ = core::UserDefaults::standard().stringForKey(kLoginTypeKey) == std::string(kLoginTypeEmail);
    const auto weakSelf = core::weakSelf(this);
    registerButton_ = addNormalRightButtonWithText(*this, BundleEx::localized("Register"), [weakSelf] {
        if (const auto self = weakSelf.lock()) self->p_gotoRegister();
    });
    p_buildHeader();
    p_buildHelpButton();
    emailLoginButton_->setSelected(isEmailLogin_);
    phoneLoginButton_->setSelected(!isEmailLogin_);
    emailInputView_->setHidden(!isEmailLogin_);
    phoneInputView_->setHidden(isEmailLogin_);
    p_checkInputValid();
}

void PXMLogInVC::p_buildHeader() {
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

    p_buildTabs(*headerView_, *logo);
    p_buildBoxes(*headerView_, *logo);
    p_buildActions(*headerView_);
    thirdLoginView_ = PXMThirdLoginVW::init();
    headerView_->addSubview(thirdLoginView_);
    ui::ConstraintMaker::makeConstraints(*thirdLoginView_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*headerView_);
        make.top().equalTo(ui::bottomAnchor(*loginButton_)).offset(kProvidersTop);
    });
    p_buildAgreement(*headerView_, *thirdLoginView_);
    p_sizeHeader();
}

void PXMLogInVC::p_buildTabs(ui::View& header, ui::View& logo) {
    const auto weakSelf = core::weakSelf(this);
    emailLoginButton_ = makeTab("Open_Data_Email");
    phoneLoginButton_ = makeTab("Service_Type_PHONE");
    emailLoginButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->setIsEmailLogin(true);
        },
        ui::ControlEvents::touchUpInside);
    phoneLoginButton_->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->setIsEmailLogin(false);
        },
        ui::ControlEvents::touchUpInside);
    header.addSubview(emailLoginButton_);
    header.addSubview(phoneLoginButton_);
    ui::ConstraintMaker::makeConstraints(*emailLoginButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kSideInset);
        make.height().equalTo(kTabHeight);
        make.top().equalTo(ui::bottomAnchor(logo)).offset(kTabTop);
    });
    ui::ConstraintMaker::makeConstraints(*phoneLoginButton_, [&](ui::ConstraintMaker& make) {
        make.top().height().equalTo(*emailLoginButton_);
        make.left().equalTo(ui::rightAnchor(*emailLoginButton_)).offset(kTabGap);
    });
}

void PXMLogInVC::p_buildBoxes(ui::View& header, ui::View& logo) {
    const ui::Rect boxFrame{0, 0, ui::Screen::main().shorterSide() - 2 * kSideInset, kBoxHeight};
    const auto weakSelf = core::weakSelf(this);
    const auto check = [weakSelf](const std::string&) {
        if (const auto self = weakSelf.lock()) self->p_checkInputValid();
    };

    phoneInputView_ = PXMPhoneTextFieldVW::initWithFrame(boxFrame);
    phoneInputView_->setPlaceholder(BundleEx::localized("Login_Phone_PlaceHolder"));
    phoneInputView_->setIsLogin(true);
    phoneInputView_->valueChangedBlock = check;
    emailInputView_ = PXMEmailTextFieldVW::initWithFrame(boxFrame);
    emailInputView_->setPlaceholder(BundleEx::localized("Login_Email_Placeholder"));
    emailInputView_->setIsLogin(true);
    emailInputView_->valueChangedBlock = check;
    pwdInputView_ = PXMPwdTextFieldVW::initWithFrame(boxFrame);
    pwdInputView_->setPlaceholder(BundleEx::localized("Login_Pwd_PlaceHolder"));
    pwdInputView_->field()->setReturnKeyType(ui::ReturnKeyType::done);
    pwdInputView_->setDelegate(std::static_pointer_cast<PXMLogInVC>(shared_from_this()));
    pwdInputView_->valueChangedBlock = check;

    for (const std::shared_ptr<PXMTextFieldVW>& box :
         std::vector<std::shared_ptr<PXMTextFieldVW>>{phoneInputView_, emailInputView_}) {
        header.addSubview(box);
        ui::ConstraintMaker::makeConstraints(*box, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(header).offset(kSideInset);
            make.right().equalTo(header).offset(-kSideInset);
            make.height().equalTo(kBoxHeight);
            make.top().equalTo(ui::bottomAnchor(logo)).offset(kBoxTop);
        });
    }
    header.addSubview(pwdInputView_);
    ui::ConstraintMaker::makeConstraints(*pwdInputView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*phoneInputView_);
        make.height().equalTo(kBoxHeight);
        make.top().equalTo(ui::bottomAnchor(*phoneInputView_)).offset(kPasswordTop);
    });
}

void PXMLogInVC::p_buildActions(ui::View& header) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto weakSelf = core::weakSelf(this);
    forgetPwdButton_ = createACustomStyleButtonWith(BundleEx::localized("Login_Btn_ForgetPwd"), theme.subtitleColor,
                                                    ui::Font::system(12, ui::FontWeight::medium),
                                                    [weakSelf](ui::Button&) {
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
        make.left().right().equalTo(*phoneInputView_);
        make.height().equalTo(kLoginHeight);
        make.top().equalTo(ui::bottomAnchor(*forgetPwdButton_)).offset(kLoginTop);
    });
}

void PXMLogInVC::p_buildAgreement(ui::View& header, ui::View& above) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    std::vector<AgreementLink> links;
    ui::AttributedString text = agreementText(links);
    for (const AgreementLink& link : links) {
        const auto range = text.rangeOf(link.searched);
        if (!range || link.searched.empty()) continue;
        text.addAttributes({.foregroundColor = theme.mainColor, .link = link.url}, *range);
    }
    privceLabel_ = std::make_shared<ui::LinkLabel>();
    privceLabel_->setNumberOfLines(0);
    privceLabel_->setTextAlignment(ui::TextAlignment::center);
    privceLabel_->setLineBreakMode(ui::LineBreakMode::charWrap);
    privceLabel_->setAttributedText(text);
    privceLabel_->setPreferredMaxLayoutWidth(ui::Screen::main().shorterSide() - 2 * kSideInset);
    const auto weakSelf = core::weakSelf(this);
    privceLabel_->linkTapBlock = [weakSelf](const std::string& url) {
        if (const auto self = weakSelf.lock()) self->p_openAgreementLink(url);
    };
    header.addSubview(privceLabel_);
    ui::ConstraintMaker::makeConstraints(*privceLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kSideInset);
        make.right().equalTo(header).offset(-kSideInset);
        make.top().equalTo(ui::bottomAnchor(above)).offset(kAgreementTop);
        make.bottom().equalTo(header).offset(-kAgreementBottom);
    });
}

// The header takes the height its content needs at the screen's width.
void PXMLogInVC::p_sizeHeader() {
    const double width = ui::Screen::main().shorterSide();
    const ui::Size size = ui::systemLayoutSizeFittingSize(*headerView_, {width, ui::kLayoutFittingCompressedSize.height},
                                                          ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    headerView_->setFrame({0, 0, width, size.height});
    tableView()->setTableHeaderView(headerView_);
}

void PXMLogInVC::p_buildHelpButton() {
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
    emailLoginButton_->setSelected(isEmailLogin);
    phoneLoginButton_->setSelected(!isEmailLogin);
    emailInputView_->setHidden(!isEmailLogin);
    phoneInputView_->setHidden(isEmailLogin);
    p_checkInputValid();
}

bool PXMLogInVC::p_checkInputValid() {
    const std::string account = isEmailLogin_ ? emailInputView_->text() : phoneInputView_->phone();
    const bool complete = !account.empty() && !pwdInputView_->text().empty();
    if (loginButton_->isEnabled() != complete) loginButton_->setEnabled(complete);
    return complete;
}

void PXMLogInVC::p_onLoginAction() {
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
    core::UserDefaults::standard().setString(isEmailLogin_ ? kLoginTypeEmail : kLoginTypeMobile, kLoginTypeKey);
    const std::string mobile = isEmailLogin_ ? "" : phoneInputView_->regionPhone();
    const std::string email = isEmailLogin_ ? emailInputView_->text() : "";
    PXMUserNetwork::loginWithMobile(mobile, email, pwdInputView_->text(), PXMUserNetwork::ModelClass(),
                                    core::weakCallback(this, [](PXMLogInVC& self, const PXMResponseResult& result) {
                                        self.p_loginDidFinish(result);
                                    }));
}

void PXMLogInVC::p_loginDidFinish(const PXMResponseResult& result) {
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
        p_leaveAfterSignIn();
        return;
    }
    if (result.responseCode() == kCodeUnknownAccount || result.responseCode() == kCodeWrongPassword) {
        pwdInputView_->showWarnMessage(message);
        return;
    }
    showHUDMessage(*view(), message);
}

void PXMLogInVC::p_leaveAfterSignIn() {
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

void PXMLogInVC::p_openAgreementLink(const std::string& url) {
    const auto navigation = navigationController();
    if (!navigation || url.empty()) return;
    auto page = PXMWebViewVC::create(url, std::nullopt);
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}
