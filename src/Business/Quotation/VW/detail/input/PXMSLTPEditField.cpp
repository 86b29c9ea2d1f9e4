/*
 * Shows a captioned, underlined number field and reports a rounded and bounded value while the
 * user types and again when editing ends. The reported value is worked out from the text by
 * workedOutValue and is never written back to the field here. Amount fields may show money text
 * between edits; didBeginEditing reduces it to a bare number before the first key. The limits,
 * places and tick given to updateMax are only stored, and they apply from the next report.
 */
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"

#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMNumberInputKit.h"
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Extension.h"
#include "Info/PXMThemeManager.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kFontSize = 14;
// A figure too long for the half-row field shrinks down to this size, which
// still reads, rather than being cut to "-$10,6…" beside its caption.
constexpr double kMinimumFontSize = 9;
constexpr double kIconAreaWidth = 26;
constexpr double kIconAreaHeight = 16;
constexpr double kIconSize = 16;
constexpr double kIconLeft = 5;

// Clamps before narrowing: 45 becomes 38 and -1 becomes 0, where a bare cast could wrap a large
// count into a wrong scale.
int16_t scaleOf(int64_t decimalPlaces) { return static_cast<int16_t>(std::clamp<int64_t>(decimalPlaces, 0, 38)); }

}  // namespace

// Writes the longest run of nines at the highest exponent in plain digits; with three digits and
// an exponent of 2 it would be 99900. It is built once, on the first call, and the reference stays
// valid after that.
const std::string& PXMSLTPEditField::largestValue() {
    static const std::string largest =
        Decimal::fromString(std::string(Decimal::kMaxDigits, '9') + "e" + std::to_string(Decimal::kMaxExponent))
            .toPlainString();
    return largest;
}

std::shared_ptr<PXMSLTPEditField> PXMSLTPEditField::viewWithTitle(const std::string& title, bool isAmount,
                                                                  ValueChangedBlock valueChangedBlock) {
    auto view = std::make_shared<PXMSLTPEditField>(Key{}, title, isAmount, std::move(valueChangedBlock));
    view->setupViews();
    return view;
}

// max_ starts at the largest value, so there is no practical upper limit until updateMax sets one.
PXMSLTPEditField::PXMSLTPEditField(Key, std::string title, bool isAmount, ValueChangedBlock valueChangedBlock)
    : title_(std::move(title)),
      isAmount_(isAmount),
      valueChangedBlock_(std::move(valueChangedBlock)),
      max_(largestValue()) {}

void PXMSLTPEditField::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto self = std::static_pointer_cast<PXMSLTPEditField>(shared_from_this());

    titleLabel_ = std::make_shared<ui::Label>();
    // A field without a caption gets no lone colon.
    titleLabel_->setText(title_.empty() ? std::string() : title_ + ":");
    titleLabel_->setFont(ui::Font::system(kFontSize));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    addSubview(titleLabel_);

    field_ = std::make_shared<PXMActionDisabledTextField>();
    PXMNumberInputKit::setupNumberField(field_, ui::Font::system(kFontSize), self);
    field_->setDelegate(self);
    field_->addTarget(core::weakCallback(this, [](PXMSLTPEditField& view, auto&&...) { view.handle(); }),
                      ui::ControlEvents::editingChanged);
    field_->setRightView(makeEditIcon());
    // The pencil gives its room to the figure while the user types.
    field_->setRightViewMode(ui::TextField::ViewMode::unlessEditing);
    field_->setAdjustsFontSizeToFitWidth(true);
    field_->setMinimumFontSize(kMinimumFontSize);
    addSubview(field_);

    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.titleColor);
    addSubview(line_);

    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().centerY().equalTo(*this);
    });
    // A long figure gives way before the caption does: "Amount:" stays whole
    // beside a loss of five digits.
    ui::setContentCompressionResistancePriority(*titleLabel_, ui::LayoutPriority::required, ui::LayoutAxis::horizontal);
    ui::ConstraintMaker::makeConstraints(*field_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(kCaptionToField);
        make.right().centerY().equalTo(*this);
        make.height().equalTo(kFieldHeight);
    });
    ui::ConstraintMaker::makeConstraints(*line_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleLabel_)).offset(kCaptionToLine);
        make.right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*field_));
        // One device pixel, for example a third of a point at a scale of 3.
        make.height().equalTo(1 / ui::Screen::main().scale());
    });
}

// The area is wider than the icon, with 5 on each side (5 + 16 + 5 = 26), and the tap is on the
// area, so the margins react too. The callback holds the view weakly, because the view owns the
// field that keeps this area.
std::shared_ptr<ui::View> PXMSLTPEditField::makeEditIcon() {
    auto area = std::make_shared<ui::View>(ui::Rect{0, 0, kIconAreaWidth, kIconAreaHeight});
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_edit_new"));
    icon->setFrame({kIconLeft, 0, kIconSize, kIconSize});
    area->addSubview(icon);
    addAction(area, core::weakCallback(this, [](PXMSLTPEditField& view, auto&&...) { view.field_->becomeFirstResponder(); }));
    return area;
}

// The maximum comes before the minimum, and both are texts, so swapped arguments would still
// compile. The shown text is not checked again and the block is not told.
void PXMSLTPEditField::updateMax(const std::string& max, const std::string& min, int64_t decimalPlaces,
                                 const std::string& tickSize) {
    max_ = max;
    min_ = min;
    decimalPlaces_ = decimalPlaces;
    tickSize_ = tickSize;
}

const std::string& PXMSLTPEditField::text() const { return field_->text(); }

void PXMSLTPEditField::setText(const std::string& text) { field_->setText(text); }

bool PXMSLTPEditField::isEditing() const { return field_->isEditing(); }

// Rounds if needed, then bounds, then writes the value at the set places. With limits of 10 and
// 100, "150" reports 100 and "5" reports 10, while the field keeps what was typed. With a tick of
// 0.05 and two places, 1.23 is off the grid and still reports 1.23.
std::string PXMSLTPEditField::workedOutValue() const {
    const int16_t scale = scaleOf(decimalPlaces_);
    std::optional<std::string> value = field_->text();
    // Off the grid the value is only rounded to the places, never moved onto a tick.
    if (!PXMMarketUtil::isValidStepValue(value, tickSize_))
        value = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, value, "0", scale);
    if (PXMMarketUtil::compare(value, max_) > 0) value = max_;
    // The minimum is applied last, so it wins if the limits cross: with a maximum of 5 and a
    // minimum of 10, 7 first becomes 5 and then 10.
    if (PXMMarketUtil::compare(value, min_) < 0) value = min_;
    // The limits come in whatever form the owner gave them, so the scale is applied once more
    // after bounding. A calculation that yields nothing is reported as an empty text.
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, "0", value, scale).value_or("");
}

void PXMSLTPEditField::handle() {
    if (valueChangedBlock_) valueChangedBlock_(workedOutValue());
}

// Only amount fields have their text rewritten, and handle is not called for it. The sign goes as
// well: "-$1,234.50" is edited as 1234.50, so from here on the text no longer tells a loss from a
// gain.
void PXMSLTPEditField::didBeginEditing(ui::TextField& textField) {
    (void)textField;
    line_->setBackgroundColor(PXMThemeManager::sharedManager().blueColor);
    if (!isAmount_) return;
    // The row writes amounts as money ("-$1,234.50"); the user edits the bare
    // number. The grouping commas go too, or the number would end at the first.
    std::string bare = field_->text();
    std::erase_if(bare, [](char c) { return c == '-' || c == '$' || c == ','; });
    // Adding "0" brings the text into plain number form; text that yields no number becomes "0".
    field_->setText(calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, bare, "0").value_or("0"));
}

// Reports once more even if nothing changed since the last key, so the block has to cope with the
// same value twice.
void PXMSLTPEditField::didEndEditing(ui::TextField& textField) {
    (void)textField;
    line_->setBackgroundColor(PXMThemeManager::sharedManager().titleColor);
    handle();
}

bool PXMSLTPEditField::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                     const std::string& replacement) {
    return PXMTextFieldCheckTool::isValidAboutInputText(textField, range, replacement, decimalPlaces_);
}

// The keypad passes no field, so the check runs on field_. Both checks look only at the decimal
// places; the limits wait for workedOutValue, because a number half typed may still be below the
// minimum.
bool PXMSLTPEditField::numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) {
    (void)keyBoard;
    return PXMTextFieldCheckTool::isValidAboutInputText(*field_, range, string, decimalPlaces_);
}
