#pragma once

#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <string>

namespace ui {

class TouchDispatcher;
class View;

// Acts as a person would, through the same path as real input: fingers go to
// the dispatcher (hit testing, gesture recognizers, the responder chain) and
// keys to the first responder. Between steps it lets time pass on the run
// loop's clock: a manual clock is advanced (firing timers on the way), a real
// one is waited for. Points are in the root view's coordinates.
class EventDriver {
public:
    // How long a finger rests on the screen in a tap, and the pause between
    // the taps of a double tap.
    static constexpr int64_t kTapDurationMs = 50;
    static constexpr int64_t kDoubleTapPauseMs = 100;

    explicit EventDriver(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // Taps the middle of view; answers whether the finger landed on view or
    // one of its subviews (not when something covers it, or it is hidden).
    bool tap(const View& view);
    // Answers whether the finger landed on any view.
    bool tapAt(Point point);
    bool doubleTap(const View& view);
    // Holds a finger on the middle of view for durationMs.
    bool longPress(const View& view, int64_t durationMs);
    // Puts a finger down at from, moves it to to in steps equal moves over
    // durationMs, and lifts it there at once (so it leaves with its speed).
    void drag(Point from, Point to, int steps = 10, int64_t durationMs = 200);
    // Two fingers on a horizontal line through center, startDistance apart,
    // moved to endDistance apart in steps over durationMs, then lifted.
    void pinch(Point center, double startDistance, double endDistance, int steps = 10, int64_t durationMs = 200);
    // Types text into the first responder, one character at a time; answers
    // false, typing nothing, when there is no first responder.
    bool typeText(const std::string& text);
    // Presses the delete key count times.
    bool deleteBackward(int count = 1);

    // Lets ms pass on the run loop's clock.
    static void advance(int64_t ms);

private:
    Point centerOf(const View& view) const;
    bool lands(Point point, const View& view) const;

    TouchDispatcher& dispatcher_;
    int nextIdentifier_ = 1;
};

}  // namespace ui
