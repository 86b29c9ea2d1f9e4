#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

class DisplayLink;
class Layer;

// The one clock of all animations: while a layer animation or a display link
// runs, it ticks on a core::Timer of the main run loop, once a frame (60 Hz)
// and at the moment each animation ends, so that stop calls come on time.
// Layers and display links are held weakly: one that is released stops.
class AnimationDriver {
public:
    static constexpr double kFrameIntervalMs = 1000.0 / 60;

    static AnimationDriver& shared();

    // A layer has a new animation ending at endMs on the run loop's clock
    // (infinity for an endless one).
    void track(std::weak_ptr<Layer> layer, double endMs);
    // A display link wants frames.
    void track(std::weak_ptr<DisplayLink> link);
    // Whether something keeps the driver ticking.
    bool isRunning() const;
    // The layer and those below it animate as an ornament that may go on
    // for as long as its screen shows (hearts rising from a live tile):
    // a screen counts as at rest while only such animations run.
    void markDecorative(const std::shared_ptr<Layer>& layer);
    // Whether an animation runs that a screen at rest has not: any display
    // link that is not decorative, and any layer animation outside the
    // decorative layers in a tree that is shown, whose root layer is among
    // shownRoots. A tree that no window shows (a screen built but not in
    // front, rows kept aside) is seen by no one: a skeleton pulsing there
    // changes nothing on the screen.
    bool isAnimatingContent(const std::vector<const Layer*>& shownRoots) const;

private:
    AnimationDriver() = default;
    void restartFrames(double nowMs);
    double nextFrameMs() const;
    // Moves the frame count to the first frame after the moment.
    void skipToFrameAfter(double nowMs);
    void requestTick(double dueMs);
    void tick();
    void fireDisplayLinks(double nowMs);
    // Advances the layers' animations; returns when the next one ends.
    double advanceLayers(double nowMs);
    bool hasActiveDisplayLink() const;
    bool isDecorative(const Layer& layer) const;

    std::vector<std::weak_ptr<Layer>> layers_;
    std::vector<std::weak_ptr<DisplayLink>> links_;
    std::vector<std::weak_ptr<Layer>> decorative_;
    std::shared_ptr<core::Timer> timer_;
    double timerDueMs_ = 0;
    // Frames are counted from an origin, so that rounding never drifts.
    double frameOriginMs_ = 0;
    int64_t frameNumber_ = 0;
};

}  // namespace ui
