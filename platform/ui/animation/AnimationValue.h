#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"

#include <variant>

namespace ui {

// One value of an animatable layer property: a number, a point, a size, a
// rectangle, a colour, a transform or a path.
class AnimationValue {
public:
    using Storage = std::variant<double, Point, Size, Rect, Color, AffineTransform, BezierPath>;

    AnimationValue() = default;
    AnimationValue(double value) : value_(value) {}
    AnimationValue(Point value) : value_(value) {}
    AnimationValue(Size value) : value_(value) {}
    AnimationValue(Rect value) : value_(value) {}
    AnimationValue(Color value) : value_(value) {}
    AnimationValue(AffineTransform value) : value_(value) {}
    AnimationValue(BezierPath value) : value_(std::move(value)) {}

    template <typename T>
    const T* get() const {
        return std::get_if<T>(&value_);
    }
    const Storage& storage() const { return value_; }

    // The value t of the way from one to the other; t may run past 0..1 (a
    // spring overshooting). Colours stay within their range. Values of
    // different kinds, and paths of different shapes, cannot be blended: they
    // switch half way.
    static AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double t);
    // This value moved by delta (component-wise; transforms concatenate). A
    // delta of another kind, or a path, leaves the value as it is.
    AnimationValue plus(const AnimationValue& delta) const;
    // The delta that plus would need to go from other to this value.
    AnimationValue minus(const AnimationValue& other) const;

private:
    Storage value_ = 0.0;
};

}  // namespace ui
