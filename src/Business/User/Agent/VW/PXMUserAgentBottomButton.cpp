/*
 * Places a titled button at the bottom of a view and reports the room a table must leave for it,
 * both from the same constants so that button and inset stay in step.
 */
#include "Business/User/Agent/VW/PXMUserAgentBottomButton.h"

#include "Extension/UIImage+PureColor.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

namespace {
constexpr double kAgentBottomButtonSide = 25;
constexpr double kAgentBottomButtonHeight = 44;
constexpr double kAgentBottomButtonBottom = 25;
}  // namespace

std::shared_ptr<ui::Button> PXMUserAgentBottomButton(const std::string& title, ui::View& view) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(17, ui::FontWeight::medium));
    button->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    button->layer()->setCornerRadius(3);
    button->setClipsToBounds(true);
    const ui::Rect bounds = view.bounds();
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(kAgentBottomButtonBottom);
    // Computed once from the current bounds, so view needs its final size before the call. With
    // bounds of 375 by 667 and a bottom of 25, the button starts at 598 and is 325 wide.
    button->setFrame({kAgentBottomButtonSide, bounds.height() - bottom - kAgentBottomButtonHeight,
                      bounds.width() - 2 * kAgentBottomButtonSide, kAgentBottomButtonHeight});
    view.addSubview(button);
    return button;
}

double PXMUserAgentBottomButtonRoom() {
    // Adds up the space under the button, its height and a gap above it: 25 + 44 + 25 = 94 when
    // the adapter adds nothing.
    return PXMSystemProfile::safeAreaBottomAdapter(kAgentBottomButtonBottom) + kAgentBottomButtonHeight +
           kAgentBottomButtonBottom;
}
