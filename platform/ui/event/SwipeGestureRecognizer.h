#pragma once

#include "ui/event/GestureRecognizer.h"

#include <memory>

namespace core {
class Timer;
}

namespace ui {

// Recognizes a quick stroke in one of the allowed directions: the fingers
// must travel minimumDistance along it, staying close to its line (no more
// sideways than half the distance along), within maximumDuration. A stroke
// that heads elsewhere, is too slow, or lifts too early fails. A discrete
// gesture, recognized while the fingers are still down.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    // Directions combine as bits.
    enum Direction : unsigned { right = 1u << 0, left = 1u << 1, up = 1u << 2, down = 1u << 3 };

    using GestureRecognizer::GestureRecognizer;

    unsigned direction() const { return direction_; }
    void setDirection(unsigned directions) { direction_ = directions; }
    int numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { numberOfTouchesRequired_ = touches; }
    // Points.
    double minimumDistance() const { return minimumDistance_; }
    void setMinimumDistance(double points) { minimumDistance_ = points; }
    // Seconds.
    double maximumDuration() const { return maximumDuration_; }
    void setMaximumDuration(double seconds) { maximumDuration_ = seconds; }

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    void reset() override;

private:
    // The stroke so far is far enough along an allowed direction.
    bool reachedAllowedDirection(Point moved) const;
    // The stroke so far heads within 45 degrees of an allowed direction.
    bool headsForAllowedDirection(Point moved) const;
    void stopTimer();

    unsigned direction_ = right;
    int numberOfTouchesRequired_ = 1;
    double minimumDistance_ = 50;
    double maximumDuration_ = 0.5;
    Point start_;
    std::shared_ptr<core::Timer> timer_;
};

}  // namespace ui
