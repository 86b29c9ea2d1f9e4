#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"

#include "Extension/UIView+Shake.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"

namespace {

// The platform's plain light grey and red.
const ui::Color kRestingTitleColor = ui::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3);
const ui::Color kErrorLineColor = ui::Color::rgba(1, 0, 0);
constexpr double kAnimatedTitleFontSize = 14;
constexpr double kAnimatedFieldFontSize = 15;
constexpr double kLineAlpha = 0.1;

ui::Color normalLineColor() { return PXMThemeManager::sharedManager().titleColor.withAlpha(kLineAlpha); }

}  // namespace

std::shared_ptr<PXMTextFieldAnimationVW> PXMTextFieldAnimationVW::initWithFrame(const ui::Rect& frame) {
    auto view = std::make_shared<PXMTextFieldAnimationVW>(Key{}, frame);
    view->setupViews();
    return view;
}

PXMTextFieldAnimationVW::PXMTextFieldAnimationVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMTextFieldAnimationVW::setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    titleLabel_->setFont(ui::Font::system(kAnimatedTitleFontSize));
    titleLabel_->setTextColor(kRestingTitleColor);

    textField_ = std::make_shared<ui::TextField>();
    textField_->setFont(ui::Font::system(kAnimatedFieldFontSize));
    textField_->setTextColor(theme.titleColor);
    textField_->setBackgroundColor(ui::Color::clear());
    textField_->setDelegate(std::static_pointer_cast<PXMTextFieldAnimationVW>(shared_from_this()));
    textField_->addTarget(
        [weakSelf = core::weakSelf(this)](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->textFieldDidTextValueChanged();
        },
        ui::ControlEvents::editingChanged);

    bottomLineView_ = std::make_shared<ui::View>();
    bottomLineView_->setBackgroundColor(normalLineColor());

    addSubview(titleLabel_);
    addSubview(textField_);
    addSubview(bottomLineView_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.bottom().equalTo(*this).offset(-kBottomGap);
        make.width().equalTo(*textField_);
        make.height().equalTo(kTitleHeight);
    });
    ui::ConstraintMaker::makeConstraints(*textField_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(*this).offset(kTitleHeight);
        make.bottom().equalTo(*this).offset(-kBottomGap).priority(ui::LayoutPriority::defaultHigh);
        make.height().equalTo(kFieldHeight).priority(ui::LayoutPriority::defaultHigh);
    });
    ui::ConstraintMaker::makeConstraints(*bottomLineView_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*textField_);
        make.bottom().equalTo(*this);
        make.height().equalTo(kLineHeight);
    });

    textChangeToken_ = core::NotificationCenter::defaultCenter().addObserver(
        ui::TextField::kTextDidChangeNotification, textField_.get(),
        [weakSelf = core::weakSelf(this)](const core::Notification&) {
            if (const auto self = weakSelf.lock()) self->textFieldDidTextValueChanged();
        });
}

std::string PXMTextFieldAnimationVW::placeHolder() const { return titleLabel_->text(); }

void PXMTextFieldAnimationVW::setPlaceHolder(const std::string& placeHolder) {
    titleLabel_->setText(placeHolder);
    textField_->setPlaceholder(std::nullopt);
}

void PXMTextFieldAnimationVW::setPlaceHolderColor(const ui::Color& color) { titleLabel_->setTextColor(color); }

void PXMTextFieldAnimationVW::updateTextFildText(const std::string& text) {
    if (textField_->text().empty() && text.empty()) return;
    textField_->setText(text);
    p_animateionWithEditing(true);
}

void PXMTextFieldAnimationVW::showRecordText(const std::string& text) {
    if (!text.empty()) {
        updateTextFildText(text);
        return;
    }
    textField_->setText("");
    if (isTitleSmallState_ && !textField_->isEditing()) p_animateionWithEditing(false);
}

void PXMTextFieldAnimationVW::shakeAndShowBottomRedLine() {
    bottomLineView_->setBackgroundColor(kErrorLineColor);
    shake(shared_from_this());
}

void PXMTextFieldAnimationVW::showNormalBottomLine() { bottomLineView_->setBackgroundColor(normalLineColor()); }

bool PXMTextFieldAnimationVW::shouldBeginEditing(ui::TextField& textField) {
    if (textField.text().empty()) p_animateionWithEditing(true);
    return true;
}

bool PXMTextFieldAnimationVW::shouldEndEditing(ui::TextField& textField) {
    if (textField.text().empty()) p_animateionWithEditing(false);
    return true;
}

void PXMTextFieldAnimationVW::textFieldDidTextValueChanged() {
    if (!isTitleSmallState_ && !textField_->text().empty()) p_animateionWithEditing(true);
    showNormalBottomLine();
    if (valueChangedBlock) valueChangedBlock(textField_->text());
}

void PXMTextFieldAnimationVW::p_animateionWithEditing(bool raise) {
    recordOriginCenter();
    isTitleSmallState_ = raise;
    const ui::AffineTransform target = titleTransform(raise);
    ui::View::animate(
        kTitleAnimationDuration, [this, target] { titleLabel_->setTransform(target); },
        [weakSelf = core::weakSelf(this), raise](bool) {
            const auto self = weakSelf.lock();
            if (!self) return;
            self->isTitleSmallState_ = raise;
            // Worked out again: a layout during the move may have found the resting place.
            self->titleLabel_->setTransform(self->titleTransform(raise));
        });
}

bool PXMTextFieldAnimationVW::recordOriginCenter() {
    // The resting centre is taken once, so that the raised place never drifts;
    // a title not laid out yet has no resting place to take.
    if (originCenter_ != ui::Point{}) return false;
    if (titleLabel_->bounds().size.width <= 0) return false;
    originCenter_ = titleLabel_->center();
    return true;
}

ui::AffineTransform PXMTextFieldAnimationVW::titleTransform(bool raise) const {
    // Shrinking about its centre, the title moves its left edge in by a fifth
    // of the centre's x; the shift takes it back. Rising by the field's height
    // brings it into the band above the field.
    return raise ? ui::AffineTransform::makeTranslation(-(1 - kSmallTitleScale) * originCenter_.x, -kFieldHeight)
                       .scaledBy(kSmallTitleScale, kSmallTitleScale)
                 : ui::AffineTransform::identity();
}

void PXMTextFieldAnimationVW::layoutSubviews() {
    ui::View::layoutSubviews();
    // A title raised before its first layout (a value the screen filled in
    // while it built its row) takes its raised place from the resting place
    // this layout gave it, or it would shrink about its centre, away from
    // the text's left edge.
    if (isTitleSmallState_ && recordOriginCenter()) titleLabel_->setTransform(titleTransform(true));
}
