#pragma once

#include "ui/controls/ControlEvents.h"
#include "ui/controls/ControlState.h"
#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

// Where a control places its content across and along its bounds.
enum class ControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class ControlContentVerticalAlignment { center, top, bottom, fill };

// A view that people operate: it shows states (enabled, highlighted,
// selected) and tells its targets about events, turning the touches it
// receives into touch events. It tracks one finger at a time. A disabled
// control takes no touches at all: they pass to whatever lies beneath it,
// unless it says it takes touches while disabled (a button does), and then
// they end on it and do nothing.
class Control : public View, public Responder {
public:
    // An action receives the control that sent it.
    using Action = std::function<void(Control& sender)>;
    // Names an added action, for removing it again.
    using ActionId = uint64_t;

    // How far beyond its bounds a touch still counts as inside while the
    // control tracks it, so that a finger that slips a little still taps.
    static constexpr double kTrackingSlop = 70;

    Control();
    explicit Control(const Rect& frame);

    // States
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    ControlState state() const;

    ControlContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    void setContentHorizontalAlignment(ControlContentHorizontalAlignment alignment);
    ControlContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    void setContentVerticalAlignment(ControlContentVerticalAlignment alignment);

    // Target actions. Actions run in the order they were added; an action
    // may add or remove actions, which takes effect from the next event.
    ActionId addTarget(Action action, ControlEvents events);
    // Stops the action for every event.
    void removeTarget(ActionId id);
    // Stops the action for these events only.
    void removeTarget(ActionId id, ControlEvents events);
    // Every event that some action listens to.
    ControlEvents allControlEvents() const;
    // Sends the actions of each event in the set, event by event from the
    // lowest bit up.
    void sendActionsForControlEvents(ControlEvents events);

    // Process-wide hooks, for behaviours that every control gains once they
    // are installed (a spinner while disabled, a lock that diverts taps).
    // A set-enabled hook runs on every call, before the control's own change;
    // an action goes out only when every send gate lets it through.
    using WillSetEnabledHook = std::function<void(Control& control, bool enabled)>;
    using SendGate = std::function<bool(Control& control)>;
    static void addWillSetEnabledHook(WillSetEnabledHook hook);
    static void addSendGate(SendGate gate);

    // Touch tracking
    bool isTracking() const { return tracking_; }
    // Whether the touch being tracked is inside (with the slop).
    bool isTouchInside() const { return touchInside_; }

    std::shared_ptr<View> hitTest(Point point) override;
    virtual bool takesTouchesWhileDisabled() const { return false; }

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    // A control keeps its own single taps from the tap recognizers of the
    // views around it.
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

protected:
    // Runs one action for one event; a subclass may hold actions back.
    virtual void sendAction(const Action& action, ControlEvents event);
    // Called after enabled, selected or highlighted changed.
    virtual void stateDidChange() {}

    // Tracking hooks, in this control's coordinates. beginTracking and
    // continueTracking return whether to go on tracking the touch.
    virtual bool beginTracking(Point location);
    virtual bool continueTracking(Point location);
    virtual void endTracking(Point location);
    virtual void cancelTracking();

private:
    struct Target {
        ActionId id;
        Action action;
        ControlEvents events;
    };

    // The tracked touch, when it is among touches.
    std::shared_ptr<Touch> trackedTouchIn(const TouchSet& touches) const;
    bool isInsideWithSlop(Point location) const;
    void trackTouchBegan(Point location, int tapCount);
    void trackTouchMoved(Point location);
    void trackTouchEnded(Point location);
    void trackTouchCancelled();
    void stopTracking();

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
    ControlContentHorizontalAlignment horizontalAlignment_ = ControlContentHorizontalAlignment::center;
    ControlContentVerticalAlignment verticalAlignment_ = ControlContentVerticalAlignment::center;
    std::vector<Target> targets_;
    ActionId nextActionId_ = 1;
    // Held weakly: a touch holds its view, and this control must not keep itself.
    std::weak_ptr<Touch> trackedTouch_;
};

}  // namespace ui
