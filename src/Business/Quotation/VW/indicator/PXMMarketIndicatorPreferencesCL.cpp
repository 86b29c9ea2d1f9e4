/*
 * Keeps a text field, a slider and the item's tmpValue in step for one indicator parameter. A
 * slider move writes the field and typing moves the slider; both paths then end in save, which
 * reads the slider, so tmpValue takes its number from there alone. Text out of range is left alone
 * during typing and corrected when editing ends. The item is a raw pointer the cell does not own,
 * so it must stay alive for as long as it is set here.
 */
#include "Business/Quotation/VW/indicator/PXMMarketIndicatorPreferencesCL.h"

#include "Extension/NSString+PXMValid.h"
#include "Extension/UILabel+Category.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineIndicators.h"
#include "StockChart/Charts/KLineIndicatorsItems.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kRowBackgroundHex = "EEF1FA";
constexpr const char* kFieldBackgroundHex = "DBDBDB";
constexpr const char* kBoundTextHex = "AFAFAF";
constexpr double kCardInset = 15;
constexpr double kCardCornerRadius = 5;
constexpr double kMarketIndicatorPreferencesCLTitleTop = 12;
constexpr double kFieldWidth = 56;
constexpr double kMarketIndicatorPreferencesCLFieldHeight = 25;
constexpr double kSliderTop = 35;
constexpr double kSliderHeight = 30;
constexpr double kBoundGap = 8;
constexpr long kDigitsOnly = 0;

// Digits that do not fit a whole number stand above every bound.
int64_t digitsValue(const std::string& digits) {
    if (digits.empty()) return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it can't use, so the comparison with the end catches
    // text such as "12a". That case is treated like an overflow, and both callers then bring it
    // down to max.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::numeric_limits<int64_t>::max();
    return value;
}

}  // namespace

// Gives the number the slider takes while the user types. With bounds 2 to 100 and default 14,
// "250" gives 100, "1" gives 2, and text that isValidString refuses gives 14.
int64_t PXMMarketIndicatorPreferencesCL::candidateValue(const std::string& text, int64_t min, int64_t max,
                                                        int64_t defaultValue) {
    if (!isValidString(text, kDigitsOnly)) return defaultValue;
    const int64_t value = digitsValue(text);
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

// Makes the same choices as candidateValue but returns nothing when the text may stay as typed.
// The two must change together, or the text left in the field would no longer match the value
// stored during typing.
std::optional<std::string> PXMMarketIndicatorPreferencesCL::correctedText(const std::string& text, int64_t min,
                                                                          int64_t max, int64_t defaultValue) {
    if (!isValidString(text, kDigitsOnly)) return std::to_string(defaultValue);
    const int64_t value = digitsValue(text);
    if (value > max) return std::to_string(max);
    if (value < min) return std::to_string(min);
    return std::nullopt;
}

void PXMMarketIndicatorPreferencesCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    // The result of fromHex is dereferenced unchecked here and below, so the colour constants must
    // remain valid hex strings.
    const ui::Color rowColor = *ui::Color::fromHex(kRowBackgroundHex);
    setBackgroundColor(rowColor);
    // The content view is the white card on the row's colour.
    ui::View& card = *contentView();
    card.setBackgroundColor(ui::Color::white());
    card.layer()->setCornerRadius(kCardCornerRadius);
    card.setClipsToBounds(true);

    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(13, ui::FontWeight::medium), theme.titleColor,
                                              ui::TextAlignment::left);
    textfield_ = std::make_shared<ui::TextField>();
    textfield_->setTextAlignment(ui::TextAlignment::center);
    textfield_->setBorderStyle(ui::TextField::BorderStyle::none);
    textfield_->setBackgroundColor(*ui::Color::fromHex(kFieldBackgroundHex));
    textfield_->layer()->setCornerRadius(2);
    textfield_->setClipsToBounds(true);
    textfield_->setTextColor(theme.titleColor);
    textfield_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    textfield_->setKeyboardType(ui::KeyboardType::numberPad);
    // shared_from_this needs an owning shared_ptr, so pxm_initUI must not be called from the
    // constructor. This link is what brings the end of editing to didEndEditing.
    textfield_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    textfield_->addTarget(core::weakCallback(this, [](PXMMarketIndicatorPreferencesCL& self, ui::Control&) {
                              self.p_onTextFieldEditingChanged();
                          }),
                          ui::ControlEvents::editingChanged);
    slider_ = std::make_shared<ui::Slider>();
    slider_->setThumbImage(ui::Image::named("icon_slider_thumb"), ui::ControlState::normal);
    slider_->addTarget(core::weakCallback(this, [](PXMMarketIndicatorPreferencesCL& self, ui::Control&) {
                           self.p_onSliderValueChanged();
                       }),
                       ui::ControlEvents::valueChanged);
    const ui::Font boundFont = ui::Font::system(12, ui::FontWeight::medium);
    const ui::Color boundColor = *ui::Color::fromHex(kBoundTextHex);
    minL_ = createACustomStyleLabelWithText("", boundFont, boundColor, ui::TextAlignment::left);
    maxL_ = createACustomStyleLabelWithText("", boundFont, boundColor, ui::TextAlignment::right);
    // The list type is spelled out because the five pointers have different types, from which a
    // bare braced list could not be deduced.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{titleL_, textfield_, slider_, minL_, maxL_}) {
        card.addSubview(part);
    }
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kCardInset);
        make.top().equalTo(card).offset(kMarketIndicatorPreferencesCLTitleTop);
    });
    ui::ConstraintMaker::makeConstraints(*textfield_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kCardInset);
        make.size().equalTo(ui::Size{kFieldWidth, kMarketIndicatorPreferencesCLFieldHeight});
        make.centerY().equalTo(ui::centerYAnchor(*titleL_));
    });
    ui::ConstraintMaker::makeConstraints(*slider_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kCardInset);
        make.right().equalTo(card).offset(-kCardInset);
        make.top().equalTo(card).offset(kSliderTop);
        make.height().equalTo(kSliderHeight);
    });
    ui::ConstraintMaker::makeConstraints(*minL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kCardInset);
        // The negative offset lifts the bound labels into the slider's frame: the slider spans 35
        // to 65, so they start at 57.
        make.top().equalTo(ui::bottomAnchor(*slider_)).offset(-kBoundGap);
    });
    ui::ConstraintMaker::makeConstraints(*maxL_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kCardInset);
        make.top().equalTo(ui::topAnchor(*minL_));
    });
}

// The base layout runs first so that the card's frame set here is the one that stays. Bounds of
// 375 by 100 give a card of 345 by 85 at (15, 15); it reaches the bottom edge, so the gap between
// two rows is the top inset alone. The lower limit of 0 keeps a cell not yet sized from getting a
// negative frame.
void PXMMarketIndicatorPreferencesCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Rect whole = bounds();
    contentView()->setFrame(ui::Rect(kCardInset, kCardInset, std::max(0.0, whole.width() - 2 * kCardInset),
                                     std::max(0.0, whole.height() - kCardInset)));
}

void PXMMarketIndicatorPreferencesCL::setItem(KLineIndicatorsItems* item) {
    item_ = item;
    // With a null item the old texts stay on show, but save, typing and the end of editing then do
    // nothing.
    if (!item_) return;
    titleL_->setText(BundleEx::localized(item_->name));
    minL_->setText(std::to_string(item_->minValue));
    maxL_->setText(std::to_string(item_->maxValue));
    textfield_->setText(std::to_string(item_->tmpValue));
    textfield_->setPlaceholder(std::to_string(item_->defaultValue));
    // Both bounds go in before the value, because a slider holds its value within its current
    // range: 150 set under a previous item's maximum of 100 would end up as 100.
    slider_->setMaximumValue(static_cast<double>(item_->maxValue));
    slider_->setMinimumValue(static_cast<double>(item_->minValue));
    slider_->setValue(static_cast<double>(item_->tmpValue));
}

void PXMMarketIndicatorPreferencesCL::save() {
    // The slider moves continuously while the parameter is whole, so the fraction is dropped: 14.9
    // is stored as 14.
    if (item_) item_->tmpValue = static_cast<int64_t>(std::trunc(slider_->value()));
}

void PXMMarketIndicatorPreferencesCL::p_onSliderValueChanged() {
    // Truncates just as save does, so the number shown is the number stored.
    textfield_->setText(std::to_string(static_cast<int64_t>(std::trunc(slider_->value()))));
    save();
}

void PXMMarketIndicatorPreferencesCL::p_onTextFieldEditingChanged() {
    if (!item_) return;
    const int64_t candidate =
        candidateValue(textfield_->text(), item_->minValue, item_->maxValue, item_->defaultValue);
    // The field itself is not rewritten, or typing would be disturbed: with a minimum of 2, the
    // "1" on the way to "14" puts the slider at 2 and leaves the "1" standing. save reads the
    // slider straight afterwards, so it relies on value() giving the target even while the thumb
    // is still moving.
    slider_->setValue(static_cast<double>(candidate), true);
    save();
}

void PXMMarketIndicatorPreferencesCL::didEndEditing(ui::TextField& textField) {
    if (!item_) return;
    // No save is needed here, since the last change of the text already stored the number that the
    // corrected text shows.
    if (const auto shown = correctedText(textField.text(), item_->minValue, item_->maxValue, item_->defaultValue)) {
        textField.setText(*shown);
    }
}
