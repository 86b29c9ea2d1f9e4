/*
 * Follows the centroid of the fingers from start_ and settles the stroke as soon as its course is
 * clear. touchesBegan sets start_ and starts a single timer; touchesMoved then fails the stroke,
 * recognizes it or leaves it open for the next move. The timer, a lift and a cancellation all fail
 * it. reset() drops the timer and start_ so that the next stroke begins afresh.
 */
#include "ui/event/SwipeGestureRecognizer.h"

#include "core/Timer.h"

#include <cmath>
#include <utility>

namespace ui {

using State = GestureRecognizerState;

namespace {

// Movement below this says nothing about where a stroke heads.
constexpr double kHysteresis = 10;

// How far moved goes along direction, and how far sideways of it.
std::pair<double, double> alongAndAcross(Point moved, unsigned direction) {
    // y grows downwards, so up negates it. A move of {-60, 20} gives 60 along and 20 across for
    // left, but -60 along for right: a negative value means moving away.
    switch (direction) {
    case SwipeGestureRecognizer::right: return {moved.x, std::abs(moved.y)};
    case SwipeGestureRecognizer::left: return {-moved.x, std::abs(moved.y)};
    case SwipeGestureRecognizer::up: return {-moved.y, std::abs(moved.x)};
    default: return {moved.y, std::abs(moved.x)};
    }
}

constexpr unsigned kDirections[] = {SwipeGestureRecognizer::right, SwipeGestureRecognizer::left,
                                    SwipeGestureRecognizer::up, SwipeGestureRecognizer::down};

}  // namespace

void SwipeGestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    // Too many fingers fail at once; too few are let through, since the others may still come
    // down.
    if (this->touches().size() > static_cast<std::size_t>(numberOfTouchesRequired_)) {
        setState(State::failed);
        return;
    }
    // Taken again for a later finger, because its arrival shifts the centroid and that jump must
    // not count as travel.
    start_ = centroid();
    // The time runs from the first finger; later ones do not extend it.
    if (timer_) return;
    const auto durationMs = static_cast<int64_t>(std::llround(maximumDuration_ * 1000));
    timer_ = core::Timer::schedule(durationMs, false, weak_from_this(),
                                   [this](core::Timer&) { setState(State::failed); });
}

void SwipeGestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    const Point now = centroid();
    const Point moved{now.x - start_.x, now.y - start_.y};
    // A move of {6, 8} is exactly 10 long and still decides nothing.
    if (std::hypot(moved.x, moved.y) <= kHysteresis) return;
    // The heading is checked whatever the number of fingers, while recognition needs the exact
    // number.
    if (!headsForAllowedDirection(moved)) {
        setState(State::failed);
    } else if (this->touches().size() == static_cast<std::size_t>(numberOfTouchesRequired_) &&
               reachedAllowedDirection(moved)) {
        setState(State::recognized);
    }
}

void SwipeGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(State::failed);
}

void SwipeGestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(State::failed);
}

void SwipeGestureRecognizer::reset() {
    stopTimer();
    start_ = {};
}

bool SwipeGestureRecognizer::reachedAllowedDirection(Point moved) const {
    for (const unsigned direction : kDirections) {
        if (!(direction_ & direction)) continue;
        const auto [along, across] = alongAndAcross(moved, direction);
        // With a minimum of 50, {60, 30} is enough for right. {60, 31} is not, yet it still passes
        // headsForAllowedDirection, so the stroke stays open and can straighten out.
        if (along >= minimumDistance_ && across <= along / 2) return true;
    }
    return false;
}

bool SwipeGestureRecognizer::headsForAllowedDirection(Point moved) const {
    for (const unsigned direction : kDirections) {
        if (!(direction_ & direction)) continue;
        const auto [along, across] = alongAndAcross(moved, direction);
        // An exact diagonal such as {20, 20} suits both right and down. With no direction bit set
        // nothing matches, and the first move past kHysteresis fails.
        if (along > 0 && across <= along) return true;
    }
    return false;
}

void SwipeGestureRecognizer::stopTimer() {
    if (timer_) timer_->invalidate();
    // touchesBegan starts a timer only while this is null.
    timer_.reset();
}

}  // namespace ui
