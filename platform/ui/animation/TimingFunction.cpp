#include "ui/animation/TimingFunction.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The spring is scaled so that its swing has shrunk to a thousandth of the
// distance when the duration ends; what is left is then dropped.
constexpr double kSettledFraction = 0.001;
// For a critically damped spring e^(-w)(1 + w) reaches that fraction at w = 9.23.
constexpr double kCriticalSettleOmega = 9.233;
// Below this ratio the spring would ring for so long that it never looks settled.
constexpr double kMinimumDampingRatio = 0.05;

double bezierCoordinate(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

}  // namespace

TimingFunction TimingFunction::linear() { return cubic(0, 0, 1, 1); }
TimingFunction TimingFunction::easeIn() { return cubic(0.42, 0, 1, 1); }
TimingFunction TimingFunction::easeOut() { return cubic(0, 0, 0.58, 1); }
TimingFunction TimingFunction::easeInOut() { return cubic(0.42, 0, 0.58, 1); }
TimingFunction TimingFunction::defaultCurve() { return cubic(0.25, 0.1, 0.25, 1); }

TimingFunction TimingFunction::cubic(double x1, double y1, double x2, double y2) {
    TimingFunction f;
    f.kind_ = Kind::bezier;
    // x must stay within [0, 1] for time to run one way only.
    f.x1_ = std::clamp(x1, 0.0, 1.0);
    f.y1_ = y1;
    f.x2_ = std::clamp(x2, 0.0, 1.0);
    f.y2_ = y2;
    return f;
}

TimingFunction TimingFunction::spring(double dampingRatio, double initialVelocity, double durationSeconds) {
    TimingFunction f;
    f.kind_ = Kind::spring;
    f.damping_ = std::max(dampingRatio, kMinimumDampingRatio);
    f.omega_ = f.damping_ < 1 ? -std::log(kSettledFraction) / f.damping_ : kCriticalSettleOmega;
    // Progress runs over one duration, so a velocity per second becomes one per duration.
    f.velocity_ = initialVelocity * std::max(durationSeconds, 0.0);
    return f;
}

double TimingFunction::valueAt(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kind_ == Kind::bezier ? bezierValueAt(t) : springValueAt(t);
}

double TimingFunction::bezierValueAt(double x) const {
    // Find the curve parameter whose x is the time: Newton steps first, then
    // bisection where the slope is too flat for them.
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezierCoordinate(t, x1_, x2_) - x;
        if (std::abs(error) < 1e-7) return bezierCoordinate(t, y1_, y2_);
        const double slope = bezierSlope(t, x1_, x2_);
        if (std::abs(slope) < 1e-6) break;
        t -= error / slope;
    }
    double low = 0, high = 1;
    t = x;
    for (int i = 0; i < 60 && high - low > 1e-9; ++i) {
        if (bezierCoordinate(t, x1_, x2_) < x) low = t;
        else high = t;
        t = (low + high) / 2;
    }
    return bezierCoordinate(t, y1_, y2_);
}

double TimingFunction::springValueAt(double t) const {
    // Displacement from the target, starting one whole distance short of it.
    const double start = -1;
    if (damping_ < 1) {
        const double damped = omega_ * std::sqrt(1 - damping_ * damping_);
        const double b = (velocity_ + damping_ * omega_ * start) / damped;
        return 1 + std::exp(-damping_ * omega_ * t) * (start * std::cos(damped * t) + b * std::sin(damped * t));
    }
    const double b = velocity_ + omega_ * start;
    return 1 + std::exp(-omega_ * t) * (start + b * t);
}

}  // namespace ui
