#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaTextFieldVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kZotaFieldInset = 15;
constexpr double kZotaFieldTitleTop = 4;
constexpr double kZotaFieldTitleHeight = 20;
constexpr double kZotaFieldHeight = 28;
constexpr double kZotaFieldArrowWidth = 13;
constexpr double kZotaFieldArrowHeight = 7;
constexpr double kZotaFieldLineAlpha = 0.1;
constexpr uint32_t kZotaFieldTextRgb = 0x333333;
constexpr uint32_t kZotaFieldPlaceholderRgb = 0xB2B2B2;

}  // namespace

std::shared_ptr<PXMCashOutZotaTextFieldVW> PXMCashOutZotaTextFieldVW::viewWithTitle(const std::string& title,
                                                                                  const std::string& placeholder,
                                                                                  const std::string& fieldText) {
    auto view = std::make_shared<PXMCashOutZotaTextFieldVW>(Key{});
    view->p_setupViews();
    view->setTitle(title);
    view->setPlaceholder(placeholder);
    view->setFieldText(fieldText);
    return view;
}

PXMCashOutZotaTextFieldVW::PXMCashOutZotaTextFieldVW(Key)
    : ui::View(ui::Rect{0, 0, zt_shorterSide() - 2 * kZotaFieldInset, kHeight}) {}

void PXMCashOutZotaTextFieldVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(15), theme.titleColor,
                                                  ui::TextAlignment::left);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kZotaFieldTitleTop);
        make.left().equalTo(*this).offset(kZotaFieldInset);
        make.height().equalTo(kZotaFieldTitleHeight);
    });
    arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_withdraw_auth_input_arrow_down"));
    arrowImageView_->setHidden(true);
    pxm_addChildView(*this, arrowImageView_);
    pxm_createMasonries(*arrowImageView_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kZotaFieldInset);
        make.centerY().equalTo(*titleLabel_);
        make.width().equalTo(kZotaFieldArrowWidth);
        make.height().equalTo(kZotaFieldArrowHeight);
    });
    field_ = std::make_shared<ui::TextField>();
    field_->setFont(ui::Font::system(15));
    field_->setTextColor(ui::Color::fromRgbValue(kZotaFieldTextRgb));
    field_->addTarget(core::weakCallback(this, [](PXMCashOutZotaTextFieldVW& self, auto&&...) {
                          self.fieldValueChanged();
                      }),
                      ui::ControlEvents::editingChanged);
    pxm_addChildView(*this, field_);
    pxm_createMasonries(*field_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kZotaFieldInset);
        make.right().equalTo(*this).offset(-kZotaFieldInset);
        make.height().equalTo(kZotaFieldHeight);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_));
    });
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(ui::Color::black(kZotaFieldLineAlpha));
    pxm_addChildView(*this, line);
    pxm_createMasonries(*line, [this, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*field_);
        make.bottom().equalTo(*field_);
        make.height().equalTo(theme.separatorHeight);
    });
}

void PXMCashOutZotaTextFieldVW::setTitle(const std::string& title) {
    title_ = title;
    titleLabel_->setText(title);
}

void PXMCashOutZotaTextFieldVW::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    field_->setAttributedPlaceholder(ui::AttributedString(
        placeholder, ui::TextAttributes{.foregroundColor = ui::Color::fromRgbValue(kZotaFieldPlaceholderRgb)}));
}

void PXMCashOutZotaTextFieldVW::setFieldText(const std::string& fieldText) {
    fieldText_ = fieldText;
    if (field_->text() != fieldText) field_->setText(fieldText);
}

void PXMCashOutZotaTextFieldVW::fieldValueChanged() {
    fieldText_ = field_->text();
    if (valueChangeBlock_) valueChangeBlock_();
}

void PXMCashOutZotaTextFieldVW::disabled() {
    field_->setEnabled(false);
    arrowImageView_->setHidden(true);
}

void PXMCashOutZotaTextFieldVW::disabledAndSetTapBlock(std::function<void()> block) {
    field_->setEnabled(false);
    arrowImageView_->setHidden(false);
    block_ = std::move(block);
    // The form wires its row each time the table hands it out; one recogniser serves every block.
    if (hasTapRecognizer_) return;
    hasTapRecognizer_ = true;
    ui::ViewGestureRecognizers::add(
        std::static_pointer_cast<ui::View>(shared_from_this()),
        std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
            this, [](PXMCashOutZotaTextFieldVW& self, ui::GestureRecognizer&) { self.tapAction(); })));
}

void PXMCashOutZotaTextFieldVW::tapAction() {
    if (block_) block_();
}
