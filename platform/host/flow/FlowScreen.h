#pragma once

#include "host/flow/FlowElement.h"
#include "ui/graphics/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host {

class HostSurface;

// What a person could see on the screen at one moment: every view that is
// in a shown tree, not hidden (nor under a hidden or transparent ancestor),
// of non-zero size, at least partly inside its window, the screen and its
// clipping ancestors, and not wholly covered by one opaque view drawn above
// it. A button stands for its own title and image parts.
class FlowScreen {
public:
    // Lays the surface out first.
    static FlowScreen of(HostSurface& surface);

    ui::Size size() const { return size_; }
    // Bottom to top, in drawing order.
    const std::vector<FlowElement>& elements() const { return elements_; }
    // The texts shown, top to bottom and left to right.
    std::vector<std::string> visibleTexts() const;

    // The button a person taps to go back: the navigation bar's back (or the
    // back or close a screen puts at its left), or a back or close the
    // screen draws itself at its top left, whichever is drawn on top.
    struct BackButton {
        std::size_t index;  // in elements()
        bool inNavigationBar;
    };
    std::optional<BackButton> backButton() const;

private:
    struct Walk;

    ui::Size size_;
    std::vector<FlowElement> elements_;
};

}  // namespace host
