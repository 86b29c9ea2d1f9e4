#include "ui/controls/FontScale.h"

#include <algorithm>

namespace ui {

namespace {

// Steps of halving the range of scales while looking for the largest that fits.
constexpr int kSearchSteps = 12;

}  // namespace

AttributedString FontScale::applyTo(const AttributedString& text, double scale) {
    AttributedString scaled = text;
    if (scale == 1) return scaled;
    for (const auto& run : text.runs()) {
        if (!run.attributes.font) continue;
        TextAttributes attributes = run.attributes;
        attributes.font = attributes.font->withSize(attributes.font->pointSize() * scale);
        scaled.setAttributes(attributes, run.range);
    }
    return scaled;
}

double FontScale::largestFitting(double minimum, const std::function<bool(double scale)>& fits) {
    if (fits(1)) return 1;
    double fitting = std::clamp(minimum, kSmallest, 1.0);
    if (!fits(fitting)) return fitting;
    double tooLarge = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace ui
