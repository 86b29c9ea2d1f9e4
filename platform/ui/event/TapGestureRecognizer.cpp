/*
 * Counts taps through a cycle of landing, lifting and waiting. touchesBegan notes where the
 * fingers land, touchesMoved checks them against those places, and touchesEnded hands over to
 * finishTap() once no finger is left down. finishTap() then recognizes, fails, or starts the timer
 * that the next touchesBegan must stop. starts_ and fingersInTap_ belong to one tap, while
 * tapsCompleted_ and firstTapLocation_ last until the series is over.
 */
#include "ui/event/TapGestureRecognizer.h"

#include "core/Timer.h"

#include <algorithm>
#include <cmath>

namespace ui {

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)event;
    // The next tap has begun in time; a timer left running would fail it halfway.
    stopWaiting();
    // A tap more than required, while this recognizer waits for another to fail.
    if (tapsCompleted_ >= numberOfTapsRequired_) {
        setState(GestureRecognizerState::failed);
        return;
    }
    // Read before the loop below fills starts_, so that the distance check runs only for the
    // fingers that open a tap.
    const bool tapStarts = starts_.empty();
    for (const auto& touch : touches) starts_.emplace_back(touch.get(), touch->locationInView(nullptr));
    if (tapStarts && tapsCompleted_ > 0 && distance(centroid(), firstTapLocation_) > Touch::kMultipleTapDistance) {
        setState(GestureRecognizerState::failed);
        return;
    }
    // Fingers may land and lift one by one, so the peak is kept rather than the number at the end.
    fingersInTap_ = std::max(fingersInTap_, this->touches().size());
    if (fingersInTap_ > static_cast<std::size_t>(numberOfTouchesRequired_)) setState(GestureRecognizerState::failed);
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)event;
    for (const auto& touch : touches) {
        const auto start = std::find_if(starts_.begin(), starts_.end(),
                                        [&](const auto& entry) { return entry.first == touch.get(); });
        if (start == starts_.end()) continue;
        // Measured from the landing point, not from the last event, so a slow drift adds up.
        if (distance(touch->locationInView(nullptr), start->second) > kAllowableMovement) {
            setState(GestureRecognizerState::failed);
            return;
        }
    }
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    const auto& all = this->touches();
    const bool allUp = std::all_of(all.begin(), all.end(), [](const auto& touch) {
        return touch->phase() == TouchPhase::ended;
    });
    if (allUp) finishTap();
}

void TapGestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
    setState(GestureRecognizerState::failed);
}

void TapGestureRecognizer::reset() {
    stopWaiting();
    tapsCompleted_ = 0;
    fingersInTap_ = 0;
    starts_.clear();
}

void TapGestureRecognizer::finishTap() {
    // Too many fingers already failed in touchesBegan; this catches too few, such as a peak of 1
    // where 2 are required.
    if (fingersInTap_ != static_cast<std::size_t>(numberOfTouchesRequired_)) {
        setState(GestureRecognizerState::failed);
        return;
    }
    // Later taps are compared with the first one, so a series cannot wander off step by step.
    if (tapsCompleted_ == 0) firstTapLocation_ = centroid();
    ++tapsCompleted_;
    fingersInTap_ = 0;
    starts_.clear();
    if (tapsCompleted_ == numberOfTapsRequired_) {
        setState(GestureRecognizerState::recognized);
        return;
    }
    // With two taps required, the first one ends here with tapsCompleted_ at 1, and the second
    // must begin before the timer fires.
    nextTapTimer_ = core::Timer::schedule(Touch::kMultipleTapIntervalMs, false, weak_from_this(),
                                          [this](core::Timer&) { setState(GestureRecognizerState::failed); });
}

void TapGestureRecognizer::stopWaiting() {
    if (nextTapTimer_) nextTapTimer_->invalidate();
    nextTapTimer_.reset();
}

}  // namespace ui
