#pragma once

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/Geometry.h"

#include <cairo.h>

#include <optional>
#include <vector>

namespace ui {

enum class FillRule { nonZero, evenOdd };
enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// Radii of a rounded rectangle's corners, clockwise from the top left.
struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static CornerRadii all(double radius) { return {radius, radius, radius, radius}; }
    bool operator==(const CornerRadii&) const = default;
};

// A path of lines and curves in points, with the stroke and fill settings that
// travel with it. Arcs and quadratic curves are kept as cubic curves, so every
// path is made of four kinds of element, which is all cairo needs to draw it.
class BezierPath {
public:
    struct Element {
        enum class Kind { moveTo, lineTo, curveTo, close };
        Kind kind = Kind::moveTo;
        // moveTo and lineTo use points[0]; curveTo has control 1, control 2, end.
        Point points[3]{};
        bool operator==(const Element&) const = default;
    };

    BezierPath() = default;

    static BezierPath rect(const Rect& rect);
    // Corners rounded by one radius; radii larger than half the shorter side are cut to it.
    static BezierPath roundedRect(const Rect& rect, double radius);
    static BezierPath roundedRect(const Rect& rect, const CornerRadii& radii);
    static BezierPath oval(const Rect& rect);
    static BezierPath arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

    // Drawing a line or curve with no current point starts a subpath at its first point.
    void moveTo(Point p);
    void lineTo(Point p);
    void quadCurveTo(Point end, Point control);
    void curveTo(Point end, Point control1, Point control2);
    // Angles in radians from the positive x axis; clockwise as seen on screen
    // (y downwards), which is the direction of growing angles. A sweep of a
    // full turn or more draws a whole circle. With a current point, a line
    // joins it to the arc's start.
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    void close();
    void append(const BezierPath& other);
    void removeAllPoints();

    bool isEmpty() const { return elements_.empty(); }
    std::optional<Point> currentPoint() const { return current_; }
    const std::vector<Element>& elements() const { return elements_; }

    // The smallest rectangle holding every point the path passes through
    // (control points that the curves do not reach are left out).
    Rect bounds() const;
    // Whether p lies inside the area that filling the path covers; every
    // subpath counts as closed.
    bool contains(Point p) const { return contains(p, fillRule_); }
    bool contains(Point p, FillRule rule) const;
    // A copy with every point moved by the transform; the line settings stay.
    BezierPath transformed(const AffineTransform& transform) const;

    // Appends the path to cairo's current path, in cairo's user space.
    void addTo(cairo_t* cr) const;

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    LineCap lineCapStyle() const { return lineCap_; }
    void setLineCapStyle(LineCap cap) { lineCap_ = cap; }
    LineJoin lineJoinStyle() const { return lineJoin_; }
    void setLineJoinStyle(LineJoin join) { lineJoin_ = join; }
    double miterLimit() const { return miterLimit_; }
    void setMiterLimit(double limit);
    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) { fillRule_ = rule; }
    const std::vector<double>& lineDash() const { return dash_; }
    double lineDashPhase() const { return dashPhase_; }
    // Alternating painted and unpainted lengths. A pattern with a negative or
    // non-finite length, or with nothing painted, draws a solid line.
    void setLineDash(std::vector<double> lengths, double phase);
    // Whether a dash pattern can be drawn: finite, no negative length, something painted.
    static bool isUsableDash(const std::vector<double>& lengths);

private:
    void push(Element::Kind kind, Point p0, Point p1 = {}, Point p2 = {});
    void startIfNeeded(Point p);
    std::vector<std::vector<Point>> flattened() const;

    std::vector<Element> elements_;
    std::optional<Point> current_;
    std::optional<Point> subpathStart_;
    double lineWidth_ = 1;
    LineCap lineCap_ = LineCap::butt;
    LineJoin lineJoin_ = LineJoin::miter;
    double miterLimit_ = 10;
    FillRule fillRule_ = FillRule::nonZero;
    std::vector<double> dash_;
    double dashPhase_ = 0;
};

}  // namespace ui
