#pragma once

#include "ui/animation/TimingFunction.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace ui {

class Layer;

// What an animation shows outside its active time: before it starts
// (backwards), after it ends (forwards), both or neither.
enum class FillMode { removed, forwards, backwards, both };

// An animation of layer properties over time. A layer keeps its own copy of
// each animation added to it; the time it was added, plus beginTime, is when
// the animation starts. Times are in seconds.
class Animation {
public:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // A duration of zero means this.
    static constexpr double kDefaultDuration = 0.25;

    virtual ~Animation() = default;
    virtual std::unique_ptr<Animation> clone() const = 0;

    double duration = 0;
    // Seconds from being added to starting.
    double beginTime = 0;
    // How many times it plays; 0 plays once, kInfinity plays until removed.
    double repeatCount = 0;
    // Each play runs forwards and then backwards.
    bool autoreverses = false;
    FillMode fillMode = FillMode::removed;
    // Whether the layer drops the animation when it ends. One that stays
    // shows its end value only with a forwards fill.
    bool removedOnCompletion = true;
    TimingFunction timingFunction = TimingFunction::linear();
    // Called once when the animation ends (finished) or is removed or replaced
    // before it ends (not finished).
    std::function<void(bool finished)> didStop;

    double effectiveDuration() const { return duration > 0 ? duration : kDefaultDuration; }
    // From start to end, repeats included; kInfinity for endless repeats.
    double activeDuration() const;
    // The eased progress (0 to 1, or past it for a spring) at the given
    // seconds after the start, or nothing when the animation has no effect then.
    std::optional<double> progressAt(double elapsed) const;
    // Sets the animated properties of a presentation layer to their values
    // at the given seconds after the start.
    virtual void apply(Layer& presentation, double elapsed) const = 0;

protected:
    Animation() = default;
    Animation(const Animation&) = default;
    Animation& operator=(const Animation&) = default;

private:
    // Progress through one play, from the time into the current period.
    double progressInPeriod(double local) const;
};

}  // namespace ui
