#include "Extension/UIButton+Init.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"

#include <cstdint>

namespace {

constexpr double kNormalStyleCornerRadius = 4;
constexpr double kNormalStyleFontSize = 16;
constexpr double kMarketStyleCornerRadius = 12.5;
constexpr double kMarketStyleFontSize = 13;

constexpr uint32_t kDisabledBackgroundRgb = 0xDBDCE0;
constexpr double kNeedStyleFontSize = 14;
constexpr uint32_t kNeedStyleTitleRgb = 0x121212;
constexpr uint32_t kNeedStyleBackgroundRgb = 0xF7F7F7;
constexpr double kNeedStyleExtraWidth = 30;
constexpr double kNeedStyleHeight = 30;
constexpr double kNeedStyleCornerRadius = 16;
constexpr double kNeedStyleImageTitleGap = 5;

}  // namespace

void pxm_detail::setUpCustomStyleButton(ui::Button& button, const std::optional<std::string>& title,
                                        const ui::Color& titleColor, const ui::Font& font,
                                        ButtonBlock actionBlock) {
    button.setTitle(title, ui::ControlState::normal);
    button.setTitleColor(titleColor, ui::ControlState::normal);
    button.titleLabel()->setFont(font);
    if (actionBlock) handleButtonSingleTapEvent(button, ui::ControlEvents::touchUpInside, std::move(actionBlock));
}

std::shared_ptr<ui::Button> createACustomStyleButtonWith(const std::optional<std::string>& title,
                                                         const ui::Color& titleColor, const ui::Font& font) {
    return createACustomStyleButtonWith<ui::Button>(title, titleColor, font, nullptr);
}

std::shared_ptr<ui::Button> createANormalStyleButtonWithTitle(const std::optional<std::string>& title) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title, ui::ControlState::normal);
    const auto mainBackground = zt_imageWithPureColor(theme.mainColor);
    button->setBackgroundImage(mainBackground, ui::ControlState::normal);
    button->setBackgroundImage(mainBackground, ui::ControlState::highlighted);
    button->setBackgroundImage(zt_imageWithPureColor(ui::Color::fromRgbValue(kDisabledBackgroundRgb)), ui::ControlState::disabled);
    button->titleLabel()->setFont(ui::Font::system(kNormalStyleFontSize, ui::FontWeight::medium));
    button->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    setCorner(*button, kNormalStyleCornerRadius);
    return button;
}

std::shared_ptr<ui::Button> createAMarketStyleButton(std::function<void()> block) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = createACustomStyleButtonWith<ui::Button>(
        BundleEx::mainBundle().localizedStringForKey("Tab_Markets"), theme.titleColor,
        ui::Font::system(kMarketStyleFontSize), [block = std::move(block)](ui::Button&) {
            if (block) block();
        });
    button->setBackgroundColor(theme.darkBackgroundColor);
    button->setImage(ui::Image::named("orvel_image_market"), ui::ControlState::normal);
    button->sizeToFit();
    setCorner(*button, kMarketStyleCornerRadius);
    return button;
}

std::shared_ptr<ui::Button> createANeedStyleButton() {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized("Btn_NeedHelp"), ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kNeedStyleFontSize, ui::FontWeight::medium));
    button->setTitleColor(ui::Color::fromRgbValue(kNeedStyleTitleRgb), ui::ControlState::normal);
    button->setImage(ui::Image::named("icon_login_service"), ui::ControlState::normal);
    button->sizeToFit();
    // The screen on top is found at tap time: the button keeps no screen.
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { gotoDefaultCustomServiceController(); });
    button->setFrame({0, 0, button->frame().size.width + kNeedStyleExtraWidth, kNeedStyleHeight});
    button->setBackgroundColor(ui::Color::fromRgbValue(kNeedStyleBackgroundRgb));
    setCorner(*button, kNeedStyleCornerRadius);
    zt_horizontalCenterImageAndTitle(*button, kNeedStyleImageTitleGap);
    button->setHidden(!canOpenCustomService());
    return button;
}
