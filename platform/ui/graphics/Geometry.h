/*
 * Plain value types for positions, sizes, insets and rectangles, with the arithmetic on them. A
 * rectangle stores an origin and a size that may be negative: the min and max accessors, and the
 * tests and combinations built on them, sort the edges first, while the insets and the offset work
 * on the stored numbers. Equality compares stored values exactly, so two rectangles covering one
 * area from opposite corners are unequal.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace ui {

// Geometry in points, with the origin at the top left and y growing downwards.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// The straight-line distance between two points.
inline double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
// The value t of the way from `from` to `to`: t = 0 gives from, 1 gives to.
inline double lerp(double from, double to, double t) { return from + (to - from) * t; }
// t is not clamped: 1.5 goes past the end point by half the distance.
inline Point lerp(Point from, Point to, double t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

inline Size lerp(Size from, Size to, double t) { return {lerp(from.width, to.width, t), lerp(from.height, to.height, t)}; }

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point o, Size s) : origin(o), size(s) {}
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    // A negative width runs leftwards from the origin: x 10 with width -4 spans 6 to 10.
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }
    // A negative size counts as empty here, although the sorted edges still enclose an area.
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // The near edges belong to the rectangle and the far ones do not, so a point on the border
    // between two adjacent rectangles lies in just one of them.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const Rect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
    }
    Rect intersection(const Rect& other) const {
        const double x0 = std::max(minX(), other.minX());
        const double y0 = std::max(minY(), other.minY());
        const double x1 = std::min(maxX(), other.maxX());
        const double y1 = std::min(maxY(), other.maxY());
        // Rectangles that merely touch share no area; they give the zero rectangle instead of one
        // with a zero or negative side.
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Rect unionWith(const Rect& other) const {
        // An empty rectangle adds nothing, so its origin does not pull the union towards it. When
        // both are empty the result is other.
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        const double x0 = std::min(minX(), other.minX());
        const double y0 = std::min(minY(), other.minY());
        return {x0, y0, std::max(maxX(), other.maxX()) - x0, std::max(maxY(), other.maxY()) - y0};
    }
    // Both sides move in, so the size loses twice the amount: a width of 10 inset by 3 leaves 4,
    // and by 6 leaves -2, which isEmpty reports. Negative amounts grow the rectangle.
    Rect insetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    Rect inset(const EdgeInsets& i) const {
        return {origin.x + i.left, origin.y + i.top, size.width - i.left - i.right,
                size.height - i.top - i.bottom};
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace ui
