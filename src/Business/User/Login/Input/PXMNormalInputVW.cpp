/*
 * Builds a captioned text field with a warning and an underline, and keeps their visibility in
 * step with editing. Field events arrive here first: the input updates its own caption and error
 * marks or checks the length limit, then passes the question to a weakly held delegate, whose
 * absence means consent. Building happens in onInitView, after construction, because it needs
 * shared_from_this and subclasses extend it. Two kept top constraints let the caption and field be
 * shifted later.
 */
#include "Business/User/Login/Input/PXMNormalInputVW.h"

#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Shake.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"

#include <algorithm>

namespace {

constexpr double kCaptionFontSize = 11;
constexpr double kCaptionAlpha = 0.4;
constexpr double kFieldFontSize = 15;
constexpr double kWarningFontSize = 9;
constexpr int kShakeTimes = 3;
constexpr double kShakeDelta = 10;
constexpr double kShakeSpeed = 0.06;
constexpr double kLoginInset = 15;
constexpr double kLoginCornerRadius = 4;
constexpr uint32_t kLoginBackground = 0xF8F8F8;

}  // namespace

// Creates no subviews; initWithFrame calls onInitView once a shared_ptr owns the object, since
// shared_from_this would fail inside the constructor and a virtual call would not reach the
// subclass.
PXMNormalInputVW::PXMNormalInputVW(Key, const ui::Rect& frame) : ui::View(frame) {}

PXMNormalInputVW::~PXMNormalInputVW() = default;

// Overrides call this first, because the label and field accessors return null until it has run.
void PXMNormalInputVW::onInitView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(kCaptionFontSize));
    nameLabel_->setTextAlignment(ui::TextAlignment::left);
    nameLabel_->setTextColor(theme.titleColor.withAlpha(kCaptionAlpha));
    addSubview(nameLabel_);

    textField_ = std::make_shared<ui::TextField>();
    textField_->setFont(ui::Font::system(kFieldFontSize, ui::FontWeight::medium));
    textField_->setTextColor(theme.titleColor);
    textField_->setReturnKeyType(ui::ReturnKeyType::next);
    textField_->setDelegate(std::static_pointer_cast<PXMNormalInputVW>(shared_from_this()));
    // The input owns the field and the field keeps this handler, so a strong capture would form a
    // cycle and neither would be freed.
    const std::weak_ptr<PXMNormalInputVW> weakSelf = weakAs<PXMNormalInputVW>();
    textField_->addTarget(
        [weakSelf](ui::Control& field) {
            if (const auto self = weakSelf.lock())
                self->textFieldDidTextValueChanged(static_cast<ui::TextField&>(field));
        },
        ui::ControlEvents::editingChanged);
    auto clear = std::make_shared<ui::Button>();
    clear->setImage(ui::Image::named("icon_clear"), ui::ControlState::normal);
    clear->sizeToFit();
    // The field holds the button as its right view, so the button's handler must not own the field
    // in turn.
    const std::weak_ptr<ui::TextField> weakField = textField_;
    clear->addTarget(
        [weakField](ui::Control&) {
            if (const auto field = weakField.lock()) field->setText("");
        },
        ui::ControlEvents::touchUpInside);
    textField_->setRightView(clear);
    textField_->setRightViewMode(ui::TextField::ViewMode::whileEditing);
    addSubview(textField_);

    lineView_ = std::make_shared<ui::View>();
    addSubview(lineView_);
    warnMsgLabel_ = std::make_shared<ui::Label>();
    warnMsgLabel_->setFont(ui::Font::system(kWarningFontSize));
    warnMsgLabel_->setTextAlignment(ui::TextAlignment::left);
    warnMsgLabel_->setTextColor(theme.errorTipColor);
    // A rule such as the password's is longer than the field is wide in most
    // languages: it wraps under the field rather than running off the screen.
    warnMsgLabel_->setNumberOfLines(0);
    addSubview(warnMsgLabel_);

    // This block makes a single constraint, so front() is surely the caption's top, which
    // handleNameLabelOffsetY changes later. The other caption constraints are made separately for
    // that reason.
    nameTop_ = ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
                   make.top().equalTo(*this).offset(kCaptionTop);
               }).front();
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.height().equalTo(kCaptionHeight);
    });
    remakeFieldConstraints(nullptr, 0);
    // The warning hangs from the field and the underline from the warning, down to the input's
    // bottom. The minimum height keeps 15 points for the warning, giving 5 + 15 + 25 + 15 = 60
    // plus the separator; a wrapped text pushes the underline down.
    ui::ConstraintMaker::makeConstraints(*warnMsgLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*textField_));
        make.left().equalTo(*textField_);
        make.right().equalTo(*this);
        make.height().greaterThanOrEqualTo(kWarningHeight);
    });
    ui::ConstraintMaker::makeConstraints(*lineView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*warnMsgLabel_));
        make.left().right().bottom().equalTo(*this);
        make.height().equalTo(theme.separatorHeight);
    });
    // Comes last because it touches the caption, the underline and the warning label, which must
    // all exist.
    reset();
}

// Remaking drops the field's earlier constraints, its top included, so the top is made again and
// fieldTop_ replaced with it. Otherwise fieldTop_ would point at a constraint no longer in force.
// With no neighbour the field starts at the input's own left edge.
void PXMNormalInputVW::remakeFieldConstraints(ui::View* leftNeighbour, double leftOffset) {
    ui::ConstraintMaker::remakeConstraints(*textField_, [&](ui::ConstraintMaker& make) {
        if (leftNeighbour) {
            make.left().equalTo(ui::rightAnchor(*leftNeighbour)).offset(leftOffset);
        } else {
            make.left().equalTo(*this).offset(leftOffset);
        }
        make.right().equalTo(*this);
        make.height().equalTo(kFieldHeight);
    });
    fieldTop_ = ui::ConstraintMaker::makeConstraints(*textField_, [&](ui::ConstraintMaker& make) {
                    make.top().equalTo(ui::bottomAnchor(*nameLabel_));
                }).front();
}

// Passing false hides nothing by itself; the caption goes at the next reset or when editing ends.
void PXMNormalInputVW::setNameLabelAlwaysShow(bool always) {
    nameLabelAlwaysShow_ = always;
    if (always) nameLabel_->setHidden(false);
}

// The warning starts at the field's left edge, so it has less room than the whole width. At width
// 300 with the field at x 80 it gets 220; if it needs 33 points there, the result is 5 + 15 + 25 +
// 33 = 78 plus the separator. The field's x is read from its current frame, so lay the input out
// first.
double PXMNormalInputVW::heightFittingWidth(double width) const {
    double warning = kWarningHeight;
    if (!warnMsgLabel_->isHidden()) {
        const double room = width - textField_->frame().minX();
        warning = std::max(warning, warnMsgLabel_->sizeThatFits({room, 0}).height);
    }
    return kCaptionTop + kCaptionHeight + kFieldHeight + warning + PXMThemeManager::sharedManager().separatorHeight;
}

void PXMNormalInputVW::showWarnMessage(const std::string& message) {
    warnMsgLabel_->setText(message);
    warnMsgLabel_->setHidden(message.empty());
}

void PXMNormalInputVW::dismissWarnMessage() {
    warnMsgLabel_->setText("");
    warnMsgLabel_->setHidden(true);
}

void PXMNormalInputVW::showRedErrorLineAndShake() {
    lineView_->setBackgroundColor(ui::SystemColor::red());
    shake(shared_from_this(), kShakeTimes, kShakeDelta, kShakeSpeed);
}

void PXMNormalInputVW::dismissRedErrorLine() {
    lineView_->setBackgroundColor(PXMThemeManager::sharedManager().separatorColor);
}

// Clears the error marks and hides the caption unless it is set to show always. The typed text
// stays.
void PXMNormalInputVW::reset() {
    if (!nameLabelAlwaysShow_) nameLabel_->setHidden(true);
    dismissRedErrorLine();
    dismissWarnMessage();
}

// The offsets replace earlier ones rather than adding up, so (0, 0) restores the normal place. The
// field hangs from the caption and moves by both: (3, 4) lowers the caption by 3 and the field by
// 7.
void PXMNormalInputVW::handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY) {
    nameTop_->setConstant(kCaptionTop + nameOffsetY);
    fieldTop_->setConstant(fieldOffsetY);
    layoutIfNeeded();
}

void PXMNormalInputVW::onTextFieldBecomeFirstResponder() {
    if (!nameLabelAlwaysShow_) nameLabel_->setHidden(false);
    dismissRedErrorLine();
    dismissWarnMessage();
}

void PXMNormalInputVW::onTextFieldResignFirstResponder() {
    if (!nameLabelAlwaysShow_) nameLabel_->setHidden(true);
}

// The button is flipped first and its new state read back: an unselected button becomes selected
// and secure entry goes off. The two agree only if entry starts secure with the button unselected.
void PXMNormalInputVW::p_onChangePwdVisable(ui::Button& button) {
    button.setSelected(!button.isSelected());
    textField_->setSecureTextEntry(!button.isSelected());
}

void PXMNormalInputVW::loginStyle() {
    lineView_->setHidden(true);
    setBackgroundColor(ui::Color::fromRgbValue(kLoginBackground));
    setCorner(*this, kLoginCornerRadius);
    // Alpha is used because the editing handlers keep switching the hidden flag, which would bring
    // the caption back.
    nameLabel_->setAlpha(0);
    loginStyleDifferentiation();
}

void PXMNormalInputVW::loginStyleDifferentiation() {
    ui::ConstraintMaker::remakeConstraints(*textField_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kLoginInset);
        make.right().equalTo(*this).offset(-kLoginInset);
        make.top().bottom().equalTo(*this);
    });
}

void PXMNormalInputVW::textFieldDidTextValueChanged(ui::TextField& textField) {
    warnMsgLabel_->setHidden(true);
    // An unset block must be skipped, as calling an empty std::function throws.
    if (valueChangedBlock) valueChangedBlock(textField.text());
}

bool PXMNormalInputVW::shouldBeginEditing(ui::TextField& textField) {
    const auto delegate = delegate_.lock();
    // With no delegate, or one already destroyed, the answer is yes.
    return !delegate || delegate->shouldBeginEditing(textField);
}

void PXMNormalInputVW::didBeginEditing(ui::TextField& textField) {
    // Old error marks are cleared before the delegate is told, so a warning it shows in its own
    // handler survives.
    onTextFieldBecomeFirstResponder();
    if (const auto delegate = delegate_.lock()) delegate->didBeginEditing(textField);
}

bool PXMNormalInputVW::shouldEndEditing(ui::TextField& textField) {
    onTextFieldResignFirstResponder();
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldEndEditing(textField);
}

void PXMNormalInputVW::didEndEditing(ui::TextField& textField) {
    if (const auto delegate = delegate_.lock()) delegate->didEndEditing(textField);
}

bool PXMNormalInputVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                     const std::string& replacement) {
    // Only the length of the replaced range counts, not its position. With a limit of 11 and 11
    // units typed, replacing one unit by two is refused here and the delegate never hears of it.
    if (!utf16::fitsLimitAfterChange(textField.text(), range.length, replacement, textLengthLimit_)) return false;
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldChangeCharactersInRange(textField, range, replacement);
}

bool PXMNormalInputVW::shouldClear(ui::TextField& textField) {
    const auto delegate = delegate_.lock();
    return !delegate || delegate->shouldClear(textField);
}

// A delegate decides alone whether editing ends; without one, return closes the field.
bool PXMNormalInputVW::shouldReturn(ui::TextField& textField) {
    if (const auto delegate = delegate_.lock()) return delegate->shouldReturn(textField);
    textField.resignFirstResponder();
    return true;
}
