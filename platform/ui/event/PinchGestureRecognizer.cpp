/*
 * Derives a scale from the distance between two fingers. rebase pairs the current distance with
 * the current scale, and each later move multiplies that base scale by the ratio of the distances.
 * It runs when a second finger lands and when the scale is set from outside, so the scale carries
 * on without a jump.
 */
#include "ui/event/PinchGestureRecognizer.h"

#include <cmath>

namespace ui {

using State = GestureRecognizerState;

void PinchGestureRecognizer::setScale(double scale) {
    scale_ = scale;
    // If the scale is set to 2 with the fingers 100 apart, spreading them to 150 gives 2 * 150 /
    // 100 = 3.
    rebase();
}

void PinchGestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)event;
    for (const auto& touch : touches) {
        if (this->touches().size() > 2) ignoreTouch(touch);
    }
    if (hasTwoFingers()) rebase();
}

void PinchGestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)touches;
    // A base distance of zero means no pair has been measured or both fingers were at one point;
    // the division below needs it positive.
    if (!hasTwoFingers() || baseDistance_ <= 0) return;
    const double distance = fingerDistance();
    // From a base of 100, a distance of 108 still waits and 109 begins the pinch, with a first
    // scale of 1.09.
    if (!isActive() && std::abs(distance - baseDistance_) <= kHysteresis) return;
    scale_ = baseScale_ * distance / baseDistance_;
    // The tracker takes points, so the scale travels as x and velocity() reads x back.
    velocity_.add(event.timestampMs(), {scale_, 0});
    setState(isActive() ? State::changed : State::began);
}

void PinchGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    if (isActive()) {
        setState(State::ended);
        return;
    }
    // One finger may lift and come down again before the pinch begins.
    for (const auto& touch : this->touches()) {
        if (touch->isDown()) return;
    }
    setState(State::failed);
}

void PinchGestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(isActive() ? State::cancelled : State::failed);
}

void PinchGestureRecognizer::reset() {
    // The next rebase takes its base from scale_, so a leftover value would carry into the next
    // pinch.
    scale_ = 1;
    baseScale_ = 1;
    baseDistance_ = 0;
    velocity_ = {};
}

bool PinchGestureRecognizer::isActive() const { return state() == State::began || state() == State::changed; }

bool PinchGestureRecognizer::hasTwoFingers() const { return fingersDown().size() == 2; }

// Needs exactly two fingers down, as it indexes both; its callers test hasTwoFingers first.
double PinchGestureRecognizer::fingerDistance() const {
    const TouchSet fingers = fingersDown();
    const Point a = fingers[0]->locationInView(nullptr);
    const Point b = fingers[1]->locationInView(nullptr);
    return std::hypot(a.x - b.x, a.y - b.y);
}

TouchSet PinchGestureRecognizer::fingersDown() const {
    TouchSet fingers;
    for (const auto& touch : touches()) {
        if (touch->isDown()) fingers.push_back(touch);
    }
    return fingers;
}

void PinchGestureRecognizer::rebase() {
    baseScale_ = scale_;
    baseDistance_ = hasTwoFingers() ? fingerDistance() : 0;
    velocity_.clear();
    velocity_.add(nowMs(), {scale_, 0});
}

}  // namespace ui
