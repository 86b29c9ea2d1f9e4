/*
 * Gives one labelled input its caption, placeholder, fonts and theme colours, overwriting the ones
 * it had.
 */
#include "Business/Other/Account/VW/new/PXMOpeningInputStyle.h"

#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kOpeningCaptionFontSize = 12;
constexpr double kOpeningFieldFontSize = 16;

}  // namespace

void styleOpeningInput(PXMNormalInputVW& input, const std::string& caption, const std::string& placeholder) {
    // The colours are read from the theme at the time of the call, so an input already styled
    // needs another call to take on a changed theme.
    const auto& theme = PXMThemeManager::sharedManager();
    input.nameLabel()->setText(caption);
    input.nameLabel()->setFont(ui::Font::system(kOpeningCaptionFontSize));
    input.nameLabel()->setTextColor(theme.titleColor);
    ui::TextField& field = *input.textField();
    field.setFont(ui::Font::system(kOpeningFieldFontSize));
    field.setTextColor(theme.titleColor);
    // The placeholder carries its own font and colour, which keeps it paler than typed text at the
    // same size.
    field.setAttributedPlaceholder(ui::AttributedString(
        placeholder, {.font = ui::Font::system(kOpeningFieldFontSize), .foregroundColor = theme.lightTitleColor}));
}
