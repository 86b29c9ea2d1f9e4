/*
 * Turns scripted taps, drags, pinches and key presses into calls on the touch dispatcher and the
 * current first responder. Each finger takes a fresh identifier from nextIdentifier_ and keeps it
 * from began to ended, which is what ties its dispatches together. Time passes between those
 * dispatches through advance, so timers due in a gesture can fire while the finger is down.
 */
#include "ui/event/EventDriver.h"

#include "core/Clock.h"
#include "core/RunLoop.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/Responder.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/view/View.h"

namespace ui {

namespace {

// The byte length of the UTF-8 character that starts with lead.
std::size_t characterLength(unsigned char lead) {
    // Tested from the highest range down: 0xE2 is below 0xF0 but not below 0xE0, so it gives 3. A
    // stray continuation byte such as 0x85 gives 1, so typeText moves on whatever the input.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool EventDriver::tap(const View& view) {
    const Point point = centerOf(view);
    // Worked out before the finger goes down, because handlers of the tap may move, hide or remove
    // view.
    const bool landed = lands(point, view);
    tapAt(point);
    return landed;
}

bool EventDriver::tapAt(Point point) {
    const bool landed = dispatcher_.rootView()->hitTest(point) != nullptr;
    const int finger = nextIdentifier_++;
    dispatcher_.dispatch({{finger, TouchPhase::began, point}});
    advance(kTapDurationMs);
    dispatcher_.dispatch({{finger, TouchPhase::ended, point}});
    return landed;
}

bool EventDriver::doubleTap(const View& view) {
    const bool landed = tap(view);
    advance(kDoubleTapPauseMs);
    // tap stands before landed so that the second tap is made even when the first one missed.
    return tap(view) && landed;
}

bool EventDriver::longPress(const View& view, int64_t durationMs) {
    const Point point = centerOf(view);
    const bool landed = lands(point, view);
    const int finger = nextIdentifier_++;
    dispatcher_.dispatch({{finger, TouchPhase::began, point}});
    advance(durationMs);
    dispatcher_.dispatch({{finger, TouchPhase::ended, point}});
    return landed;
}

void EventDriver::drag(Point from, Point to, int steps, int64_t durationMs) {
    const int finger = nextIdentifier_++;
    dispatcher_.dispatch({{finger, TouchPhase::began, from}});
    for (int step = 1; step <= steps; ++step) {
        // Whole milliseconds: 200 over 3 steps waits 66 each, 198 in all. With steps at 0 the loop
        // is skipped, so nothing is divided and the finger is lifted at to without a move.
        advance(durationMs / steps);
        dispatcher_.dispatch({{finger, TouchPhase::moved, lerp(from, to, static_cast<double>(step) / steps)}});
    }
    dispatcher_.dispatch({{finger, TouchPhase::ended, to}});
}

void EventDriver::pinch(Point center, double startDistance, double endDistance, int steps, int64_t durationMs) {
    const int first = nextIdentifier_++;
    const int second = nextIdentifier_++;
    const auto fingersAt = [&](double distance, TouchPhase phase) {
        // Both fingers go in one dispatch, so they change phase at the same moment.
        dispatcher_.dispatch({{first, phase, {center.x - distance / 2, center.y}},
                              {second, phase, {center.x + distance / 2, center.y}}});
    };
    fingersAt(startDistance, TouchPhase::began);
    double distance = startDistance;
    for (int step = 1; step <= steps; ++step) {
        advance(durationMs / steps);
        // From 100 to 200 in 10 steps, step 5 gives 150 and step 10 gives exactly 200, which is
        // where the fingers lift. Without steps they lift at startDistance.
        distance = startDistance + (endDistance - startDistance) * step / steps;
        fingersAt(distance, TouchPhase::moved);
    }
    fingersAt(distance, TouchPhase::ended);
}

bool EventDriver::typeText(const std::string& text) {
    // Looked up once, so the whole text goes to this responder even if another becomes first on
    // the way.
    const auto responder = dispatcher_.firstResponder()->current();
    if (!responder) return false;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = characterLength(static_cast<unsigned char>(text[offset]));
        responder->insertText(text.substr(offset, length));
        offset += length;
    }
    return true;
}

bool EventDriver::deleteBackward(int count) {
    const auto responder = dispatcher_.firstResponder()->current();
    if (!responder) return false;
    // A count of zero or less presses nothing and still answers true.
    for (int press = 0; press < count; ++press) responder->deleteBackward();
    return true;
}

void EventDriver::advance(int64_t ms) {
    auto& loop = core::RunLoop::main();
    if (auto* manual = dynamic_cast<core::ManualClock*>(&loop.clock())) {
        manual->advance(ms);
        return;
    }
    const int64_t until = loop.nowMs() + ms;
    loop.runUntil([&] { return loop.nowMs() >= until; }, ms);
}

Point EventDriver::centerOf(const View& view) const {
    const Rect bounds = view.bounds();
    return view.convertPointTo(bounds.center(), dispatcher_.rootView().get());
}

bool EventDriver::lands(Point point, const View& view) const {
    const auto hit = dispatcher_.rootView()->hitTest(point);
    return hit && hit->isDescendantOf(&view);
}

}  // namespace ui
