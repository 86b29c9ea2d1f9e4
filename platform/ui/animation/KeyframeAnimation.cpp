/*
 * Blends a layer property through a list of values or moves it along a path, depending on whether
 * path is set. Both routes get their progress from progressAt and write nothing when it gives
 * none. Without a path, the base class's apply calls back into valueAt, which takes its spans from
 * effectiveKeyTimes.
 */
#include "ui/animation/KeyframeAnimation.h"

#include "ui/animation/PathMeasure.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

// For example, three values without usable times get 0, 0.5 and 1 when linear, and 0, 1/3, 2/3 and
// 1 when discrete.
std::vector<double> KeyframeAnimation::effectiveKeyTimes() const {
    // Discrete values each hold for a span, so they need one time more than
    // there are values; blended values sit at their times.
    const std::size_t count = calculationMode == CalculationMode::discrete ? values.size() + 1 : values.size();
    if (keyTimes.size() == count && std::is_sorted(keyTimes.begin(), keyTimes.end())) return keyTimes;
    std::vector<double> even(count, 0);
    // A count of one never enters the loop, so count - 1 is never zero here.
    for (std::size_t i = 1; i < count; ++i) even[i] = static_cast<double>(i) / static_cast<double>(count - 1);
    return even;
}

AnimationValue KeyframeAnimation::valueAt(double progress, const AnimationValue& base) const {
    if (values.empty()) return base;
    const auto times = effectiveKeyTimes();
    if (values.size() == 1 || progress <= times.front()) return values.front();
    // The span holding the progress: times[i] <= progress < times[i + 1].
    const auto next = std::upper_bound(times.begin(), times.end(), progress);
    // From the last key time on, upper_bound returns the end, and the cap keeps i on the last
    // value.
    const std::size_t i = std::min(static_cast<std::size_t>(next - times.begin()) - 1, values.size() - 1);
    if (calculationMode == CalculationMode::discrete) return values[i];
    if (i + 1 >= values.size()) return values.back();
    const double span = times[i + 1] - times[i];
    // With times 0, 0.5 and 1, a progress of 0.75 gives i = 1 and local = 0.25 / 0.5 = 0.5.
    double local = span > 0 ? (progress - times[i]) / span : 1;
    if (timingFunctions.size() == values.size() - 1) local = timingFunctions[i].valueAt(local);
    return AnimationValue::interpolate(values[i], values[i + 1], local);
}

void KeyframeAnimation::apply(Layer& presentation, double elapsed) const {
    if (!path) {
        PropertyAnimation::apply(presentation, elapsed);
        return;
    }
    const auto progress = progressAt(elapsed);
    if (!progress) return;
    const auto [point, heading] = PathMeasure(*path).pointAt(*progress);
    presentation.setValueForKeyPath(keyPath(), point);
    if (rotationMode == RotationMode::automatic) {
        // The turn is joined to the transform the presentation already has, so that one is kept.
        presentation.setTransform(presentation.transform().concatenating(AffineTransform::makeRotation(heading)));
    }
}

}  // namespace ui
