#pragma once

#include "ui/graphics/Color.h"

namespace ui {

// The colours the platform's controls take unless they are given others.
struct SystemColor {
    // Tint of controls: cursor, switches, sliders, segments, system buttons.
    static Color blue() { return Color::rgb255(0, 122, 255); }
    // A switch's track while on.
    static Color green() { return Color::rgb255(52, 199, 89); }
    // Tracks, page dots and rims of controls while off.
    static Color lightGray() { return Color::rgb255(229, 229, 234); }
    // Placeholders and the disabled look of system buttons.
    static Color placeholderGray() { return Color::rgb255(60, 60, 67, 0.3); }
    static Color gray() { return Color::rgb255(142, 142, 147); }
    // Errors: marks on inputs that need the user's attention.
    static Color red() { return Color::rgb255(255, 59, 48); }
    // The plain dark grey (a third white) and the dark text colour.
    static Color darkGray() { return Color::rgba(1.0 / 3, 1.0 / 3, 1.0 / 3); }
    static Color darkText() { return Color::black(); }
};

}  // namespace ui
