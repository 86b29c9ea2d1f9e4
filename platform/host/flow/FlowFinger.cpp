/*
 * Plays a journey's gestures as began, moved and ended touches on the surface, advancing the run
 * loop's clock between them. Each gesture first lifts a finger left down by an earlier one, then
 * takes a new identifier, so two fingers are never down together. Only holdAndDragKeepingDown
 * leaves a finger down, and held_ remembers its identifier and last point for release.
 */
#include "host/flow/FlowFinger.h"

#include "host/HostSurface.h"
#include "ui/event/EventDriver.h"

namespace host {

namespace {

// A finger that stays still this long before lifting leaves with no speed.
constexpr int64_t kFlowRestMs = 150;

}  // namespace

void FlowFinger::press(ui::Point point, int64_t durationMs) {
    release();
    const int finger = nextIdentifier_++;
    surface_.dispatchTouches({{finger, ui::TouchPhase::began, point}});
    ui::EventDriver::advance(durationMs);
    surface_.dispatchTouches({{finger, ui::TouchPhase::ended, point}});
}

void FlowFinger::tap(ui::Point point) { press(point, ui::EventDriver::kTapDurationMs); }

void FlowFinger::doubleTap(ui::Point point) {
    tap(point);
    ui::EventDriver::advance(ui::EventDriver::kDoubleTapPauseMs);
    tap(point);
}

void FlowFinger::longPress(ui::Point point) { press(point, kLongPressMs); }

void FlowFinger::drag(ui::Point from, ui::Point to, bool fling) {
    release();
    const int finger = nextIdentifier_++;
    surface_.dispatchTouches({{finger, ui::TouchPhase::began, from}});
    move(finger, from, to, fling);
}

void FlowFinger::holdAndDrag(ui::Point from, ui::Point to) {
    holdAndDragKeepingDown(from, to);
    release();
}

void FlowFinger::holdAndDragKeepingDown(ui::Point from, ui::Point to) {
    release();
    const int finger = nextIdentifier_++;
    surface_.dispatchTouches({{finger, ui::TouchPhase::began, from}});
    ui::EventDriver::advance(kLongPressMs);
    moveWithoutLifting(finger, from, to, false);
    // Recorded once the finger has arrived, so that release lifts it at to and not where it went
    // down.
    held_ = HeldFinger{finger, to};
}

void FlowFinger::release() {
    if (!held_) return;
    const HeldFinger finger = *held_;
    // Cleared before the dispatch, so that a release called while the touch is handled finds
    // nothing to lift a second time.
    held_.reset();
    surface_.dispatchTouches({{finger.identifier, ui::TouchPhase::ended, finger.point}});
}

void FlowFinger::move(int finger, ui::Point from, ui::Point to, bool fling) {
    moveWithoutLifting(finger, from, to, fling);
    surface_.dispatchTouches({{finger, ui::TouchPhase::ended, to}});
}

void FlowFinger::moveWithoutLifting(int finger, ui::Point from, ui::Point to, bool fling) {
    // Counts from 1 because began has already touched from: 12 moves come 25 ms apart, the third
    // at a quarter of the way and the last exactly at to.
    for (int step = 1; step <= kDragSteps; ++step) {
        ui::EventDriver::advance(kDragMs / kDragSteps);
        const double share = static_cast<double>(step) / kDragSteps;
        surface_.dispatchTouches({{finger, ui::TouchPhase::moved, ui::lerp(from, to, share)}});
    }
    if (!fling) {
        ui::EventDriver::advance(kFlowRestMs);
        surface_.dispatchTouches({{finger, ui::TouchPhase::moved, to}});
    }
}

}  // namespace host
