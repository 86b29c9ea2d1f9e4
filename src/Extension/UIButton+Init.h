#pragma once

#include "Extension/UIButton+Action.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// Buttons in one call, with the house styles of the primary action button
// and the markets shortcut of the quick order ticket. Each call gives a new
// button that the caller places and sizes.

namespace pxm_detail {
void setUpCustomStyleButton(ui::Button& button, const std::optional<std::string>& title, const ui::Color& titleColor,
                            const ui::Font& font, ButtonBlock actionBlock);
}  // namespace pxm_detail

// A new button of the class asked for (a button subclass gets an instance of
// itself, made with its plain constructor) with the normal-state title, its
// colour and the title font. A block becomes the touch-up-inside handler and
// gets the tapped button; without one the button has no handler.
template <typename ButtonClass = ui::Button>
    requires std::is_base_of_v<ui::Button, ButtonClass>
std::shared_ptr<ButtonClass> createACustomStyleButtonWith(const std::optional<std::string>& title,
                                                          const ui::Color& titleColor, const ui::Font& font,
                                                          ButtonBlock actionBlock) {
    auto button = std::make_shared<ButtonClass>();
    pxm_detail::setUpCustomStyleButton(*button, title, titleColor, font, std::move(actionBlock));
    return button;
}

// Always a plain button, without a handler.
std::shared_ptr<ui::Button> createACustomStyleButtonWith(const std::optional<std::string>& title,
                                                         const ui::Color& titleColor, const ui::Font& font);

// The primary action button (next, save, sign in, submit): the theme's main
// colour behind the title, normal and pressed, DBDCE0 when disabled; title
// 16 medium in the theme's text-on-brand colour; corners of 4 points,
// clipped.
std::shared_ptr<ui::Button> createANormalStyleButtonWithTitle(const std::optional<std::string>& title);

// The markets shortcut of the quick order ticket: the localised "Tab_Markets"
// in the theme's title colour at 13 points, image "orvel_image_market", on
// the theme's dark background, sized to fit, corners of 12.5 points,
// clipped. A tap calls the block when there is one.
std::shared_ptr<ui::Button> createAMarketStyleButton(std::function<void()> block);

// The round help button of the sign-in, registration and signed-out screens:
// "Btn_NeedHelp" at 14 points medium in 121212 beside the service icon,
// centred with a 5-point gap on F7F7F7, 30 points high and 30 wider than its
// content, corners of 16. A tap opens the customer-service channels.
std::shared_ptr<ui::Button> createANeedStyleButton();
