/*
 * Lets the user enter a price that must keep its distance from the market, and works out the two
 * limits it has to respect. Quotes and settings flow into p_recalcuteMinAndMax, which rewrites
 * minValue_, maxValue_ and the range text but not the field. Presses and holds flow into step,
 * which reads those limits and writes the field. Typing is filtered only by decimal places, so a
 * typed price may lie inside the forbidden band until the owner asks isLegalValue.
 */
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/detail/input/PXMNumberInputKit.h"
#include "Business/Quotation/VW/detail/input/PXMStepRepeater.h"
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"
#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

#include <utility>

namespace {

constexpr double kSideInset = 15;
constexpr double kPendingTitleHeight = 20;
constexpr double kInfoTop = 5;
constexpr double kPendingInfoHeight = 18;
constexpr double kFieldToButton = 5;

// A missing text and an empty one count the same.
bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

// The subviews and repeater_ are made in setupViews, which needs a shared_ptr to the view already
// in place. Methods such as isLongTapAdd use them without a null check, so they depend on this
// second step.
std::shared_ptr<PXMPendingDigitalEditVW> PXMPendingDigitalEditVW::create(const ui::Rect& frame) {
    auto view = std::make_shared<PXMPendingDigitalEditVW>(Key{}, frame);
    view->setupViews();
    return view;
}

PXMPendingDigitalEditVW::PXMPendingDigitalEditVW(Key, const ui::Rect& frame) : ui::View(frame) {}

void PXMPendingDigitalEditVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto self = std::static_pointer_cast<PXMPendingDigitalEditVW>(shared_from_this());

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Deal_Price_Pending"));
    titleLabel_->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::system(14));
    infoLabel_->setTextColor(theme.lightTitleColor);
    infoLabel_->setTextAlignment(ui::TextAlignment::center);

    textField_ = std::make_shared<PXMActionDisabledTextField>();
    PXMNumberInputKit::setupNumberField(textField_, CommonKit::numberFontWithFontName("Roboto-Bold", 16), self);
    textField_->setTextAlignment(ui::TextAlignment::center);
    textField_->setPlaceholder(BundleEx::localized("SLTP_NotSet"));
    textField_->setDelegate(self);
    textField_->addTarget(core::weakCallback(this, [](PXMPendingDigitalEditVW& input, auto&&...) {
                              input.textFieldDidTextValueChanged();
                          }),
                          ui::ControlEvents::editingChanged);

    minusButton_ = PXMNumberInputKit::stepButton("orvel_image_sub_roundrect");
    minusButton_->addTarget(core::weakCallback(this, [](PXMPendingDigitalEditVW& input, auto&&...) {
                                input.p_onMinusAction();
                            }),
                            ui::ControlEvents::touchUpInside);
    addButton_ = PXMNumberInputKit::stepButton("orvel_image_add_roundrect");
    addButton_->addTarget(core::weakCallback(this, [](PXMPendingDigitalEditVW& input, auto&&...) {
                              input.p_onAddAction();
                          }),
                          ui::ControlEvents::touchUpInside);
    // A press arrives through touchUpInside and a hold through the repeater; both end in step and
    // so obey the same band.
    repeater_ = std::make_shared<PXMStepRepeater>(
        core::weakCallback(this, [](PXMPendingDigitalEditVW& input, bool isAdd) { input.step(isAdd); }));
    repeater_->attachTo(minusButton_, false);
    repeater_->attachTo(addButton_, true);

    // The views are added before the constraints are made, because the constraints tie them to
    // this view and to each other.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{titleLabel_, infoLabel_, minusButton_,
                                                                              textField_, addButton_})
        addSubview(view);
    // The row hangs from the right edge: plus sits 15 in, the field ends 5 before it, and minus
    // ends 5 before the field.
    ui::ConstraintMaker::makeConstraints(*textField_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.height().equalTo(kFieldHeight);
        make.right().equalTo(ui::leftAnchor(*addButton_)).offset(-kFieldToButton);
    });
    ui::ConstraintMaker::makeConstraints(*addButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kSideInset);
        make.centerY().equalTo(*textField_);
        make.width().height().equalTo(kButtonSize);
    });
    ui::ConstraintMaker::makeConstraints(*minusButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*textField_)).offset(-kFieldToButton);
        make.centerY().equalTo(*textField_);
        make.width().height().equalTo(kButtonSize);
    });
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kSideInset);
        make.centerY().equalTo(*textField_);
        make.height().equalTo(kPendingTitleHeight);
    });
    // Its bottom edge settles the height of the whole view. The field's centre is at 12.5, so the
    // title ends at 22.5, this label starts at 27.5 and the view ends at 45.5.
    ui::ConstraintMaker::makeConstraints(*infoLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kInfoTop);
        make.height().equalTo(kPendingInfoHeight);
        make.bottom().equalTo(*this);
    });
}

// A quote moves the limits under a price that stays put, so a legal price can turn illegal without
// the block being told. With a range of 0.50, a price of 100.50 is legal at a market of 100.00 but
// not at 100.20.
void PXMPendingDigitalEditVW::setLatestPrice(const std::optional<std::string>& price) {
    latestPrice_ = price;
    p_recalcuteMinAndMax();
}

void PXMPendingDigitalEditVW::setRangeLevel(const std::optional<std::string>& level) {
    rangeLevel_ = level;
    p_recalcuteMinAndMax();
}

// The limits do not depend on the step, so nothing is recalculated.
void PXMPendingDigitalEditVW::setStep(const std::optional<std::string>& step) {
    if (step) step_ = *step;
}

bool PXMPendingDigitalEditVW::isLongTapAdd() const { return repeater_->isLongTapAdd(); }

// The price and range setters recalculate with the old decimal places, and setDecimalPlaces does
// not recalculate at all. The last call is therefore needed to write the limits at the new digits.
void PXMPendingDigitalEditVW::updateLatest(const std::optional<std::string>& latest,
                                           const std::optional<std::string>& step,
                                           const std::optional<std::string>& rangeLevel, uint64_t decimalPlaces) {
    setLatestPrice(latest);
    setStep(step);
    setRangeLevel(rangeLevel);
    setDecimalPlaces(decimalPlaces);
    p_recalcuteMinAndMax();
}

// With a latest price of 100.00, a range of 0.50 and two places, the limits become 99.50 and
// 100.50, and the label shows them as <=99.50 or >=100.50.
void PXMPendingDigitalEditVW::p_recalcuteMinAndMax() {
    // Without a market price both limits become the same empty text, which checkIsInLegalRange
    // relies on. The label keeps the range it last showed.
    if (isEmpty(latestPrice_)) {
        minValue_ = latestPrice_.value_or("");
        maxValue_ = minValue_;
        return;
    }
    // At the symbol's digits, as the step buttons write them into the field.
    const auto places = static_cast<int64_t>(decimalPlaces_);
    minValue_ = decimalPaddedToScale(
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, latestPrice_, rangeLevel_).value_or(""),
        places);
    maxValue_ = decimalPaddedToScale(
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, latestPrice_, rangeLevel_).value_or(""), places);
    infoLabel_->setText(BundleEx::localized("Common_Price") + "(<=" + minValue_ + " " + BundleEx::localized("or") +
                        " >=" + maxValue_ + ")");
}

// Both tests read the field's text as it stands and the limits of the latest quote, so the answer
// holds only until the next quote or edit.
bool PXMPendingDigitalEditVW::isLegalValue() const {
    return PXMMarketUtil::isValidStepValue(textField_->text(), step_) && checkIsInLegalRange(textField_->text());
}

// The limits themselves are allowed: with 99.50 and 100.50, both of these pass and 100.00 fails.
// When the two limits are equal, one of the comparisons always holds, which is how each price
// passes without a market.
bool PXMPendingDigitalEditVW::checkIsInLegalRange(const std::string& price) const {
    return compare(price, maxValue_) >= 0 || compare(price, minValue_) <= 0;
}

// Returns the value cut to step_ and leaves the field alone; the caller decides whether to show
// it.
std::string PXMPendingDigitalEditVW::checkAndCorrectValue(const std::string& value) const {
    return PXMDigitalEditVW::valueCutToStep(value, step_);
}

int PXMPendingDigitalEditVW::compare(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
    return PXMMarketUtil::compare(str1, str2);
}

void PXMPendingDigitalEditVW::p_onAddAction() { step(true); }

void PXMPendingDigitalEditVW::p_onMinusAction() { step(false); }

// With limits 99.50 and 100.50, plus turns an empty field or 100.20 into 100.50, and minus turns
// them into 99.50. Only the starting price is tested, not the result: minus from 100.50 with a
// step of 0.1 writes 100.40, and the next minus jumps to 99.50.
void PXMPendingDigitalEditVW::step(bool isAdd) {
    // This can refer to the field's own string, so the next price is worked out in full before
    // setText replaces it.
    const std::string& text = textField_->text();
    const std::string& limit = isAdd ? maxValue_ : minValue_;
    if (text.empty() || !checkIsInLegalRange(text)) {
        // From nothing or from inside the band: the nearest allowed price that way.
        textField_->setText(limit);
    } else {
        const auto type = isAdd ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract;
        // A calculation that yields nothing falls back to the current text, so the price stays.
        std::string next = calculateTwoPriceOperationWithType(type, text, step_).value_or(text);
        // Adding "0" changes only the scale: 100.6 at two places is written as 100.60, the same
        // form as the limits.
        if (decimalPlaces_ > 0)
            next = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, next, "0",
                                                      static_cast<int16_t>(decimalPlaces_))
                       .value_or(next);
        textField_->setText(next);
    }
    // Told after each step, even when the text came out unchanged, as with an empty field and
    // empty limits.
    if (valueChangeBlock_) valueChangeBlock_(textField_->text());
}

void PXMPendingDigitalEditVW::textFieldDidTextValueChanged() {
    if (valueChangeBlock_) valueChangeBlock_(textField_->text());
}

bool PXMPendingDigitalEditVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                            const std::string& replacement) {
    return PXMTextFieldCheckTool::isValidAboutInputText(textField, range, replacement,
                                                        static_cast<int64_t>(decimalPlaces_));
}

// Keys from the app's keypad are checked here against textField_, since the keypad passes no
// field. The rule has to stay the same as in shouldChangeCharactersInRange, or the two ways of
// input would accept different texts.
bool PXMPendingDigitalEditVW::numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range,
                                             const std::string& string) {
    (void)keyBoard;
    return PXMTextFieldCheckTool::isValidAboutInputText(*textField_, range, string,
                                                        static_cast<int64_t>(decimalPlaces_));
}
