#pragma once

#include "ui/event/GestureRecognizer.h"
#include "ui/event/VelocityTracker.h"

namespace ui {

// Recognizes two fingers moving apart or together: it begins once their
// distance has changed by more than kHysteresis points, reports the scale
// (the distance now over the distance at the start) on every move, and ends
// when a finger lifts. Fingers beyond two are ignored. A continuous gesture.
class PinchGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kHysteresis = 8;

    using GestureRecognizer::GestureRecognizer;

    // 1 at the start; setting it makes the pinch go on from that scale.
    double scale() const { return scale_; }
    void setScale(double scale);
    // Scale per second, from the latest moves.
    double velocity() const { return velocity_.velocity().x; }

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    void reset() override;

private:
    bool isActive() const;
    TouchSet fingersDown() const;
    bool hasTwoFingers() const;
    double fingerDistance() const;
    // The fingers' distance now is the base distance for the scale now.
    void rebase();

    double scale_ = 1;
    double baseScale_ = 1;
    double baseDistance_ = 0;
    VelocityTracker velocity_;
};

}  // namespace ui
