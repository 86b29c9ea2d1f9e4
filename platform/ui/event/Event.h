#pragma once

#include "ui/event/Touch.h"

#include <cstdint>

namespace ui {

class GestureRecognizer;
class View;

// What happened on the screen at one moment: every finger that is down, each
// with its phase (the ones that did not change are stationary).
class Event {
public:
    Event(int64_t timestampMs, TouchSet allTouches);

    int64_t timestampMs() const { return timestampMs_; }
    const TouchSet& allTouches() const { return allTouches_; }
    // The touches bound to view itself.
    TouchSet touchesForView(const View* view) const;
    // The touches that recognizer receives.
    TouchSet touchesForGestureRecognizer(const GestureRecognizer* recognizer) const;

private:
    int64_t timestampMs_;
    TouchSet allTouches_;
};

}  // namespace ui
