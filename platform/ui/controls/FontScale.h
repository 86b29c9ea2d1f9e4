#pragma once

#include "ui/text/AttributedString.h"

#include <functional>

namespace ui {

// Shrinking a text's fonts so that it fits, as a label or a text field does
// when asked to adjust its font size to its width.
class FontScale {
public:
    // Below this the text is too small to read; shrinking stops there.
    static constexpr double kSmallest = 0.05;

    // The text with every run's font at scale times its size.
    static AttributedString applyTo(const AttributedString& text, double scale);
    // The largest scale between minimum (raised to kSmallest) and 1 at which
    // fits holds: 1 when the text fits as it is, minimum when nothing fits.
    static double largestFitting(double minimum, const std::function<bool(double scale)>& fits);
};

}  // namespace ui
