#pragma once

#include "ui/event/Event.h"
#include "ui/event/GestureArena.h"
#include "ui/event/Touch.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

class FirstResponder;
class GestureRecognizer;
class Responder;
class View;

// Turns fingers on the screen into touches for one tree of views. A finger
// coming down is bound to the view that the root's hit test finds under it
// (none when the point is outside the root). The gesture recognizers of that
// view and its ancestors see each touch first; the view sees it after them,
// through the responder chain, unless a recognizer delays or cancels it.
class TouchDispatcher : private GestureArena::Listener {
public:
    // What happened to one finger, located in the root's coordinates.
    struct Input {
        int identifier;
        TouchPhase phase;
        Point location;
    };

    explicit TouchDispatcher(std::shared_ptr<View> root);
    ~TouchDispatcher() override;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    const std::shared_ptr<View>& rootView() const { return root_; }
    std::shared_ptr<FirstResponder> firstResponder() const;

    // One event at the run loop's current time: fingers that came down, moved,
    // lifted or were cancelled. A finger is known by its identifier while it
    // is down; changes to fingers that are not down are ignored.
    void dispatch(const std::vector<Input>& inputs);
    // Cancels every finger that is down (the system took over the screen).
    void cancelAllTouches();
    // The fingers down now.
    TouchSet activeTouches() const;
    // Whether recognizers of the last gesture are still deciding, e.g. a tap
    // that waits to see whether a second tap follows.
    bool isGestureDeciding() const;

    // Told, after its views have seen it, of every finger that lifted within
    // kTapSlop of where it came down: the root and the view it was bound to.
    // One observer for the whole process (the keyboard's tap-outside rule).
    using TapObserver = std::function<void(const std::shared_ptr<View>& root, const std::shared_ptr<View>& view)>;
    static void setTapObserver(TapObserver observer);
    // Counts the dispatches of every dispatcher: the one under way, or else
    // the last. What happened during a tap's last dispatch shares its number.
    static uint64_t dispatchSerial();
    static constexpr double kTapSlop = 10;

private:
    // A touch and what its views still have to see of it.
    struct Delivery {
        std::shared_ptr<Touch> touch;
        std::deque<TouchPhase> pending;
        Point downLocation;
        bool beganDelivered = false;
        // The views have seen its end, or a recognizer took it from them.
        bool finished = false;
    };
    struct LastTap {
        std::weak_ptr<View> view;
        Point location;
        int64_t endMs = 0;
        int count = 0;
    };

    void cancelTouchesInViews(const TouchSet& touches) override;
    void gestureRecognizersDidChange() override;

    std::shared_ptr<Touch> beginTouch(const Input& input, int64_t nowMs);
    Delivery* findDown(int identifier);
    int tapCountFor(const std::shared_ptr<View>& view, Point location, int64_t nowMs) const;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizersFor(const std::shared_ptr<View>& view) const;
    static void enqueue(Delivery& delivery, TouchPhase phase);
    // Lets the views see what no recognizer holds back any more, and starts
    // over once the fingers are up and every recognizer has decided.
    void settle();
    void flush();
    void deliver(const std::vector<std::pair<std::shared_ptr<Touch>, TouchPhase>>& deliveries);
    Event currentEvent(const TouchSet& alsoIncluded = {}) const;

    std::shared_ptr<View> root_;
    std::shared_ptr<GestureArena> arena_;
    std::vector<Delivery> deliveries_;
    LastTap lastTap_;
    bool dispatching_ = false;
};

}  // namespace ui
