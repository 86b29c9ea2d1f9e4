/*
 * Blends, adds and subtracts values held in a variant. Each operation first compares the kinds of
 * its two operands and falls back to one of them unchanged if they differ, so the std::get inside
 * the visitor cannot throw. Interpolation goes through the lerp overloads here and the shared
 * ones, while plus and minus work out each kind in place.
 */
#include "ui/animation/AnimationValue.h"

#include "ui/animation/TransformComponents.h"

#include <algorithm>

namespace ui {

namespace {

// The overloads below would hide the shared ones for numbers, points and sizes.
using ui::lerp;

Rect lerp(const Rect& from, const Rect& to, double t) {
    return {lerp(from.origin, to.origin, t), lerp(from.size, to.size, t)};
}

// Needed because t may run past 0..1 and sums may exceed the range: 0.8 + 0.5 becomes 1.
Color clamped(const Color& c) {
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {unit(c.red), unit(c.green), unit(c.blue), unit(c.alpha)};
}

Color lerp(const Color& from, const Color& to, double t) { return clamped(from.interpolated(to, t)); }

// Blends the parts of the transforms rather than their matrix entries. Entry by entry, half way
// between the identity and a half turn, both diagonal entries would be (1 - 1) / 2 = 0 and the
// content would collapse.
AffineTransform lerp(const AffineTransform& from, const AffineTransform& to, double t) {
    return TransformComponents::of(from).interpolated(TransformComponents::of(to), t).transform();
}

// Compares only the number, order and kinds of the elements, not their coordinates. The path lerp
// relies on this to index both element lists together.
bool sameShape(const BezierPath& from, const BezierPath& to) {
    const auto& a = from.elements();
    const auto& b = to.elements();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind) return false;
    }
    return true;
}

// Paths blend point by point when they are made of the same elements; the
// line settings are those of the target.
std::optional<BezierPath> lerp(const BezierPath& from, const BezierPath& to, double t) {
    if (!sameShape(from, to)) return std::nullopt;
    // The copy carries over the target's line settings; its own elements must go first, or the
    // blended ones would be appended after them.
    BezierPath result = to;
    result.removeAllPoints();
    const auto& a = from.elements();
    const auto& b = to.elements();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Point p0 = lerp(a[i].points[0], b[i].points[0], t);
        switch (a[i].kind) {
            case BezierPath::Element::Kind::moveTo:
                result.moveTo(p0);
                break;
            case BezierPath::Element::Kind::lineTo:
                result.lineTo(p0);
                break;
            case BezierPath::Element::Kind::curveTo:
                // The arguments are not in stored order: points[2] goes first, then points[0] and
                // points[1].
                result.curveTo(lerp(a[i].points[2], b[i].points[2], t), p0,
                               lerp(a[i].points[1], b[i].points[1], t));
                break;
            case BezierPath::Element::Kind::close:
                result.close();
                break;
        }
    }
    return result;
}

}  // namespace

AnimationValue AnimationValue::interpolate(const AnimationValue& from, const AnimationValue& to, double t) {
    // At exactly 0.5 the switch has already happened and the target is shown.
    const AnimationValue& nearer = t < 0.5 ? from : to;
    if (from.value_.index() != to.value_.index()) return nearer;
    return std::visit(
        [&](const auto& a) -> AnimationValue {
            using T = std::decay_t<decltype(a)>;
            const T& b = std::get<T>(to.value_);
            // Paths need their own branch, as their lerp returns nothing when the shapes differ.
            if constexpr (std::is_same_v<T, BezierPath>) {
                auto blended = lerp(a, b, t);
                return blended ? AnimationValue(std::move(*blended)) : nearer;
            } else {
                return AnimationValue(lerp(a, b, t));
            }
        },
        from.value_);
}

AnimationValue AnimationValue::plus(const AnimationValue& delta) const {
    if (value_.index() != delta.value_.index()) return *this;
    return std::visit(
        [&](const auto& a) -> AnimationValue {
            using T = std::decay_t<decltype(a)>;
            const T& d = std::get<T>(delta.value_);
            if constexpr (std::is_same_v<T, double>) {
                return a + d;
            } else if constexpr (std::is_same_v<T, Point>) {
                return Point{a.x + d.x, a.y + d.y};
            } else if constexpr (std::is_same_v<T, Size>) {
                return Size{a.width + d.width, a.height + d.height};
            } else if constexpr (std::is_same_v<T, Rect>) {
                return Rect(a.x() + d.x(), a.y() + d.y(), a.width() + d.width(), a.height() + d.height());
            } else if constexpr (std::is_same_v<T, Color>) {
                return clamped(Color{a.red + d.red, a.green + d.green, a.blue + d.blue, a.alpha + d.alpha});
            } else if constexpr (std::is_same_v<T, AffineTransform>) {
                // Order matters, as concatenation does not commute: minus builds its delta to be
                // applied after this value.
                return a.concatenating(d);
            } else {
                return a;
            }
        },
        value_);
}

AnimationValue AnimationValue::minus(const AnimationValue& other) const {
    if (value_.index() != other.value_.index()) return *this;
    return std::visit(
        [&](const auto& a) -> AnimationValue {
            using T = std::decay_t<decltype(a)>;
            const T& o = std::get<T>(other.value_);
            if constexpr (std::is_same_v<T, double>) {
                return a - o;
            } else if constexpr (std::is_same_v<T, Point>) {
                return Point{a.x - o.x, a.y - o.y};
            } else if constexpr (std::is_same_v<T, Size>) {
                return Size{a.width - o.width, a.height - o.height};
            } else if constexpr (std::is_same_v<T, Rect>) {
                return Rect(a.x() - o.x(), a.y() - o.y(), a.width() - o.width(), a.height() - o.height());
            } else if constexpr (std::is_same_v<T, Color>) {
                // Left unclamped, as a delta may be negative: 0.2 - 0.7 must stay -0.5 for plus to
                // get from 0.7 back to 0.2.
                return Color{a.red - o.red, a.green - o.green, a.blue - o.blue, a.alpha - o.alpha};
            } else if constexpr (std::is_same_v<T, AffineTransform>) {
                // With delta = inverse(o) then a, o.plus(delta) cancels o and leaves a. A
                // transform without an inverse, such as a scale to zero, gives the identity, a
                // delta that changes nothing.
                const auto inverse = o.inverted();
                return inverse ? inverse->concatenating(a) : AffineTransform::identity();
            } else {
                return a;
            }
        },
        value_);
}

}  // namespace ui
