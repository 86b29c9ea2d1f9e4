/*
 * Builds paths as a flat list of elements and answers questions about them. The shape builders and
 * the quadratic and arc calls come down to moveTo, lineTo, curveTo and close, which keep the
 * current point and the subpath start in step with the list. A line or curve with no current point
 * first starts a subpath, so a non-empty path begins with a moveTo, and flattened relies on that.
 * For queries, bounds works on the curves themselves and contains on the polygons from flattened,
 * while addTo replays the elements into cairo.
 */
#include "ui/graphics/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// How far a control point sits along the tangent when a quarter of an ellipse
// is drawn as one cubic curve.
constexpr double kQuarterArcControl = 0.5522847498307936;



Point bezierPointAt(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

// The parameters in (0, 1) where one coordinate of a cubic curve turns.
std::vector<double> cubicExtremes(double p0, double p1, double p2, double p3) {
    // These are the derivative's coefficients divided by 3, which leaves its roots in place. For
    // 0, 1, 1, 0 they are 0, -2 and 1, so the linear branch gives t = 0.5 where the quadratic
    // formula would divide by zero.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    std::vector<double> roots;
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) roots.push_back(-c / b);
    } else {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const double root = std::sqrt(disc);
            roots.push_back((-b + root) / (2 * a));
            roots.push_back((-b - root) / (2 * a));
        }
    }
    // The negated test drops NaN roots as well.
    std::erase_if(roots, [](double t) { return !(t > 0 && t < 1); });
    return roots;
}

// The signed sweep of an arc: positive grows the angle (clockwise on screen).
double arcSweep(double startAngle, double endAngle, bool clockwise) {
    double sweep = endAngle - startAngle;
    // Whole turns must be caught before the wrap below, which shifts by one turn only. From 0 to
    // -π/2, clockwise gives 3π/2 and counterclockwise keeps -π/2.
    if (std::abs(sweep) >= kTwoPi) return clockwise ? kTwoPi : -kTwoPi;
    if (clockwise && sweep < 0) sweep += kTwoPi;
    if (!clockwise && sweep > 0) sweep -= kTwoPi;
    return sweep;
}

Point onCircle(Point center, double radius, double angle) {
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

}  // namespace

// With a positive size this runs clockwise on screen, as roundedRect and oval do. One nested in
// another therefore adds to the winding and cuts no hole under nonZero, but does under evenOdd.
BezierPath BezierPath::rect(const Rect& r) {
    BezierPath path;
    path.moveTo({r.minX(), r.minY()});
    path.lineTo({r.maxX(), r.minY()});
    path.lineTo({r.maxX(), r.maxY()});
    path.lineTo({r.minX(), r.maxY()});
    path.close();
    return path;
}

BezierPath BezierPath::roundedRect(const Rect& r, double radius) { return roundedRect(r, CornerRadii::all(radius)); }

BezierPath BezierPath::roundedRect(const Rect& r, const CornerRadii& radii) {
    // Half the shorter side keeps neighbouring corners from overlapping: 100 by 40 gives a limit
    // of 20, so a radius of 30 becomes 20 and a negative one 0.
    const double limit = std::min(r.maxX() - r.minX(), r.maxY() - r.minY()) / 2;
    auto fit = [limit](double radius) { return std::clamp(radius, 0.0, limit); };
    const double tl = fit(radii.topLeft), tr = fit(radii.topRight);
    const double br = fit(radii.bottomRight), bl = fit(radii.bottomLeft);
    constexpr double quarter = std::numbers::pi / 2;

    BezierPath path;
    path.moveTo({r.minX() + tl, r.minY()});
    // addArc also draws the straight edge, as a line from the current point to the arc's start.
    // With radius 0 that line ends in the corner and no curve follows.
    path.addArc({r.maxX() - tr, r.minY() + tr}, tr, -quarter, 0, true);
    path.addArc({r.maxX() - br, r.maxY() - br}, br, 0, quarter, true);
    path.addArc({r.minX() + bl, r.maxY() - bl}, bl, quarter, 2 * quarter, true);
    path.addArc({r.minX() + tl, r.minY() + tl}, tl, 2 * quarter, 3 * quarter, true);
    path.close();
    return path;
}

BezierPath BezierPath::oval(const Rect& r) {
    const double rx = (r.maxX() - r.minX()) / 2, ry = (r.maxY() - r.minY()) / 2;
    const double kx = rx * kQuarterArcControl, ky = ry * kQuarterArcControl;
    const double cx = r.midX(), cy = r.midY();
    BezierPath path;
    path.moveTo({cx + rx, cy});
    path.curveTo({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
    path.curveTo({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
    path.curveTo({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
    path.curveTo({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
    path.close();
    return path;
}

BezierPath BezierPath::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    BezierPath path;
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    return path;
}

void BezierPath::push(Element::Kind kind, Point p0, Point p1, Point p2) {
    elements_.push_back({kind, {p0, p1, p2}});
}

void BezierPath::startIfNeeded(Point p) {
    if (!current_) moveTo(p);
}

void BezierPath::moveTo(Point p) {
    push(Element::Kind::moveTo, p);
    current_ = p;
    subpathStart_ = p;
}

void BezierPath::lineTo(Point p) {
    startIfNeeded(p);
    push(Element::Kind::lineTo, p);
    current_ = p;
}

void BezierPath::quadCurveTo(Point end, Point control) {
    // With no current point the control becomes the start, so current_ is set when it is read
    // below.
    startIfNeeded(control);
    // A quadratic curve is exactly the cubic whose controls lie two thirds of
    // the way from each end to the quadratic's control.
    const Point start = *current_;
    curveTo(end, lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3));
}

void BezierPath::curveTo(Point end, Point control1, Point control2) {
    startIfNeeded(control1);
    push(Element::Kind::curveTo, control1, control2, end);
    current_ = end;
}

void BezierPath::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    radius = std::max(radius, 0.0);
    const Point start = onCircle(center, radius, startAngle);
    if (current_) {
        lineTo(start);
    } else {
        moveTo(start);
    }
    const double sweep = arcSweep(startAngle, endAngle, clockwise);
    // The move or line to the start is already made, so an arc without sweep still leaves the
    // current point there.
    if (radius == 0 || sweep == 0) return;
    // Each piece spans at most a quarter turn, where a cubic curve stays within
    // a few ten-thousandths of the radius of the true circle.
    const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9));
    // The 1e-9 taken off the count keeps a quarter turn with a rounding error from becoming two
    // pieces; a sweep of 3π/2 gives 3.
    const double step = sweep / pieces;
    // For a quarter turn this is 4/3 · tan(π/8), about 0.5523 of the radius, which matches
    // kQuarterArcControl. A counterclockwise step is negative and makes control negative too,
    // which turns both tangents round.
    const double control = 4.0 / 3 * std::tan(step / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a0 = startAngle + step * i, a1 = a0 + step;
        const Point p0 = onCircle(center, radius, a0), p3 = onCircle(center, radius, a1);
        const Point c1{p0.x - control * std::sin(a0), p0.y + control * std::cos(a0)};
        const Point c2{p3.x + control * std::sin(a1), p3.y - control * std::cos(a1)};
        curveTo(p3, c1, c2);
    }
}

void BezierPath::close() {
    if (!subpathStart_) return;
    // The element carries the start point so that bounds and flattened need not search back for
    // it. That point also becomes current, so a line drawn next leaves from there, as it does in
    // cairo.
    push(Element::Kind::close, *subpathStart_);
    current_ = subpathStart_;
}

// Only the geometry comes across; this path keeps its own stroke and fill settings. An empty other
// leaves the current point as it was.
void BezierPath::append(const BezierPath& other) {
    for (const Element& e : other.elements_) elements_.push_back(e);
    if (other.current_) {
        current_ = other.current_;
        subpathStart_ = other.subpathStart_;
    }
}

void BezierPath::removeAllPoints() {
    elements_.clear();
    current_.reset();
    subpathStart_.reset();
}

Rect BezierPath::bounds() const {
    if (elements_.empty()) return {};
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto include = [&](Point p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    Point last{};
    for (const Element& e : elements_) {
        if (e.kind == Element::Kind::curveTo) {
            const Point& c1 = e.points[0];
            const Point& c2 = e.points[1];
            const Point& end = e.points[2];
            // Between its ends a curve reaches furthest only where x or y turns. With y of 0, 10,
            // 10, 0 that is t = 0.5 and y = 7.5, so the box is 7.5 high and not 10.
            for (double t : cubicExtremes(last.x, c1.x, c2.x, end.x)) include(bezierPointAt(last, c1, c2, end, t));
            for (double t : cubicExtremes(last.y, c1.y, c2.y, end.y)) include(bezierPointAt(last, c1, c2, end, t));
            last = end;
        } else {
            last = e.points[0];
        }
        include(last);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Every subpath as a polygon, curves cut into short straight pieces.
std::vector<std::vector<Point>> BezierPath::flattened() const {
    std::vector<std::vector<Point>> polygons;
    Point last{};
    for (const Element& e : elements_) {
        switch (e.kind) {
            case Element::Kind::moveTo:
                polygons.push_back({e.points[0]});
                last = e.points[0];
                break;
            case Element::Kind::lineTo:
                // A polygon exists here, from the leading moveTo or from the one pushed after a
                // close.
                polygons.back().push_back(e.points[0]);
                last = e.points[0];
                break;
            case Element::Kind::curveTo: {
                const Point& c1 = e.points[0];
                const Point& c2 = e.points[1];
                const Point& end = e.points[2];
                const double hull = distance(last, c1) + distance(c1, c2) + distance(c2, end);
                // The control polygon is at least as long as the curve, so pieces average 2 units
                // or less until the cap of 64. A hull of 30 gives 15 pieces, one of 3 the minimum
                // of 4.
                const int pieces = std::clamp(static_cast<int>(std::ceil(hull / 2)), 4, 64);
                for (int i = 1; i <= pieces; ++i) {
                    polygons.back().push_back(bezierPointAt(last, c1, c2, end, static_cast<double>(i) / pieces));
                }
                last = end;
                break;
            }
            case Element::Kind::close:
                // A later line or curve starts a new polygon from the closed one's start.
                polygons.push_back({e.points[0]});
                last = e.points[0];
                break;
        }
    }
    return polygons;
}

bool BezierPath::contains(Point p, FillRule rule) const {
    int winding = 0;
    for (const std::vector<Point>& polygon : flattened()) {
        const std::size_t count = polygon.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Point& a = polygon[i];
            // The modulo joins the last point to the first, which closes open subpaths. The single
            // point left after a close makes an edge of no height and adds nothing.
            const Point& b = polygon[(i + 1) % count];
            // Each edge that crosses the horizontal ray to the right of p
            // counts +1 going down and -1 going up.
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            // Pairing <= with > means that where the outline passes through a corner level with p,
            // just one of the two edges counts; horizontal edges never do.
            if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
            if (a.y > p.y && b.y <= p.y && side < 0) --winding;
        }
    }
    // Comparing with 0 also works for negative windings, as -1 % 2 is -1.
    return rule == FillRule::evenOdd ? (winding % 2) != 0 : winding != 0;
}

BezierPath BezierPath::transformed(const AffineTransform& transform) const {
    BezierPath copy = *this;
    for (Element& e : copy.elements_) {
        for (Point& point : e.points) point = transform.apply(point);
    }
    // The drawing state has to move with the elements, or the next line would start from the old
    // position.
    if (copy.current_) copy.current_ = transform.apply(*copy.current_);
    if (copy.subpathStart_) copy.subpathStart_ = transform.apply(*copy.subpathStart_);
    return copy;
}

void BezierPath::addTo(cairo_t* cr) const {
    for (const Element& e : elements_) {
        switch (e.kind) {
            case Element::Kind::moveTo:
                cairo_move_to(cr, e.points[0].x, e.points[0].y);
                break;
            case Element::Kind::lineTo:
                cairo_line_to(cr, e.points[0].x, e.points[0].y);
                break;
            case Element::Kind::curveTo:
                cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                               e.points[2].y);
                break;
            case Element::Kind::close:
                cairo_close_path(cr);
                break;
        }
    }
}

// NaN and infinity fall back to the field's default, here and in setMiterLimit; a negative width
// becomes 0.
void BezierPath::setLineWidth(double width) { lineWidth_ = std::isfinite(width) ? std::max(width, 0.0) : 1; }

void BezierPath::setMiterLimit(double limit) { miterLimit_ = std::isfinite(limit) ? std::max(limit, 1.0) : 10; }

void BezierPath::setLineDash(std::vector<double> lengths, double phase) {
    // Lengths and phase are taken or dropped together, so an empty dash_ goes with phase 0 and
    // means a solid line.
    if (isUsableDash(lengths) && std::isfinite(phase)) {
        dash_ = std::move(lengths);
        dashPhase_ = phase;
    } else {
        dash_.clear();
        dashPhase_ = 0;
    }
}

bool BezierPath::isUsableDash(const std::vector<double>& lengths) {
    double total = 0;
    for (double length : lengths) {
        if (!std::isfinite(length) || length < 0) return false;
        total += length;
    }
    // {0, 4} passes because its sum is above 0; {} and {0, 0} do not.
    return total > 0;
}

}  // namespace ui
