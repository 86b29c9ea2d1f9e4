/*
 * Turns a path into a flat list of spans, each knowing how far from the path's start it begins and
 * how long it is. The constructor walks the elements once and adds up length_ as it goes, so the
 * spans lie end to end in drawing order. pointAt and segment both scale a fraction to a distance,
 * find the spans concerned and let parameterAt turn the distance into a curve parameter. Moves add
 * no length.
 */
#include "ui/animation/PathMeasure.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {


// De Casteljau's construction: three rounds of blending neighbouring points leave the point at t.
Point cubicPoint(Point p0, Point c1, Point c2, Point p3, double t) {
    const Point a = lerp(p0, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p3, t);
    const Point d = lerp(a, b, t), e = lerp(b, c, t);
    return lerp(d, e, t);
}

struct Cubic {
    Point p0, c1, c2, p3;
};

// The part of a cubic between parameters t0 and t1 (de Casteljau twice).
Cubic cubicPart(const Cubic& curve, double t0, double t1) {
    auto splitLeft = [](const Cubic& c, double t) {
        const Point a = lerp(c.p0, c.c1, t), b = lerp(c.c1, c.c2, t), cc = lerp(c.c2, c.p3, t);
        const Point d = lerp(a, b, t), e = lerp(b, cc, t);
        return Cubic{c.p0, a, d, lerp(d, e, t)};
    };
    auto splitRight = [](const Cubic& c, double t) {
        const Point a = lerp(c.p0, c.c1, t), b = lerp(c.c1, c.c2, t), cc = lerp(c.c2, c.p3, t);
        const Point d = lerp(a, b, t), e = lerp(b, cc, t);
        return Cubic{lerp(d, e, t), e, cc, c.p3};
    };
    // The left piece has its own parameter from 0 to 1, so t0 must be rescaled to it: for 0.25 to
    // 0.5 the second cut is at 0.25 / 0.5 = 0.5.
    const Cubic left = splitLeft(curve, t1);
    // With t1 at zero the division has no meaning, and the part shrinks to the start point.
    return t1 > 0 ? splitRight(left, t0 / t1) : Cubic{curve.p0, curve.p0, curve.p0, curve.p0};
}

}  // namespace

// fresh is true until the current subpath has its first span; that span is marked as the subpath's
// start, which segment relies on.
PathMeasure::PathMeasure(const BezierPath& path) : source_(path) {
    std::optional<Point> current;
    std::optional<Point> subpathStart;
    bool fresh = true;
    for (const auto& element : path.elements()) {
        using Kind = BezierPath::Element::Kind;
        switch (element.kind) {
            case Kind::moveTo:
                current = subpathStart = element.points[0];
                fresh = true;
                break;
            case Kind::lineTo:
                // A line with no point before it starts at its own end and so has no length.
                addLine(current.value_or(element.points[0]), element.points[0], fresh, false);
                current = element.points[0];
                fresh = false;
                break;
            case Kind::curveTo:
                addCurve(current.value_or(element.points[0]), element.points[0], element.points[1],
                         element.points[2], fresh);
                current = element.points[2];
                fresh = false;
                break;
            case Kind::close:
                // The closing line is a span of its own, so its length counts. A subpath without
                // spans has nothing to close.
                if (current && subpathStart && !fresh) addLine(*current, *subpathStart, false, true);
                // Drawing that goes on after a close starts again from the subpath's first point,
                // as a new run.
                current = subpathStart;
                fresh = true;
                break;
        }
        // Until a span exists the start follows each move, so a path of moves alone reports the
        // last one.
        if (spans_.empty() && current) start_ = *current;
    }
}

void PathMeasure::addLine(Point from, Point to, bool startsSubpath, bool closes) {
    Span span;
    span.startsSubpath = startsSubpath;
    span.closesSubpath = closes;
    span.p0 = from;
    span.p3 = to;
    span.start = length_;
    span.length = distance(from, to);
    length_ += span.length;
    spans_.push_back(span);
}

void PathMeasure::addCurve(Point from, Point c1, Point c2, Point to, bool startsSubpath) {
    Span span;
    span.isCurve = true;
    span.startsSubpath = startsSubpath;
    span.p0 = from;
    span.c1 = c1;
    span.c2 = c2;
    span.p3 = to;
    span.start = length_;
    Point previous = from;
    // The length of a curve is taken as the sum of 16 straight chords. The running sums stay in
    // lengths, which therefore rises from 0 to the full length and can be searched.
    for (int i = 1; i <= kSamples; ++i) {
        const Point next = cubicPoint(from, c1, c2, to, static_cast<double>(i) / kSamples);
        span.lengths[i] = span.lengths[i - 1] + distance(previous, next);
        previous = next;
    }
    span.length = span.lengths[kSamples];
    length_ += span.length;
    spans_.push_back(span);
}

Point PathMeasure::pointOn(const Span& span, double t) {
    return span.isCurve ? cubicPoint(span.p0, span.c1, span.c2, span.p3, t) : lerp(span.p0, span.p3, t);
}

double PathMeasure::parameterAt(const Span& span, double along) {
    // Also keeps the division below from meeting a zero length.
    if (span.length <= 0) return 0;
    if (!span.isCurve) return std::clamp(along / span.length, 0.0, 1.0);
    const double* end = span.lengths + kSamples + 1;
    const double* upper = std::lower_bound(span.lengths, end, along);
    if (upper == span.lengths) return 0;
    if (upper == end) return 1;
    const double step = *upper - *(upper - 1);
    const double within = step > 0 ? (along - *(upper - 1)) / step : 0;
    // If lengths[4] is 10 and lengths[5] is 14, a distance of 11 finds entry 5, lies 0.25 into
    // that step and gives 4.25 / 16, about 0.266.
    return (static_cast<double>(upper - span.lengths - 1) + within) / kSamples;
}

std::pair<Point, double> PathMeasure::pointAt(double fraction) const {
    if (spans_.empty() || length_ <= 0) return {start_, 0};
    const double target = std::clamp(fraction, 0.0, 1.0) * length_;
    // The last span stands in when rounding puts the target just past every span's end.
    const Span* found = &spans_.back();
    for (const Span& span : spans_) {
        // At a join the earlier span wins, so the direction there is the one of arrival. Spans
        // without length are passed over because they have no direction.
        if (span.length > 0 && target <= span.start + span.length) {
            found = &span;
            break;
        }
    }
    const double t = parameterAt(*found, target - found->start);
    const Point point = pointOn(*found, t);
    // The direction from a point a little behind to a little ahead.
    const double step = 1.0 / (kSamples * 4);
    // At the ends of the span only one side is left to look at, and the clamped difference still
    // gives a direction.
    const Point behind = pointOn(*found, std::max(t - step, 0.0));
    const Point ahead = pointOn(*found, std::min(t + step, 1.0));
    return {point, std::atan2(ahead.y - behind.y, ahead.x - behind.x)};
}

void PathMeasure::appendPart(BezierPath& path, const Span& span, double t0, double t1, bool moveFirst,
                             bool closes) {
    if (span.isCurve) {
        const Cubic part = cubicPart({span.p0, span.c1, span.c2, span.p3}, t0, t1);
        if (moveFirst) path.moveTo(part.p0);
        path.curveTo(part.p3, part.c1, part.c2);
        return;
    }
    if (moveFirst) path.moveTo(lerp(span.p0, span.p3, t0));
    if (closes) {
        // The close draws the line back to the subpath's start itself, so no lineTo goes before
        // it.
        path.close();
        return;
    }
    path.lineTo(lerp(span.p0, span.p3, t1));
}

BezierPath PathMeasure::segment(double from, double to) const {
    // Copying the source and emptying it keeps the line settings while dropping the points.
    BezierPath result = source_;
    result.removeAllPoints();
    const double a = std::clamp(from, 0.0, 1.0) * length_;
    const double b = std::clamp(to, 0.0, 1.0) * length_;
    if (b <= a) return result;
    bool drawing = false;
    // Whether the run being drawn began where its subpath begins, so that
    // closing it joins the ends as the whole path does.
    bool fromSubpathStart = false;
    for (const Span& span : spans_) {
        const double spanEnd = span.start + span.length;
        // This comes before the skip below, so that a skipped first span still ends the run of the
        // subpath before it.
        if (span.startsSubpath) drawing = false;
        if (span.length <= 0 || spanEnd <= a || span.start >= b) continue;
        const double t0 = parameterAt(span, std::max(a - span.start, 0.0));
        const double t1 = parameterAt(span, std::min(b - span.start, span.length));
        // A span entered part way needs its own starting point; one that continues the run carries
        // on from the last point.
        const bool moveFirst = !drawing || t0 > 0;
        if (moveFirst) fromSubpathStart = span.startsSubpath && t0 == 0;
        // On a closed square with sides of 10, the part from 0 to 1 ends in a close. From 0.125
        // the first side starts at t0 = 0.5, so the last side is drawn as a plain line.
        const bool closes = span.closesSubpath && fromSubpathStart && t1 >= 1;
        appendPart(result, span, t0, t1, moveFirst, closes);
        drawing = true;
    }
    return result;
}

}  // namespace ui
