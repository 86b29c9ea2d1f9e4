/*
 * Gives number fields, their placeholder and their step buttons one common set-up. The functions
 * keep no state of their own and read the colours from the theme manager on each call.
 */
#include "Business/Quotation/VW/detail/input/PXMNumberInputKit.h"

#include "Business/Common/KeyBoard/PXMNumberKeyBoard.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

namespace {

constexpr double kNumberInputPlaceholderFontSize = 18;

}  // namespace

// keyCheck is usually the input view itself, so the inputs call this from setupViews, once a
// shared_ptr owns them, and not from their constructors.
void PXMNumberInputKit::setupNumberField(const std::shared_ptr<ui::TextField>& field, const ui::Font& font,
                                         const std::shared_ptr<PXMNumberKeyBoardDelegate>& keyCheck) {
    field->setFont(font);
    field->setTextColor(PXMThemeManager::sharedManager().titleColor);
    field->setReturnKeyType(ui::ReturnKeyType::done);
    field->setKeyboardType(ui::KeyboardType::numberPad);
    auto keyBoard = PXMNumberKeyBoard::defaultNumberKeyBoard();
    // The keypad gets both its ends before it becomes the input view: the check it asks and the
    // field it types into.
    keyBoard->setDelegate(keyCheck);
    keyBoard->setInputResponder(field);
    field->setInputView(keyBoard);
}

ui::AttributedString PXMNumberInputKit::notSetPlaceholder() {
    ui::TextAttributes placeholder;
    placeholder.font = ui::Font::system(kNumberInputPlaceholderFontSize);
    placeholder.foregroundColor = PXMThemeManager::sharedManager().subtitleColor;
    return ui::AttributedString(BundleEx::localized("SLTP_NotSet"), placeholder);
}

// The button comes without a target; the caller adds its own press handling.
std::shared_ptr<ui::Button> PXMNumberInputKit::stepButton(const std::string& imageName) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    button->setImage(ui::Image::named(imageName), ui::ControlState::normal);
    button->setTitleColor(PXMThemeManager::sharedManager().subtitleColor, ui::ControlState::normal);
    return button;
}
