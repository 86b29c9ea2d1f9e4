/*
 * Turns the basic input into a password field by hiding the text and putting an eye button in
 * place of the clear button. Taps on the eye go to the base class, which flips the button and the
 * secure entry together.
 */
#include "Business/User/Login/Input/PXMPasswordInputVW.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

namespace {

constexpr double kPlaceholderFontSize = 13;

}  // namespace

void PXMPasswordInputVW::onInitView() {
    PXMNormalInputVW::onInitView();
    textField()->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("Login_Pwd_PlaceHolder"),
        ui::TextAttributes{.font = ui::Font::system(kPlaceholderFontSize),
                           .foregroundColor = PXMThemeManager::sharedManager().lightTitleColor}));
    auto eye = std::make_shared<ui::Button>(ui::ButtonType::custom);
    eye->setImage(ui::Image::named("icon_unvisable"), ui::ControlState::normal);
    eye->setImage(ui::Image::named("icon_visable"), ui::ControlState::selected);
    eye->sizeToFit();
    // The field holds the eye and the input holds the field, so a strong capture here would be a
    // cycle.
    const std::weak_ptr<PXMPasswordInputVW> weakSelf = weakAs<PXMPasswordInputVW>();
    eye->addTarget(
        [weakSelf](ui::Control& button) {
            if (const auto self = weakSelf.lock()) self->p_onChangePwdVisable(static_cast<ui::Button&>(button));
        },
        ui::ControlEvents::touchUpInside);
    textField()->setRightView(eye);
    // Shown even when the field is not being edited, so the text can be checked at any time.
    textField()->setRightViewMode(ui::TextField::ViewMode::always);
    textField()->setClearButtonMode(ui::TextField::ViewMode::whileEditing);
    // Matches the eye's unselected start, so the first tap reveals the text.
    textField()->setSecureTextEntry(true);
    textField()->setClearsOnBeginEditing(false);
    nameLabel()->setText(BundleEx::localized("Input_Pwd_Title"));
}
