#pragma once

#include "ui/event/GestureRecognizer.h"

#include <memory>
#include <utility>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

// Recognizes taps: the required number of fingers coming down and lifting
// without moving, the required number of times in a row. Each next tap must
// begin soon after the last one ended and near it; otherwise the recognizer
// fails. A discrete gesture: its targets are called once, on recognition.
class TapGestureRecognizer : public GestureRecognizer {
public:
    // How far a finger may move during a tap.
    static constexpr double kAllowableMovement = 10;

    using GestureRecognizer::GestureRecognizer;

    int numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(int taps) { numberOfTapsRequired_ = taps; }
    int numberOfTouchesRequired() const { return numberOfTouchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { numberOfTouchesRequired_ = touches; }

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    void reset() override;

private:
    void finishTap();
    void stopWaiting();

    int numberOfTapsRequired_ = 1;
    int numberOfTouchesRequired_ = 1;
    int tapsCompleted_ = 0;
    // The most fingers down at once in the tap going on.
    std::size_t fingersInTap_ = 0;
    // Where each finger of the tap going on came down, in root coordinates.
    std::vector<std::pair<const Touch*, Point>> starts_;
    Point firstTapLocation_;
    std::shared_ptr<core::Timer> nextTapTimer_;
};

}  // namespace ui
