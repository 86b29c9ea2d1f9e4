#pragma once

namespace ui {

// How an animation's progress through time maps to its progress between
// values: a cubic Bézier easing with fixed end points (0, 0) and (1, 1), as
// the platform's named curves are, or a damped spring.
class TimingFunction {
public:
    static TimingFunction linear();
    static TimingFunction easeIn();
    static TimingFunction easeOut();
    static TimingFunction easeInOut();
    // The curve layer animations use when none is given.
    static TimingFunction defaultCurve();
    static TimingFunction cubic(double x1, double y1, double x2, double y2);
    // A spring that settles over the animation's duration. A damping ratio of 1
    // or more comes to rest without overshoot; smaller ratios swing past the
    // target first. The initial velocity is in whole distances per second, as
    // the platform counts it, so durationSeconds is needed to scale it.
    static TimingFunction spring(double dampingRatio, double initialVelocity, double durationSeconds);

    // The eased progress at time progress t in [0, 1]; 0 at 0 and 1 at 1.
    double valueAt(double t) const;

private:
    enum class Kind { bezier, spring };

    double bezierValueAt(double t) const;
    double springValueAt(double t) const;

    Kind kind_ = Kind::bezier;
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
    double damping_ = 1, omega_ = 1, velocity_ = 0;
};

}  // namespace ui
