#pragma once

#include "ui/graphics/Geometry.h"

#include <optional>

namespace ui {

// A 2-D affine transform in the platform's layout: a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty). With y growing downwards, a positive angle
// turns clockwise on screen.
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform makeTranslation(double dx, double dy);
    static AffineTransform makeScale(double sx, double sy);
    static AffineTransform makeRotation(double radians);

    // The builders below put the new step before this transform: the result
    // first translates (scales, rotates) a point and then applies this one,
    // which is how a context's CTM grows.
    AffineTransform translatedBy(double dx, double dy) const;
    AffineTransform scaledBy(double sx, double sy) const;
    AffineTransform rotatedBy(double radians) const;
    // This transform followed by other.
    AffineTransform concatenating(const AffineTransform& other) const;
    // Nothing when the transform squashes the plane to a line or a point.
    std::optional<AffineTransform> inverted() const;

    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return *this == AffineTransform{}; }

    Point apply(Point p) const;
    // Sizes move by the linear part only, as the platform's size transform does.
    Size apply(Size s) const;
    // The smallest upright rectangle holding the four transformed corners.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform&) const = default;
};

}  // namespace ui
