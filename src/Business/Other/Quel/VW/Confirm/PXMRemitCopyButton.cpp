/*
 * Builds the copy button that the deposit order rows share and carries out the copy itself. The
 * button comes without a tap action, so each row that makes one adds its own target and passes the
 * text to the pasteboard function.
 */
#include "Business/Other/Quel/VW/Confirm/PXMRemitCopyButton.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Pasteboard.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/window/Window.h"

namespace {

constexpr double kCopyButtonFont = 10;
// Half of the 16-point height the rows give the button, so its ends are fully round.
constexpr double kCopyButtonCorner = 8;
constexpr ui::EdgeInsets kCopyButtonInsets{0, 5, 0, 5};

}  // namespace

std::shared_ptr<ui::Button> makeRemitCopyButton() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized("Btn_Copy"), ui::ControlState::normal);
    button->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kCopyButtonFont));
    button->setBackgroundColor(theme.mainColor);
    button->setContentEdgeInsets(kCopyButtonInsets);
    button->layer()->setCornerRadius(kCopyButtonCorner);
    // Cuts the background to the rounded corners.
    button->setClipsToBounds(true);
    // As wide as its title: the texts beside it take the rest of the row.
    createAHuggingHighLayout(*button);
    // Keeps the title whole when a long text beside the button competes for width.
    createACompressionHighLayout(*button);
    return button;
}

void copyRemitTextToPasteboard(const std::string& text) {
    core::Pasteboard::general().setString(text);
    // The text is already copied at this point; without a key window just the message is left out.
    if (const auto window = CommonKit::keyWindow()) showHUDSuccess(*window->view(), BundleEx::localized("Msg_Successful"));
}
