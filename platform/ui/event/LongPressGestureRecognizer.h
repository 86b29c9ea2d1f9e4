#pragma once

#include "ui/event/GestureRecognizer.h"

#include <memory>
#include <utility>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

// Recognizes a press held in place: it begins once the required fingers have
// been down for minimumPressDuration without moving further than
// allowableMovement, then reports changes as they move (as far as they like)
// and ends when a finger lifts. A continuous gesture.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    // Seconds.
    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    // Points a finger may move before the press begins.
    double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }
    int numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { numberOfTouchesRequired_ = touches; }

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    void reset() override;

private:
    bool isActive() const;
    void pressHeld();
    void stopTimer();

    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    int numberOfTouchesRequired_ = 1;
    // Where each finger came down, in root coordinates.
    std::vector<std::pair<const Touch*, Point>> starts_;
    std::shared_ptr<core::Timer> timer_;
};

}  // namespace ui
