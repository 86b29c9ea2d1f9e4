#pragma once

#include "ui/event/GestureRecognizer.h"
#include "ui/event/VelocityTracker.h"

#include <cstddef>
#include <limits>

namespace ui {

// Recognizes fingers dragging: it begins once the middle of the fingers has
// moved more than kHysteresis points with at least the minimum number down,
// reports every move as a change, and ends when fewer than the minimum are
// left. Fingers beyond the maximum are ignored. A continuous gesture.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kHysteresis = 10;

    using GestureRecognizer::GestureRecognizer;

    std::size_t minimumNumberOfTouches() const { return minimumNumberOfTouches_; }
    void setMinimumNumberOfTouches(std::size_t touches) { minimumNumberOfTouches_ = touches; }
    std::size_t maximumNumberOfTouches() const { return maximumNumberOfTouches_; }
    void setMaximumNumberOfTouches(std::size_t touches) { maximumNumberOfTouches_ = touches; }

    // How far the fingers have moved since they came down (or since the last
    // setTranslation), in view's coordinates (the root's for null).
    Point translationInView(const View* view) const;
    // Makes the translation translation from here on, for example zero to
    // take each change on its own.
    void setTranslation(Point translation, const View* view);
    // Points per second in view's coordinates, from the latest moves.
    Point velocityInView(const View* view) const;

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    void reset() override;

private:
    bool isActive() const;
    // The middle of the fingers still down (of the last ones, once none is).
    Point fingersCentroid() const;
    std::size_t fingersDown() const;
    // The set of fingers changed: the translation goes on from where it is,
    // without the jump of their middle.
    void rebase();
    Point translation() const;
    Point vectorInView(Point vector, const View* view) const;
    Point vectorFromView(Point vector, const View* view) const;

    std::size_t minimumNumberOfTouches_ = 1;
    std::size_t maximumNumberOfTouches_ = std::numeric_limits<std::size_t>::max();
    // All in root coordinates: the fingers' middle when the translation was
    // last based, the translation then, and the fingers' middle now.
    Point origin_;
    Point baseTranslation_;
    Point current_;
    bool tracking_ = false;
    VelocityTracker velocity_;
};

}  // namespace ui
