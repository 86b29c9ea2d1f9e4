#pragma once

#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class GestureRecognizer;
class View;

enum class TouchPhase { began, moved, stationary, ended, cancelled };

// One finger on the screen, from the moment it comes down until it lifts or
// is cancelled. The same object is handed out with every event of that
// finger, so a responder may keep it to compare later. A touch is bound to
// the view that the hit test found when it began, even if the finger then
// moves out of that view.
class Touch {
public:
    // Taps count as repeated when the next one begins this soon after the
    // previous one ended, this close to it, on the same view.
    static constexpr int64_t kMultipleTapIntervalMs = 350;
    static constexpr double kMultipleTapDistance = 45;

    // location is in the coordinates of root, the top of the tree the touch
    // was dispatched in.
    Touch(int identifier, std::shared_ptr<View> view, std::weak_ptr<View> root, Point location, int tapCount,
          int64_t timestampMs);

    int identifier() const { return identifier_; }
    TouchPhase phase() const { return phase_; }
    // Whether the finger is still on the glass: neither lifted nor cancelled.
    bool isDown() const { return phase_ != TouchPhase::ended && phase_ != TouchPhase::cancelled; }
    // The view the touch began in; it stays bound to it.
    const std::shared_ptr<View>& view() const { return view_; }
    std::shared_ptr<View> rootView() const { return root_.lock(); }
    // Where the finger is now and where it was at the event before, in the
    // coordinates of view (the root's for a null view).
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;
    // 1 for a single tap, 2 for the second tap of a double tap, and so on.
    int tapCount() const { return tapCount_; }
    // When the touch last changed, in milliseconds of the run loop's clock.
    int64_t timestampMs() const { return timestampMs_; }
    // The recognizers that receive this touch.
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers() const;

private:
    friend class TouchDispatcher;

    Point convertFromRoot(Point point, const View* view) const;
    void update(TouchPhase phase, Point location, int64_t timestampMs);
    void setPhase(TouchPhase phase) { phase_ = phase; }
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);

    int identifier_;
    TouchPhase phase_ = TouchPhase::began;
    std::shared_ptr<View> view_;
    std::weak_ptr<View> root_;
    Point location_;
    Point previousLocation_;
    int tapCount_;
    int64_t timestampMs_;
    std::vector<std::weak_ptr<GestureRecognizer>> gestureRecognizers_;
};

// The touches handed to a responder or a recognizer in one call.
using TouchSet = std::vector<std::shared_ptr<Touch>>;

}  // namespace ui
