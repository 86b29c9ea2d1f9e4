/*
 * Implements the transform as a plain value: each call returns a new result and leaves its
 * operands alone. The builders make a one-step matrix and call concatenating on it, so the new
 * step meets a point first.
 */
#include "ui/graphics/AffineTransform.h"

#include <cmath>

namespace ui {

AffineTransform AffineTransform::makeTranslation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

AffineTransform AffineTransform::makeScale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::makeRotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// On a scale of 2, translatedBy(10, 0) sends (1, 0) to (11, 0) and then to (22, 0), so the
// resulting tx is 20.
AffineTransform AffineTransform::translatedBy(double dx, double dy) const {
    return makeTranslation(dx, dy).concatenating(*this);
}

AffineTransform AffineTransform::scaledBy(double sx, double sy) const {
    return makeScale(sx, sy).concatenating(*this);
}

AffineTransform AffineTransform::rotatedBy(double radians) const {
    return makeRotation(radians).concatenating(*this);
}

AffineTransform AffineTransform::concatenating(const AffineTransform& o) const {
    return {a * o.a + b * o.c,          a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d,          tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

std::optional<AffineTransform> AffineTransform::inverted() const {
    const double det = determinant();
    // The limit is absolute: a uniform scale of 1e-7 has determinant 1e-14 and counts as flat. The
    // finite test also stops NaN, which the comparison would let through.
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
    return AffineTransform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Point AffineTransform::apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Size AffineTransform::apply(Size s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
}

// A quarter turn takes a 10 by 20 rectangle at the origin to x from -20 to 0 and y from 0 to 10,
// so all four corners have to be compared.
Rect AffineTransform::apply(const Rect& r) const {
    const Point corners[] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                             apply(Point{r.maxX(), r.maxY()}), apply(Point{r.minX(), r.maxY()})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ui
