#pragma once

#include "ui/event/Event.h"
#include "ui/event/Touch.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

class GestureArena;
class GestureRecognizerDelegate;
class View;

// Discrete recognizers (tap, swipe) go from possible straight to recognized
// or failed; continuous ones (long press, pan, pinch) go possible, began,
// changed as often as the gesture changes, and then ended or cancelled, or
// fail before they begin.
enum class GestureRecognizerState { possible, began, changed, ended, cancelled, failed, recognized = ended };

// Turns the touches on a view (and its subviews) into a gesture. Recognizers
// see a touch before the view it is bound to does; when one recognizes, the
// others that are still deciding fail, unless a delegate lets both go on
// together. A recognizer belongs to at most one view (ViewGestureRecognizers).
//
// Subclasses follow the touches in the touches methods and call setState;
// the base settles how recognizers of the same touches get along, calls the
// targets on each state of a gesture and resets every recognizer to possible
// once the touches are gone and all have finished. A subclass still possible
// when its touches are gone must fail, or decide on a timer (a tap waiting
// for the next tap), or the gesture never finishes.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    GestureRecognizer() = default;
    explicit GestureRecognizer(Action action);
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureRecognizerState state() const { return state_; }

    // Targets, called on recognition (discrete) or on every began, changed,
    // ended and cancelled (continuous). addTarget answers a key for removeTarget.
    int addTarget(Action action);
    void removeTarget(int key);

    // A disabled recognizer receives no touches; disabling one in the middle
    // of a gesture cancels it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

    // The view it is attached to.
    std::shared_ptr<View> view() const { return view_.lock(); }

    // Where the gesture is: the middle of its touches (of the last ones,
    // once they are gone), in view's coordinates (the root's for null).
    Point locationInView(const View* view) const;
    std::size_t numberOfTouches() const { return touches_.size(); }
    Point locationOfTouch(std::size_t index, const View* view) const;

    // This recognizer waits for other to fail before it recognizes, and
    // fails when other recognizes.
    void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);

    // When it recognizes, the touches it receives are cancelled in their
    // views (touchesCancelled). On by default.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    // The views see the beginning of touches only once this recognizer has
    // failed (and never, if it recognizes). Off by default.
    bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    // The views see the end of touches only once this recognizer has decided,
    // so a recognition still cancels them. On by default.
    bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
    void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }

protected:
    // Moves the state machine; see GestureRecognizerState for the paths.
    // Leaving possible may be refused (the recognizer fails) or wait for
    // recognizers it requires to fail.
    void setState(GestureRecognizerState state);

    virtual void touchesBegan(const TouchSet& touches, const Event& event);
    virtual void touchesMoved(const TouchSet& touches, const Event& event);
    virtual void touchesEnded(const TouchSet& touches, const Event& event);
    virtual void touchesCancelled(const TouchSet& touches, const Event& event);
    // Back to the start, after a gesture; subclasses drop what they tracked.
    virtual void reset() {}

    // The touches it receives now; ended ones leave after touchesEnded.
    const TouchSet& touches() const { return touches_; }
    // Stops receiving touch (a finger more than the gesture takes).
    void ignoreTouch(const std::shared_ptr<Touch>& touch);
    // The middle of the touches, in root coordinates.
    Point centroid() const;
    // Root coordinates to view's and back (for a null view, root's own).
    Point rootPointInView(Point point, const View* view) const;
    Point viewPointInRoot(Point point, const View* view) const;
    // The run loop's clock, in milliseconds.
    static int64_t nowMs();

private:
    friend class GestureArena;
    friend class ViewGestureRecognizers;

    struct Target {
        int key;
        Action action;
    };

    void attachToView(const std::shared_ptr<View>& view) { view_ = view; }
    void callTargets();
    void applyState(GestureRecognizerState state);
    void joinArena(const std::shared_ptr<GestureArena>& arena, const std::shared_ptr<View>& root);
    void receiveTouch(const std::shared_ptr<Touch>& touch);
    void dropFinishedTouches();
    void resetForNextGesture();
    bool requiresFailureOf(const GestureRecognizer& other) const;
    bool hasReceived(const Touch& touch) const;
    // Still deciding: possible, began or changed.
    bool isTracking() const;

    GestureRecognizerState state_ = GestureRecognizerState::possible;
    // A recognition that waits for the recognizers it requires to fail.
    std::optional<GestureRecognizerState> pendingState_;
    std::vector<Target> targets_;
    int nextTargetKey_ = 1;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesBegan_ = false;
    bool delaysTouchesEnded_ = true;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    std::weak_ptr<View> view_;
    std::weak_ptr<View> root_;
    std::weak_ptr<GestureArena> arena_;
    std::vector<std::weak_ptr<GestureRecognizer>> failureRequirements_;
    // The touches it receives now, the last ones it received (for where the
    // gesture ended), and every one it received during this gesture.
    TouchSet touches_;
    TouchSet lastTouches_;
    TouchSet gestureTouches_;
};

}  // namespace ui
