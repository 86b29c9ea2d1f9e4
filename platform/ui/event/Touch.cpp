/*
 * Keeps a finger's current and previous positions in root coordinates and converts them only when
 * asked. TouchDispatcher drives it through update() as input comes in and attaches the recognizers
 * when the touch begins.
 */
#include "ui/event/Touch.h"

#include "ui/event/GestureRecognizer.h"
#include "ui/view/View.h"

namespace ui {

// Both positions start out equal, so a new touch shows no movement.
Touch::Touch(int identifier, std::shared_ptr<View> view, std::weak_ptr<View> root, Point location, int tapCount,
             int64_t timestampMs)
    : identifier_(identifier),
      view_(std::move(view)),
      root_(std::move(root)),
      location_(location),
      previousLocation_(location),
      tapCount_(tapCount),
      timestampMs_(timestampMs) {}

Point Touch::locationInView(const View* view) const { return convertFromRoot(location_, view); }

Point Touch::previousLocationInView(const View* view) const { return convertFromRoot(previousLocation_, view); }

std::vector<std::shared_ptr<GestureRecognizer>> Touch::gestureRecognizers() const {
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    for (const auto& weak : gestureRecognizers_) {
        // Held weakly: a touch does not keep its recognizers alive, and those destroyed since are
        // left out.
        if (auto recognizer = weak.lock()) recognizers.push_back(std::move(recognizer));
    }
    return recognizers;
}

Point Touch::convertFromRoot(Point point, const View* view) const {
    // Positions are stored in root coordinates, so no conversion is needed here.
    if (!view) return point;
    const auto root = root_.lock();
    return view->convertPointFrom(point, root.get());
}

void Touch::update(TouchPhase phase, Point location, int64_t timestampMs) {
    phase_ = phase;
    // Must come before location_ is overwritten, or the two would always be equal.
    previousLocation_ = location_;
    location_ = location;
    timestampMs_ = timestampMs;
}

void Touch::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    gestureRecognizers_.push_back(recognizer);
}

}  // namespace ui
