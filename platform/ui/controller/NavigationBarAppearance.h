#pragma once

#include "ui/controls/SystemColor.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/text/Font.h"

#include <optional>

namespace ui {

// The look of a navigation bar. The background is the image over the
// colour; with neither, the bar tint colour, else the platform's near-white.
// The shadow runs along the bar's bottom edge: the image when there is one
// (an empty one shows nothing), else a hairline.
struct NavigationBarAppearance {
    std::optional<Color> backgroundColor;
    ImagePtr backgroundImage;
    ImagePtr shadowImage;
    std::optional<Color> barTintColor;
    // Buttons and the back arrow.
    Color tintColor = SystemColor::blue();
    Font titleFont = Font::system(17, FontWeight::semibold);
    Color titleColor = Color::black();
    // A translucent bar lets the screen's view run under it; an opaque one
    // puts the view below it.
    bool translucent = true;
};

}  // namespace ui
