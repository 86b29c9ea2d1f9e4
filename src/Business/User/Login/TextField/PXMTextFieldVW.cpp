/*
 * Builds the input box the other boxes extend: a text field of fixed height, views at its left and
 * right, and a warning label that can make the box taller. setupViews comes first, since the other
 * methods use the field, label and constraints it creates. As the field's delegate the box applies
 * its own border, warning and length rules and then passes the question to an outer delegate, if
 * there is one. Typing and the clear button both end in editChanged, which subclasses extend and
 * which reports to valueChangedBlock.
 */
#include "Business/User/Login/TextField/PXMTextFieldVW.h"

#include "Extension/NSString+Addition.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTextFieldCornerRadius = 4;
constexpr double kEditingBorderWidth = 1;
constexpr double kBoxFieldFontSize = 16;
constexpr double kBoxWarningFontSize = 10;
constexpr double kWarningBottomInset = 2;
constexpr double kWarningRightInset = 15;

}  // namespace

// Nothing is built here, because setupViews uses shared_from_this, which does not work until a
// shared pointer owns the box.
PXMTextFieldVW::PXMTextFieldVW(Key, const ui::Rect& frame) : ui::View(frame) {}

PXMTextFieldVW::~PXMTextFieldVW() = default;

void PXMTextFieldVW::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.darkBackgroundColor);
    layer()->setCornerRadius(kTextFieldCornerRadius);
    setClipsToBounds(true);
    layer()->setBorderColor(theme.mainColor);
    // The colour is set once; starting and ending an edit change just the width.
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
    // The field keeps the box's natural height; a warning of several lines
    // makes the box taller below it.
    const double naturalHeight = frame().height();
    ui::ConstraintMaker::makeConstraints(*field_, [&](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*this);
        make.height().equalTo(naturalHeight);
    });
    // The required minimum and the weak equality work together: the box rests at its natural
    // height, and the weak one gives way when the warning needs more.
    ui::ConstraintMaker::makeConstraints(*this, [&](ui::ConstraintMaker& make) {
        make.height().greaterThanOrEqualTo(naturalHeight);
        make.height().equalTo(naturalHeight).priority(ui::LayoutPriority::defaultLow);
    });

    errorMsgLabel_ = std::make_shared<ui::Label>();
    errorMsgLabel_->setFont(ui::Font::system(kBoxWarningFontSize));
    errorMsgLabel_->setTextColor(theme.redColor);
    errorMsgLabel_->setTextAlignment(ui::TextAlignment::left);
    // A rule such as the password's is longer than the box is wide in most
    // languages: it wraps inside the box rather than running off the screen.
    errorMsgLabel_->setNumberOfLines(0);
    addSubview(errorMsgLabel_);
    // The first line sits in the box's lower left corner, its bottom 2 above
    // the natural bottom edge; further lines go below it.
    const double firstLineTop = naturalHeight - kWarningBottomInset - zt_heightWithFont(errorMsgLabel_->font(), 1);
    // With a natural height of 50 and a line height of 12 the first line starts at 50 - 2 - 12 =
    // 36. The top is pinned and not the bottom, so that further lines grow downwards.
    ui::ConstraintMaker::makeConstraints(*errorMsgLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(firstLineTop);
        make.right().equalTo(*this).offset(-kWarningRightInset);
    });
    // Kept so that setWarningLeft can move the label later without building the constraint again.
    warningLeft_ = ui::ConstraintMaker::makeConstraints(*errorMsgLabel_, [&](ui::ConstraintMaker& make) {
                       make.left().equalTo(*this).offset(kLeftSpacerWidth);
                   }).front();
    const ui::LayoutYAxisAnchor warningBottom = ui::bottomAnchor(*errorMsgLabel_);
    // In the same example one line ends at 48 and needs 50, so the box does not grow; three lines
    // end at 72 and stretch it to 74.
    warningRoom_ = ui::ConstraintMaker::makeConstraints(*this, [&](ui::ConstraintMaker& make) {
                       make.bottom().greaterThanOrEqualTo(warningBottom).offset(kWarningBottomInset);
                   }).front();
    // Comes last because it uses both the label and warningRoom_.
    setWarningShown(false);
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

// Does not report the change from here, unlike clearAction, which calls editChanged itself.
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
    // The text goes in before the warning is shown, so a warningChangedBlock that measures the box
    // finds the new message.
    errorMsgLabel_->setText(message);
    setWarningShown(true);
}

// A hidden warning keeps its text but takes no room.
void PXMTextFieldVW::setWarningShown(bool shown) {
    errorMsgLabel_->setHidden(!shown);
    // Hiding the label alone would leave its constraint in force and the box stretched, so the two
    // switch together.
    warningRoom_->setActive(shown);
    // Called even when the warning was already showing, since a new message may wrap to a
    // different number of lines.
    if (warningChangedBlock) warningChangedBlock();
}

bool PXMTextFieldVW::checkAccount(const std::string& account, AccountRule rule) {
    bool passes = false;
    switch (rule) {
        case AccountRule::phoneNumber:
            // A minimum, counted in UTF-16 units: with a phoneLength of 8, seven digits fail while
            // eight or twelve pass.
            passes = static_cast<int64_t>(ui::utf16::length(account)) >=
                     PXMRunInfo::sharedManager().settingModel().phoneLength;
            break;
        case AccountRule::emailAddress: passes = !account.empty() && isValidateEmail(account); break;
        case AccountRule::emailWithAt: passes = account.find('@') != std::string::npos; break;
    }
    // Passing does not take down an earlier warning; that happens when editing begins.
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
    // Emptied first, because editChanged reads the text back from the field. The call is virtual,
    // so the phone box clears its stored number too.
    field_->setText("");
    editChanged(*field_);
}

bool PXMTextFieldVW::shouldBeginEditing(ui::TextField& textField) {
    // The old warning goes as soon as editing is asked for, even if the delegate then refuses; the
    // border waits for the answer.
    if (!errorMsgLabel_->isHidden()) setWarningShown(false);
    const auto delegate = delegate_.lock();
    // Without an outer delegate the answer is yes, here and in the methods below.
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
    // The length limit is applied first, so the outer delegate is not asked about a change that is
    // refused anyway.
    if (!utf16::fitsLimitAfterChange(textField.text(), range.length, replacement, textLengthLimit_)) return false;
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldChangeCharactersInRange(textField, range, replacement);
}

bool PXMTextFieldVW::shouldClear(ui::TextField& textField) {
    // The box's own clear button does not ask here; it goes through clearAction.
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldClear(textField);
}

bool PXMTextFieldVW::shouldReturn(ui::TextField& textField) {
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldReturn(textField);
}
