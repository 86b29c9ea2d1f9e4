#pragma once

#include "ui/graphics/Geometry.h"

#include <optional>

namespace host {

class HostSurface;

// A finger on the host surface, in screen points: the same fingers the GTK
// host feeds from a mouse or a touch screen, so that hit testing, gesture
// recognisers and controls see a journey's taps as a person's. Time between
// its moves passes on the run loop's clock (ui::EventDriver::advance).
class FlowFinger {
public:
    // Longer than any long-press recogniser waits for.
    static constexpr int64_t kLongPressMs = 1000;
    // How long a drag takes, and in how many moves.
    static constexpr int64_t kDragMs = 300;
    static constexpr int kDragSteps = 12;

    explicit FlowFinger(HostSurface& surface) : surface_(surface) {}

    void tap(ui::Point point);
    void doubleTap(ui::Point point);
    void longPress(ui::Point point);
    // Moves a finger from one point to another. A fling lifts it at once,
    // leaving with its speed (a swipe); otherwise it rests first, so that
    // what it dragged stays where the finger left it (a scroll).
    void drag(ui::Point from, ui::Point to, bool fling);
    // Holds a finger still at from until a long press has begun, then moves
    // it to to and lifts it there after a rest: how rows are picked up and
    // moved.
    void holdAndDrag(ui::Point from, ui::Point to);
    // The same, but the finger stays down at to, as in the middle of a drag,
    // until the next touch of this finger lifts it first (or release does).
    void holdAndDragKeepingDown(ui::Point from, ui::Point to);
    void release();

private:
    void press(ui::Point point, int64_t durationMs);
    // Moves a finger that is down from from to to, and lifts it.
    void move(int finger, ui::Point from, ui::Point to, bool fling);
    void moveWithoutLifting(int finger, ui::Point from, ui::Point to, bool fling);

    struct HeldFinger {
        int identifier;
        ui::Point point;
    };
    std::optional<HeldFinger> held_;

    HostSurface& surface_;
    // Above the identifiers the GTK host gives its mouse and touch fingers.
    int nextIdentifier_ = 1000;
};

}  // namespace host
