#include "Business/User/Login/TextField/PXMAccountInputGroup.h"

#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Extension/UIButton+Init.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kAccountSideInset = 20;
constexpr double kAccountTabHeight = 20;
constexpr double kAccountTabGap = 24;
constexpr double kAccountTabFontSize = 16;
constexpr const char* kAccountTypeEmail = "EMAIL";
constexpr const char* kAccountTypePhone = "PHONE";

std::shared_ptr<ui::Button> makeModeTab(const std::string& key) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto tab = createACustomStyleButtonWith(BundleEx::localized(key), theme.lightTitleColor,
                                            ui::Font::system(kAccountTabFontSize, ui::FontWeight::semibold));
    tab->setTitleColor(theme.titleColor, ui::ControlState::selected);
    return tab;
}

}  // namespace

std::shared_ptr<PXMAccountInputGroup> PXMAccountInputGroup::create(const ui::Rect& boxFrame, Options options) {
    auto group = std::make_shared<PXMAccountInputGroup>(Key{}, boxFrame, options);
    group->wire();
    group->setEmailMode(false);
    return group;
}

PXMAccountInputGroup::PXMAccountInputGroup(Key, const ui::Rect& boxFrame, Options options)
    : emailTab_(makeModeTab("Open_Data_Email")),
      phoneTab_(makeModeTab("Service_Type_PHONE")),
      emailBox_(PXMEmailTextFieldVW::initWithFrame(boxFrame)),
      phoneBox_(PXMPhoneTextFieldVW::initWithFrame(boxFrame)) {
    emailBox_->setPlaceholder(BundleEx::localized("Login_Email_Placeholder"));
    phoneBox_->setPlaceholder(BundleEx::localized("Login_Phone_PlaceHolder"));
    // Before the wiring: loading the remembered account is no user's change.
    if (options.emailIsLogin) emailBox_->setIsLogin(true);
    if (options.phoneIsLogin) phoneBox_->setIsLogin(true);
}

void PXMAccountInputGroup::wire() {
    const auto weakSelf = core::weakSelf(this);
    const auto tapped = [weakSelf](bool email) {
        return [weakSelf, email](ui::Control&) {
            const auto self = weakSelf.lock();
            if (self && self->tabTappedBlock) self->tabTappedBlock(email);
        };
    };
    emailTab_->addTarget(tapped(true), ui::ControlEvents::touchUpInside);
    phoneTab_->addTarget(tapped(false), ui::ControlEvents::touchUpInside);

    phoneBox_->inputValueChangeBlock = [weakSelf](const std::string& regionPhone, const std::string&,
                                                  const std::string&) {
        const auto self = weakSelf.lock();
        if (!self) return;
        if (self->changedBlock) self->changedBlock();
        if (const auto code = self->codeBox_.lock()) code->updateDest(regionPhone, PXMSmsCodeTextFieldVW::kTypePhone);
    };
    emailBox_->valueChangedBlock = [weakSelf](const std::string& text) {
        const auto self = weakSelf.lock();
        if (!self) return;
        if (self->changedBlock) self->changedBlock();
        if (const auto code = self->codeBox_.lock()) code->updateDest(text, PXMSmsCodeTextFieldVW::kTypeEmail);
    };
}

void PXMAccountInputGroup::setCodeBox(const std::shared_ptr<PXMSmsCodeTextFieldVW>& codeBox) {
    codeBox_ = codeBox;
    pointCodeBox();
}

void PXMAccountInputGroup::setEmailMode(bool email) {
    emailMode_ = email;
    emailTab_->setSelected(email);
    phoneTab_->setSelected(!email);
    emailBox_->setHidden(!email);
    phoneBox_->setHidden(email);
    pointCodeBox();
}

void PXMAccountInputGroup::pointCodeBox() {
    const auto code = codeBox_.lock();
    if (!code) return;
    if (emailMode_) {
        code->setDestInputView(emailBox_);
        code->updateDest(emailBox_->text(), PXMSmsCodeTextFieldVW::kTypeEmail);
    } else {
        code->setDestInputView(phoneBox_);
        code->updateDest(phoneBox_->regionPhone(), PXMSmsCodeTextFieldVW::kTypePhone);
    }
}

std::string PXMAccountInputGroup::account() const {
    return emailMode_ ? emailBox_->text() : phoneBox_->regionPhone();
}

std::string PXMAccountInputGroup::typedAccount() const { return emailMode_ ? emailBox_->text() : phoneBox_->phone(); }

const char* PXMAccountInputGroup::requestType() const { return emailMode_ ? kAccountTypeEmail : kAccountTypePhone; }

bool PXMAccountInputGroup::checkAccount() const {
    using Rule = PXMTextFieldVW::AccountRule;
    if (emailMode_) return emailBox_->checkAccount(emailBox_->text(), Rule::emailAddress);
    return phoneBox_->checkAccount(phoneBox_->phone(), Rule::phoneNumber);
}

void PXMAccountInputGroup::layOutTabs(ui::View& container, ui::View& below, double top, bool emailFirst) {
    const auto& first = emailFirst ? emailTab_ : phoneTab_;
    const auto& second = emailFirst ? phoneTab_ : emailTab_;
    container.addSubview(first);
    container.addSubview(second);
    ui::ConstraintMaker::makeConstraints(*first, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(container).offset(kAccountSideInset);
        make.height().equalTo(kAccountTabHeight);
        make.top().equalTo(ui::bottomAnchor(below)).offset(top);
    });
    ui::ConstraintMaker::makeConstraints(*second, [&](ui::ConstraintMaker& make) {
        make.top().height().equalTo(*first);
        make.left().equalTo(ui::rightAnchor(*first)).offset(kAccountTabGap);
    });
}

void PXMAccountInputGroup::layOutBoxes(ui::View& container, ui::View& below, double top) {
    container.addSubview(phoneBox_);
    ui::ConstraintMaker::makeConstraints(*phoneBox_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(container).offset(kAccountSideInset);
        make.right().equalTo(container).offset(-kAccountSideInset);
        make.top().equalTo(ui::bottomAnchor(below)).offset(top);
    });
    container.addSubview(emailBox_);
    ui::ConstraintMaker::makeConstraints(*emailBox_,
                                         [&](ui::ConstraintMaker& make) { make.edges().equalTo(*phoneBox_); });
}
