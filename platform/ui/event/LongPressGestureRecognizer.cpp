/*
 * Turns a timer and the fingers' starting points into a press gesture. The timer starts when the
 * required number of fingers is down; an extra finger, too much movement or a lift fails the
 * gesture before it fires. Once the timer has begun the gesture, moves are reported as changes and
 * the first lift ends it. The timer and starting points last for one gesture and are dropped in
 * reset.
 */
#include "ui/event/LongPressGestureRecognizer.h"

#include "core/Timer.h"

#include <algorithm>
#include <cmath>

namespace ui {

using State = GestureRecognizerState;

void LongPressGestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)event;
    // Fingers added once the press has begun change nothing.
    if (isActive()) return;
    // The raw pointer serves only as a key to find the finger again in touchesMoved; it is not
    // dereferenced.
    for (const auto& touch : touches) starts_.emplace_back(touch.get(), touch->locationInView(nullptr));
    const auto required = static_cast<std::size_t>(numberOfTouchesRequired_);
    if (this->touches().size() > required) {
        setState(State::failed);
    } else if (this->touches().size() == required) {
        stopTimer();
        const auto delayMs = static_cast<int64_t>(std::llround(minimumPressDuration_ * 1000));
        timer_ = core::Timer::schedule(delayMs, false, weak_from_this(), [this](core::Timer&) { pressHeld(); });
    }
}

void LongPressGestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)event;
    if (isActive()) {
        setState(State::changed);
        return;
    }
    for (const auto& touch : touches) {
        const auto start = std::find_if(starts_.begin(), starts_.end(),
                                        [&](const auto& entry) { return entry.first == touch.get(); });
        if (start == starts_.end()) continue;
        const Point now = touch->locationInView(nullptr);
        // This measures the straight distance from the start, not the path travelled. With 10
        // points allowed, a move of (6, 8) is exactly 10 and still holds, while (6, 9) fails.
        if (std::hypot(now.x - start->second.x, now.y - start->second.y) > allowableMovement_) {
            setState(State::failed);
            return;
        }
    }
}

void LongPressGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    // One finger lifting is enough to end the press, even if others stay down.
    setState(isActive() ? State::ended : State::failed);
}

void LongPressGestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(isActive() ? State::cancelled : State::failed);
}

void LongPressGestureRecognizer::reset() {
    stopTimer();
    starts_.clear();
}

bool LongPressGestureRecognizer::isActive() const {
    return state() == State::began || state() == State::changed;
}

void LongPressGestureRecognizer::pressHeld() {
    timer_.reset();
    // The state and finger count are checked again, since both can have changed between scheduling
    // and firing.
    if (state() == State::possible && touches().size() == static_cast<std::size_t>(numberOfTouchesRequired_)) {
        setState(State::began);
    }
}

void LongPressGestureRecognizer::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

}  // namespace ui
