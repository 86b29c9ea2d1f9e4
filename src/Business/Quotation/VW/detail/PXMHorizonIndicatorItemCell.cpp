/*
 * Shows a name over a text field and keeps the field to whole numbers. Each edit is first offered
 * to shouldChangeCharactersInRange(), which builds the text that would result and lets
 * isWholeNumberText() decide; an accepted edit then reaches onValueChangedBlock as text. The owner
 * turns that text into a number with valueOfText(), which relies on the same rules for blanks and
 * signs.
 */
#include "Business/Quotation/VW/detail/PXMHorizonIndicatorItemCell.h"

#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace {

// Name, gap and field add up to 20 + 5 + 25 = 50, the item height the picker's grid gives this
// cell.
constexpr double kNameHeight = 20;
constexpr double kFieldGap = 5;
constexpr double kFieldWidth = 60;
constexpr double kFieldHeight = 25;

// The text without blanks at its ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The result points into the caller's characters and is valid only while that text lives.
    return text;
}

}  // namespace

bool PXMHorizonIndicatorItemCell::isWholeNumberText(const std::string& text) {
    // Empty text is accepted so that the field can be cleared before a new number is typed.
    if (text.empty()) return true;
    std::string_view number = trimmed(text);
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    // Blanks alone or a sign alone are refused, so a sign has to arrive together with digits or be
    // put in front of them: "5" can become "-5", but an empty field cannot become "-".
    if (number.empty()) return false;
    for (const char c : number) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int64_t PXMHorizonIndicatorItemCell::valueOfText(const std::string& text) {
    std::string_view number = trimmed(text);
    const bool negative = !number.empty() && number.front() == '-';
    // The sign is taken off by hand because from_chars does not accept a leading plus. " -12 " is
    // trimmed to "-12", read as 12 and negated on return.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    if (number.empty()) return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits beyond any number stand beyond every bound.
    if (error != std::errc() || end != number.data() + number.size()) {
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return negative ? -value : value;
}

void PXMHorizonIndicatorItemCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    nameLabel_ = createACustomStyleLabelWithText("", ui::Font::system(11, ui::FontWeight::medium), theme.titleColor,
                                                 ui::TextAlignment::center);
    textField_ = std::make_shared<ui::TextField>();
    textField_->setTextAlignment(ui::TextAlignment::center);
    textField_->setTextColor(theme.titleColor);
    textField_->setBackgroundColor(theme.darkBackgroundColor);
    textField_->layer()->setCornerRadius(2);
    textField_->setClipsToBounds(true);
    textField_->setKeyboardType(ui::KeyboardType::decimalPad);
    // The field wants a delegate, which is a separate base of this class, so the cast has to be
    // dynamic. shared_from_this() also means this set-up must run after a shared_ptr owns the
    // cell, not in a constructor.
    textField_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    // The callback holds the cell weakly, since the cell owns the field and a strong capture would
    // keep both alive. The block is looked up on each change, so an owner may replace it when the
    // cell is reused.
    textField_->addTarget(core::weakCallback(this, [](PXMHorizonIndicatorItemCell& self, ui::Control&) {
                              if (self.onValueChangedBlock) self.onValueChangedBlock(self.textField_->text());
                          }),
                          ui::ControlEvents::editingChanged);
    ui::View& content = *contentView();
    content.addSubview(nameLabel_);
    content.addSubview(textField_);
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.centerX().top().equalTo(content);
        make.height().equalTo(kNameHeight);
    });
    ui::ConstraintMaker::makeConstraints(*textField_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kFieldGap);
        make.centerX().equalTo(content);
        make.size().equalTo(ui::Size{kFieldWidth, kFieldHeight});
    });
}

bool PXMHorizonIndicatorItemCell::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                                const std::string& replacement) {
    // The range counts UTF-16 units while the text is UTF-8, so the edit is made on a UTF-16 copy.
    // Replacing one unit at position 1 of "12" with "34" gives "134", which is accepted; with "."
    // it gives "1.", which is refused.
    std::u16string units = utf16::fromUtf8(textField.text());
    // A start past the end is refused here because replace() would throw on it. A start equal to
    // the size is a plain append.
    if (range.location > units.size()) return false;
    units.replace(range.location, std::min(range.length, units.size() - range.location), utf16::fromUtf8(replacement));
    return isWholeNumberText(utf16::toUtf8(units));
}
