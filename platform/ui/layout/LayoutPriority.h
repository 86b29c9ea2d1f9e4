#pragma once

namespace ui {

// Named layout priorities. A constraint's priority runs from 1 to 1000; at
// 1000 it is required and holds exactly, below it the layout meets it as
// closely as the higher priorities allow.
struct LayoutPriority {
    static constexpr double required = 1000;
    // The default resistance of content against being squeezed.
    static constexpr double defaultHigh = 750;
    // The default resistance of content against being stretched.
    static constexpr double defaultLow = 250;
    // What a fitting size asks for along an axis that should come out of the content.
    static constexpr double fittingSizeLevel = 50;
};

}  // namespace ui
