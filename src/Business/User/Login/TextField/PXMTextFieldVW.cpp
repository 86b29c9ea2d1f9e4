#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include "Extension/NSString+Addition.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTextFieldCornerRadius = 4;
constexpr double kEditingBorderWidth = 1;
constexpr double kBoxFieldFontSize = 16;
constexpr double kBoxWarningFontSize = 10;
constexpr double kWarningBottomInset = 2;

}  // namespace

PXMTextFieldVW::PXMTextFieldVW(Key, const ui::Rect& frame) : ui::View(frame) {}

PXMTextFieldVW::~PXMTextFieldVW() = default;

void PXMTextFieldVW::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    layer()->setCornerRadius(kTextFieldCornerRadius);
    setClipsToBounds(true);
    layer()->setBorderColor(theme.mainColor);
    layer()->setBorderWidth(0);

    field_ = std::make_shared<ui::TextField>(bounds());
    field_->setFont(ui::Font::system(kBoxFieldFontSize, ui::FontWeight::medium));
    field_->setTextColor(theme.titleColor);
    field_->setTintColor(theme.mainColor);
    field_->setDelegate(std::static_pointer_cast<PXMTextFieldVW>(shared_from_this()));
    const std::weak_ptr<PXMTextFieldVW> weakSelf = weakAs<PXMTextFieldVW>();
    field_->addTarget(
        [weakSelf](ui::Control& field) {
            if (const auto self = weakSelf.lock()) self->editChanged(static_cast<ui::TextField&>(field));
        },
        ui::ControlEvents::editingChanged);
    addSubview(field_);
    ui::ConstraintMaker::makeConstraints(*field_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });

    errorMsgLabel_ = std::make_shared<ui::Label>();
    errorMsgLabel_->setFont(ui::Font::system(kBoxWarningFontSize));
    errorMsgLabel_->setTextColor(theme.redColor);
    errorMsgLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(errorMsgLabel_);
    ui::ConstraintMaker::makeConstraints(*errorMsgLabel_, [&](ui::ConstraintMaker& make) {
        make.bottom().equalTo(*this).offset(-kWarningBottomInset);
    });
    const auto left = ui::ConstraintMaker::makeConstraints(*errorMsgLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kLeftSpacerWidth);
    });
    warningLeft_ = left.front();
}

void PXMTextFieldVW::setLeftView() {
    field_->setLeftView(std::make_shared<ui::View>(ui::Rect{0, 0, kLeftSpacerWidth, frame().height()}));
    field_->setLeftViewMode(ui::TextField::ViewMode::always);
}

void PXMTextFieldVW::setRightView() {
    auto clear = std::make_shared<ui::Button>(ui::Rect{0, 0, kClearButtonWidth, kClearButtonHeight});
    clear->setImage(ui::Image::named("icon_clear_new"), ui::ControlState::normal);
    const std::weak_ptr<PXMTextFieldVW> weakSelf = weakAs<PXMTextFieldVW>();
    clear->addTarget(
        [weakSelf](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->clearAction();
        },
        ui::ControlEvents::touchUpInside);
    field_->setRightView(clear);
    field_->setRightViewMode(ui::TextField::ViewMode::whileEditing);
}

void PXMTextFieldVW::setWarningLeft(double left) { warningLeft_->setConstant(left); }

std::string PXMTextFieldVW::text() const { return field_->text(); }

void PXMTextFieldVW::setText(const std::string& text) { field_->setText(text); }

void PXMTextFieldVW::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    field_->setAttributedPlaceholder(ui::AttributedString(
        placeholder,
        ui::TextAttributes{.font = ui::Font::system(kBoxFieldFontSize), .foregroundColor = theme.lightTitleColor}));
}

bool PXMTextFieldVW::isNotEmpty() const { return !field_->text().empty(); }

void PXMTextFieldVW::showWarnMessage(const std::string& message) {
    errorMsgLabel_->setText(message);
    errorMsgLabel_->setHidden(false);
}

bool PXMTextFieldVW::checkAccount(const std::string& account, AccountRule rule) {
    bool passes = false;
    switch (rule) {
        case AccountRule::phoneNumber:
            passes = static_cast<int64_t>(ui::utf16::length(account)) >=
                     PXMRunInfo::sharedManager().settingModel().phoneLength;
            break;
        case AccountRule::emailAddress: passes = !account.empty() && isValidateEmail(account); break;
        case AccountRule::emailWithAt: passes = account.find('@') != std::string::npos; break;
    }
    if (!passes) {
        showWarnMessage(BundleEx::localized(rule == AccountRule::phoneNumber ? "Login_Msg_Phone_InValid"
                                                                             : "Email_Msg_Invalid"));
    }
    return passes;
}

void PXMTextFieldVW::editChanged(ui::TextField& textField) {
    if (valueChangedBlock) valueChangedBlock(textField.text());
}

void PXMTextFieldVW::clearAction() {
    field_->setText("");
    editChanged(*field_);
}

bool PXMTextFieldVW::shouldBeginEditing(ui::TextField& textField) {
    errorMsgLabel_->setHidden(true);
    const auto delegate = delegate_.lock();
    const bool begins = !delegate || delegate->shouldBeginEditing(textField);
    if (begins) layer()->setBorderWidth(kEditingBorderWidth);
    return begins;
}

bool PXMTextFieldVW::shouldEndEditing(ui::TextField& textField) {
    layer()->setBorderWidth(0);
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldEndEditing(textField);
}

bool PXMTextFieldVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                   const std::string& replacement) {
    if (!utf16::fitsLimitAfterChange(textField.text(), range.length, replacement, textLengthLimit_)) return false;
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldChangeCharactersInRange(textField, range, replacement);
}

bool PXMTextFieldVW::shouldClear(ui::TextField& textField) {
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldClear(textField);
}

bool PXMTextFieldVW::shouldReturn(ui::TextField& textField) {
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldReturn(textField);
}
