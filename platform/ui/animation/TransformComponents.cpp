/*
 * Splits an affine matrix into scale, shear, rotation and translation, and multiplies them
 * together again. Blending goes through both: of for each end, interpolated between them, then
 * transform.
 */
#include "ui/animation/TransformComponents.h"

#include <cmath>
#include <numbers>

namespace ui {

TransformComponents TransformComponents::of(const AffineTransform& m) {
    // The linear part is R(rotation) · [[1, shear], [0, 1]] · diag(scaleX, scaleY).
    TransformComponents parts;
    parts.translateX = m.tx;
    parts.translateY = m.ty;
    // This scale is never negative, so a mirroring shows in scaleY: a = -1, d = 1 gives a rotation
    // of pi and scaleY = -1.
    parts.scaleX = std::hypot(m.a, m.b);
    parts.rotation = parts.scaleX > 0 ? std::atan2(m.b, m.a) : 0;
    const double cosine = std::cos(parts.rotation);
    const double sine = std::sin(parts.rotation);
    parts.scaleY = -m.c * sine + m.d * cosine;
    // A matrix flattened in y has no shear to recover, and zero avoids the division.
    parts.shear = parts.scaleY != 0 ? (m.c * cosine + m.d * sine) / parts.scaleY : 0;
    return parts;
}

AffineTransform TransformComponents::transform() const {
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    return {cosine * scaleX,
            sine * scaleX,
            scaleY * (shear * cosine - sine),
            scaleY * (shear * sine + cosine),
            translateX,
            translateY};
}

TransformComponents TransformComponents::interpolated(const TransformComponents& other, double t) const {
    double turn = other.rotation - rotation;
    // Brings the turn within half a circle either way: from 350 to 10 degrees, -340 becomes +20.
    turn = std::remainder(turn, 2 * std::numbers::pi);
    TransformComponents parts;
    parts.scaleX = lerp(scaleX, other.scaleX, t);
    parts.scaleY = lerp(scaleY, other.scaleY, t);
    parts.shear = lerp(shear, other.shear, t);
    parts.rotation = rotation + turn * t;
    parts.translateX = lerp(translateX, other.translateX, t);
    parts.translateY = lerp(translateY, other.translateY, t);
    return parts;
}

}  // namespace ui
