/*
 * Turns pointer and touch events into touches for the surface, after the viewport has changed
 * their place from widget to content coordinates. The mouse's state is a flag and a location,
 * while touch-screen fingers live in a map from the toolkit's token to an identifier and the last
 * location. Moves and ends of fingers not known to be down are dropped, so the surface gets them
 * only after a began.
 */
#include "host/TouchInputMapper.h"

#include "host/HostSurface.h"
#include "host/Viewport.h"

#include <vector>

namespace host {

TouchInputMapper::TouchInputMapper(HostSurface& surface, const Viewport& viewport)
    : surface_(surface), viewport_(viewport) {}

void TouchInputMapper::pointerPressed(ui::Point widgetPoint) {
    // A press while the button is already down (a release the window never
    // saw) starts the finger afresh where it was.
    if (pointerDown_) send(kPointerIdentifier, ui::TouchPhase::cancelled, pointerLocation_);
    pointerLocation_ = viewport_.toContent(widgetPoint);
    pointerDown_ = true;
    send(kPointerIdentifier, ui::TouchPhase::began, pointerLocation_);
}

void TouchInputMapper::pointerMoved(ui::Point widgetPoint) {
    // The location is kept up to date even while hovering, because pointerLocation() serves the
    // wheel as well.
    pointerLocation_ = viewport_.toContent(widgetPoint);
    if (pointerDown_) send(kPointerIdentifier, ui::TouchPhase::moved, pointerLocation_);
}

void TouchInputMapper::pointerReleased(ui::Point widgetPoint) {
    pointerLocation_ = viewport_.toContent(widgetPoint);
    if (!pointerDown_) return;
    pointerDown_ = false;
    send(kPointerIdentifier, ui::TouchPhase::ended, pointerLocation_);
}

void TouchInputMapper::touchBegan(std::uintptr_t sequence, ui::Point widgetPoint) {
    // A second begin for a token already down is ignored, and the finger keeps its identifier.
    if (fingers_.contains(sequence)) return;
    // Identifiers count upwards and are not reset when fingers lift, so a token the toolkit uses
    // again gets a new one.
    const Finger finger{nextFinger_++, viewport_.toContent(widgetPoint)};
    fingers_[sequence] = finger;
    send(finger.identifier, ui::TouchPhase::began, finger.location);
}

void TouchInputMapper::touchMoved(std::uintptr_t sequence, ui::Point widgetPoint) {
    const auto found = fingers_.find(sequence);
    if (found == fingers_.end()) return;
    found->second.location = viewport_.toContent(widgetPoint);
    send(found->second.identifier, ui::TouchPhase::moved, found->second.location);
}

void TouchInputMapper::touchEnded(std::uintptr_t sequence, ui::Point widgetPoint) {
    const auto found = fingers_.find(sequence);
    if (found == fingers_.end()) return;
    const int identifier = found->second.identifier;
    // The finger is forgotten before the touch is sent, so a call that comes back here during
    // dispatch no longer finds it.
    fingers_.erase(found);
    send(identifier, ui::TouchPhase::ended, viewport_.toContent(widgetPoint));
}

void TouchInputMapper::touchCancelled(std::uintptr_t sequence) {
    const auto found = fingers_.find(sequence);
    if (found == fingers_.end()) return;
    const Finger finger = found->second;
    fingers_.erase(found);
    send(finger.identifier, ui::TouchPhase::cancelled, finger.location);
}

void TouchInputMapper::cancelAll() {
    // All cancellations are gathered and the state is cleared first; then they go out in a single
    // dispatch, so the surface sees the fingers leave together.
    std::vector<ui::TouchDispatcher::Input> inputs;
    if (pointerDown_) inputs.push_back({kPointerIdentifier, ui::TouchPhase::cancelled, pointerLocation_});
    for (const auto& [sequence, finger] : fingers_) {
        inputs.push_back({finger.identifier, ui::TouchPhase::cancelled, finger.location});
    }
    pointerDown_ = false;
    fingers_.clear();
    if (!inputs.empty()) surface_.dispatchTouches(inputs);
}

void TouchInputMapper::send(int identifier, ui::TouchPhase phase, ui::Point location) {
    surface_.dispatchTouches({{identifier, phase, location}});
}

}  // namespace host
