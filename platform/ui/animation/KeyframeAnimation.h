#pragma once

#include "ui/animation/PropertyAnimation.h"

#include <vector>

namespace ui {

// An animation of one property through a list of values, or, for points,
// along a path.
class KeyframeAnimation : public PropertyAnimation {
public:
    // linear blends between neighbouring values; discrete holds each value
    // from its key time to the next (one key time more than values).
    enum class CalculationMode { linear, discrete };
    // With automatic rotation a layer moving along a path turns with it.
    enum class RotationMode { none, automatic };

    explicit KeyframeAnimation(std::string keyPath) : PropertyAnimation(std::move(keyPath)) {}
    std::unique_ptr<Animation> clone() const override { return std::make_unique<KeyframeAnimation>(*this); }

    std::vector<AnimationValue> values;
    // Times from 0 to 1, rising: one per value (one more when discrete);
    // without a valid list the values are spread evenly.
    std::vector<double> keyTimes;
    // One per gap between values, easing that gap; otherwise none.
    std::vector<TimingFunction> timingFunctions;
    CalculationMode calculationMode = CalculationMode::linear;
    // When set, the property (a point) follows the path at an even speed and
    // the values are not used.
    std::optional<BezierPath> path;
    RotationMode rotationMode = RotationMode::none;

    AnimationValue valueAt(double progress, const AnimationValue& base) const override;
    void apply(Layer& presentation, double elapsed) const override;

private:
    std::vector<double> effectiveKeyTimes() const;
};

}  // namespace ui
