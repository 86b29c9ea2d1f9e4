/*
 * Follows the middle of the fingers and reports how far and how fast it has moved. The translation
 * is a base plus the distance from an origin, kept in root coordinates and converted only when a
 * caller asks for a view's. Whenever the set of fingers changes without ending the gesture, rebase
 * folds the distance so far into the base and restarts from the new middle. Moves feed both the
 * translation and the velocity tracker.
 */
#include "ui/event/PanGestureRecognizer.h"

#include <cmath>

namespace ui {

using State = GestureRecognizerState;

Point PanGestureRecognizer::translationInView(const View* view) const { return vectorInView(translation(), view); }

void PanGestureRecognizer::setTranslation(Point translation, const View* view) {
    baseTranslation_ = vectorFromView(translation, view);
    // With the origin at the current point the distance moved is zero, so translation() answers
    // exactly the given value until the next move.
    origin_ = current_;
}

Point PanGestureRecognizer::velocityInView(const View* view) const {
    return vectorInView(velocity_.velocity(), view);
}

void PanGestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)event;
    for (const auto& touch : touches) {
        if (this->touches().size() > maximumNumberOfTouches_) ignoreTouch(touch);
    }
    if (tracking_) {
        rebase();
        return;
    }
    tracking_ = true;
    origin_ = current_ = fingersCentroid();
    velocity_.add(nowMs(), current_);
}

void PanGestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)touches;
    current_ = fingersCentroid();
    velocity_.add(event.timestampMs(), current_);
    if (isActive()) {
        setState(State::changed);
        return;
    }
    const Point moved = translation();
    // The comparison is strict: a move of (6, 8), exactly 10, does not begin the pan. The distance
    // used up here stays in the translation, so the first report is already beyond 10 points.
    if (fingersDown() >= minimumNumberOfTouches_ && std::hypot(moved.x, moved.y) > kHysteresis) {
        setState(State::began);
    }
}

void PanGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    // Where the lifting fingers left the screen still counts.
    current_ = centroid();
    velocity_.add(event.timestampMs(), current_);
    if (isActive()) {
        // Ending comes before rebase, which clears the velocity samples that the ended gesture
        // still reports.
        if (fingersDown() < minimumNumberOfTouches_) {
            setState(State::ended);
            return;
        }
    } else if (fingersDown() == 0) {
        setState(State::failed);
        return;
    }
    rebase();
}

void PanGestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(isActive() ? State::cancelled : State::failed);
}

void PanGestureRecognizer::reset() {
    origin_ = {};
    baseTranslation_ = {};
    current_ = {};
    tracking_ = false;
    velocity_ = {};
}

bool PanGestureRecognizer::isActive() const { return state() == State::began || state() == State::changed; }

// A lifted touch stays in touches() during touchesEnded, so it is filtered out here. With fingers
// at x 0 and 100 and the second one lifted, the middle is 0, not 50.
Point PanGestureRecognizer::fingersCentroid() const {
    Point sum;
    std::size_t count = 0;
    for (const auto& touch : touches()) {
        if (!touch->isDown()) continue;
        const Point location = touch->locationInView(nullptr);
        sum.x += location.x;
        sum.y += location.y;
        ++count;
    }
    if (count == 0) return centroid();
    return {sum.x / static_cast<double>(count), sum.y / static_cast<double>(count)};
}

std::size_t PanGestureRecognizer::fingersDown() const {
    std::size_t count = 0;
    for (const auto& touch : touches()) count += touch->isDown() ? 1 : 0;
    return count;
}

void PanGestureRecognizer::rebase() {
    // The translation must be read before origin_ and current_ change. If one finger went from x 0
    // to 30 and a second lands at 130, the middle jumps to 80, but the base becomes 30 and the
    // translation stays 30.
    baseTranslation_ = translation();
    origin_ = current_ = fingersCentroid();
    // Samples of the old middle would make the jump look like speed.
    velocity_.clear();
    velocity_.add(nowMs(), current_);
}

Point PanGestureRecognizer::translation() const {
    return {baseTranslation_.x + current_.x - origin_.x, baseTranslation_.y + current_.y - origin_.y};
}

// Converting both ends of the vector and subtracting cancels the view's offset, which applies to
// points but not to distances.
Point PanGestureRecognizer::vectorInView(Point vector, const View* view) const {
    const Point from = rootPointInView(origin_, view);
    const Point to = rootPointInView({origin_.x + vector.x, origin_.y + vector.y}, view);
    return {to.x - from.x, to.y - from.y};
}

Point PanGestureRecognizer::vectorFromView(Point vector, const View* view) const {
    const Point from = viewPointInRoot({}, view);
    const Point to = viewPointInRoot(vector, view);
    return {to.x - from.x, to.y - from.y};
}

}  // namespace ui
