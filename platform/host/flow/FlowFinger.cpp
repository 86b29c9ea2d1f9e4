#include "host/flow/FlowFinger.h"

#include "host/HostSurface.h"
#include "ui/event/EventDriver.h"

namespace host {

namespace {

// A finger that stays still this long before lifting leaves with no speed.
constexpr int64_t kFlowRestMs = 150;

}  // namespace

void FlowFinger::press(ui::Point point, int64_t durationMs) {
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
    const int finger = nextIdentifier_++;
    surface_.dispatchTouches({{finger, ui::TouchPhase::began, from}});
    move(finger, from, to, fling);
}

void FlowFinger::holdAndDrag(ui::Point from, ui::Point to) {
    const int finger = nextIdentifier_++;
    surface_.dispatchTouches({{finger, ui::TouchPhase::began, from}});
    ui::EventDriver::advance(kLongPressMs);
    move(finger, from, to, false);
}

void FlowFinger::move(int finger, ui::Point from, ui::Point to, bool fling) {
    for (int step = 1; step <= kDragSteps; ++step) {
        ui::EventDriver::advance(kDragMs / kDragSteps);
        const double share = static_cast<double>(step) / kDragSteps;
        surface_.dispatchTouches({{finger, ui::TouchPhase::moved, ui::lerp(from, to, share)}});
    }
    if (!fling) {
        ui::EventDriver::advance(kFlowRestMs);
        surface_.dispatchTouches({{finger, ui::TouchPhase::moved, to}});
    }
    surface_.dispatchTouches({{finger, ui::TouchPhase::ended, to}});
}

}  // namespace host
