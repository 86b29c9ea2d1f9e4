/*
 * Picks out of one moment's touches those bound to a view or received by a recognizer, in the
 * order of the full set, with an empty set when none match.
 */
#include "ui/event/Event.h"

#include "ui/event/GestureRecognizer.h"

#include <algorithm>

namespace ui {

Event::Event(int64_t timestampMs, TouchSet allTouches)
    : timestampMs_(timestampMs), allTouches_(std::move(allTouches)) {}

TouchSet Event::touchesForView(const View* view) const {
    TouchSet touches;
    for (const auto& touch : allTouches_) {
        // Compares identity, so a touch bound to a subview of view is left out.
        if (touch->view().get() == view) touches.push_back(touch);
    }
    return touches;
}

TouchSet Event::touchesForGestureRecognizer(const GestureRecognizer* recognizer) const {
    TouchSet touches;
    for (const auto& touch : allTouches_) {
        const auto recognizers = touch->gestureRecognizers();
        const bool received = std::any_of(recognizers.begin(), recognizers.end(),
                                          [&](const auto& candidate) { return candidate.get() == recognizer; });
        if (received) touches.push_back(touch);
    }
    return touches;
}

}  // namespace ui
