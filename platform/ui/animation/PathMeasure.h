#pragma once

#include "ui/graphics/BezierPath.h"

#include <vector>

namespace ui {

// Distances along a path: the point and direction at a fraction of its
// length (a layer moving along a path) and the part between two fractions
// (a stroke drawn from strokeStart to strokeEnd). A path's moves are not
// counted; a closed subpath counts its closing line.
class PathMeasure {
public:
    explicit PathMeasure(const BezierPath& path);

    double length() const { return length_; }
    // The point at the fraction of the length, and the direction of travel
    // there in radians; the start point for an empty path.
    std::pair<Point, double> pointAt(double fraction) const;
    // The part between the fractions from and to, with the path's line settings.
    BezierPath segment(double from, double to) const;

private:
    static constexpr int kSamples = 16;

    struct Span {
        bool isCurve = false;
        bool startsSubpath = false;
        bool closesSubpath = false;
        Point p0, c1, c2, p3;
        double start = 0;  // distance from the path's start
        double length = 0;
        // Distance along the span at parameter i / kSamples, for curves.
        double lengths[kSamples + 1]{};
    };

    void addLine(Point from, Point to, bool startsSubpath, bool closes);
    void addCurve(Point from, Point c1, Point c2, Point to, bool startsSubpath);
    static Point pointOn(const Span& span, double t);
    // The curve parameter at a distance into the span.
    static double parameterAt(const Span& span, double distance);
    // The span between two parameters, appended to the path; a closing line
    // that closes becomes a close.
    static void appendPart(BezierPath& path, const Span& span, double t0, double t1, bool moveFirst,
                           bool closes);

    BezierPath source_;
    std::vector<Span> spans_;
    double length_ = 0;
    Point start_;
};

}  // namespace ui
