#pragma once

#include "ui/controls/SystemColor.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"
#include "ui/text/Font.h"

#include <optional>

namespace ui {

// The look of a tab bar. Images that are not drawn in their own colours
// (RenderingMode::alwaysOriginal) take the tint colour when selected and the
// unselected tint otherwise; titles take the title colours, which default to
// the same tints. The shadow runs along the top edge: the image when there
// is one (an empty one shows nothing), else a hairline.
struct TabBarAppearance {
    Color backgroundColor = Color::rgb255(248, 248, 248);
    ImagePtr shadowImage;
    Color tintColor = SystemColor::blue();
    Color unselectedItemTintColor = SystemColor::gray();
    std::optional<Color> titleColor;
    std::optional<Color> selectedTitleColor;
    Font titleFont = Font::system(10, FontWeight::medium);
    // A translucent bar lets the selected screen's view run under it.
    bool translucent = true;
};

}  // namespace ui
