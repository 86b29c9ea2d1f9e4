#include "ui/controls/Control.h"

#include "ui/event/TapGestureRecognizer.h"

#include <algorithm>

namespace ui {

Control::Control() = default;

Control::Control(const Rect& frame) : View(frame) {}

namespace {

std::vector<Control::WillSetEnabledHook>& willSetEnabledHooks() {
    static std::vector<Control::WillSetEnabledHook> hooks;
    return hooks;
}

std::vector<Control::SendGate>& sendGates() {
    static std::vector<Control::SendGate> gates;
    return gates;
}

bool passesSendGates(Control& control) {
    const auto gates = sendGates();
    return std::all_of(gates.begin(), gates.end(), [&](const Control::SendGate& gate) { return gate(control); });
}

}  // namespace

void Control::addWillSetEnabledHook(WillSetEnabledHook hook) { willSetEnabledHooks().push_back(std::move(hook)); }

void Control::addSendGate(SendGate gate) { sendGates().push_back(std::move(gate)); }

void Control::setEnabled(bool enabled) {
    for (const auto& hook : std::vector(willSetEnabledHooks())) hook(*this, enabled);
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled && tracking_) trackTouchCancelled();
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

ControlState Control::state() const {
    ControlState state = ControlState::normal;
    if (highlighted_) state = state | ControlState::highlighted;
    if (!enabled_) state = state | ControlState::disabled;
    if (selected_) state = state | ControlState::selected;
    return state;
}

void Control::setContentHorizontalAlignment(ControlContentHorizontalAlignment alignment) {
    if (horizontalAlignment_ == alignment) return;
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void Control::setContentVerticalAlignment(ControlContentVerticalAlignment alignment) {
    if (verticalAlignment_ == alignment) return;
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

// Target actions

Control::ActionId Control::addTarget(Action action, ControlEvents events) {
    const ActionId id = nextActionId_++;
    targets_.push_back({id, std::move(action), events});
    return id;
}

void Control::removeTarget(ActionId id) { removeTarget(id, ControlEvents::allEvents); }

void Control::removeTarget(ActionId id, ControlEvents events) {
    for (Target& target : targets_) {
        if (target.id == id) target.events = target.events & ~events;
    }
    std::erase_if(targets_, [](const Target& target) { return target.events == ControlEvents::none; });
}

ControlEvents Control::allControlEvents() const {
    ControlEvents all = ControlEvents::none;
    for (const Target& target : targets_) all = all | target.events;
    return all;
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // The control may go away in an action (a screen closing); keep it alive
    // until the round is over when it is shared.
    const auto keepAlive = weak_from_this().lock();
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
        const auto event = static_cast<ControlEvents>(bit);
        if (!intersects(events, event)) continue;
        // A copy: actions may add or remove targets.
        const auto targets = targets_;
        for (const Target& target : targets) {
            if (intersects(target.events, event) && passesSendGates(*this)) sendAction(target.action, event);
        }
    }
}

void Control::sendAction(const Action& action, ControlEvents) { action(*this); }

// Touch tracking

std::shared_ptr<View> Control::hitTest(Point point) {
    if (!enabled_ && !takesTouchesWhileDisabled()) return nullptr;
    return View::hitTest(point);
}

void Control::touchesBegan(const TouchSet& touches, const Event&) {
    if (!trackedTouch_.expired() || touches.empty()) return;
    const auto& touch = touches.front();
    trackedTouch_ = touch;
    trackTouchBegan(touch->locationInView(this), touch->tapCount());
    if (!tracking_) trackedTouch_.reset();
}

void Control::touchesMoved(const TouchSet& touches, const Event&) {
    if (const auto touch = trackedTouchIn(touches)) trackTouchMoved(touch->locationInView(this));
}

void Control::touchesEnded(const TouchSet& touches, const Event&) {
    if (const auto touch = trackedTouchIn(touches)) {
        trackedTouch_.reset();
        trackTouchEnded(touch->locationInView(this));
    }
}

void Control::touchesCancelled(const TouchSet& touches, const Event&) {
    if (trackedTouchIn(touches)) {
        trackedTouch_.reset();
        trackTouchCancelled();
    }
}

bool Control::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    if (recognizer.view().get() == this) return true;
    const auto* tap = dynamic_cast<const TapGestureRecognizer*>(&recognizer);
    return !tap || tap->numberOfTapsRequired() != 1 || tap->numberOfTouchesRequired() != 1;
}

std::shared_ptr<Touch> Control::trackedTouchIn(const TouchSet& touches) const {
    const auto tracked = trackedTouch_.lock();
    if (!tracked) return nullptr;
    const auto it = std::find(touches.begin(), touches.end(), tracked);
    return it == touches.end() ? nullptr : *it;
}

bool Control::isInsideWithSlop(Point location) const {
    return bounds().insetBy(-kTrackingSlop, -kTrackingSlop).contains(location);
}

void Control::trackTouchBegan(Point location, int tapCount) {
    if (!enabled_) return;
    tracking_ = true;
    touchInside_ = true;
    setHighlighted(true);
    if (!beginTracking(location)) stopTracking();
    sendActionsForControlEvents(tapCount > 1 ? ControlEvents::touchDownRepeat : ControlEvents::touchDown);
}

void Control::trackTouchMoved(Point location) {
    if (!tracking_) return;
    const bool inside = isInsideWithSlop(location);
    const bool crossed = inside != touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    if (crossed) sendActionsForControlEvents(inside ? ControlEvents::touchDragEnter : ControlEvents::touchDragExit);
    sendActionsForControlEvents(inside ? ControlEvents::touchDragInside : ControlEvents::touchDragOutside);
    if (tracking_ && !continueTracking(location)) stopTracking();
}

void Control::trackTouchEnded(Point location) {
    if (!tracking_) return;
    touchInside_ = isInsideWithSlop(location);
    stopTracking();
    endTracking(location);
    sendActionsForControlEvents(touchInside_ ? ControlEvents::touchUpInside : ControlEvents::touchUpOutside);
}

void Control::trackTouchCancelled() {
    if (!tracking_) return;
    stopTracking();
    cancelTracking();
    sendActionsForControlEvents(ControlEvents::touchCancel);
}

void Control::stopTracking() {
    tracking_ = false;
    setHighlighted(false);
}

bool Control::beginTracking(Point) { return true; }

bool Control::continueTracking(Point) { return true; }

void Control::endTracking(Point) {}

void Control::cancelTracking() {}

}  // namespace ui
