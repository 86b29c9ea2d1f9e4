/*
 * Measures a content view through its constraints and rounds the result up to whole pixels, or
 * answers none when constraints place none of its direct subviews.
 */
#include "ui/table/ContentFitting.h"

#include "ui/layout/View+Constraints.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// One constrained subview is enough. Without subviews any_of answers false, so an empty content
// view also leaves the measure to the caller.
bool placesSubviewsByConstraints(const View& contentView) {
    const auto& subviews = contentView.subviews();
    return std::any_of(subviews.begin(), subviews.end(),
                       [](const auto& subview) { return !translatesAutoresizingMaskIntoConstraints(*subview); });
}

double ceilToPixel(double length) {
    const double scale = Renderer::kScreenScale;
    // A solver's 40.0000000001 is 40, not 40⅓.
    return std::ceil(std::max(0.0, length) * scale - 1e-6) / scale;
}

}  // namespace

std::optional<Size> constrainedContentSize(View& contentView, Size target, double horizontalPriority,
                                           double verticalPriority) {
    if (!placesSubviewsByConstraints(contentView)) return std::nullopt;
    // Negative target lengths count as zero before the constraints are solved.
    const Size held{std::max(0.0, target.width), std::max(0.0, target.height)};
    const Size fitted = systemLayoutSizeFittingSize(contentView, held, horizontalPriority, verticalPriority);
    return Size{ceilToPixel(fitted.width), ceilToPixel(fitted.height)};
}

}  // namespace ui
