/*
 * Checks path geometry through its visible results: bounds, the elements recorded, and which
 * points lie inside. Small builder functions make the curves and nested squares, and tables of
 * cases run through the calls where the inputs matter more than the steps. The expected values
 * assume that y grows downwards, so a clockwise arc goes from the right to the bottom.
 */
#include "GeometryExpectations.h"
#include "ui/graphics/BezierPath.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ui {
namespace {

// Angles are in radians, measured from the positive x axis towards positive y, so half of this
// points down.
constexpr double kPathPi = std::numbers::pi;

// The end point comes first, then the two control points. The height follows 30t(1 - t), which
// peaks at 7.5 halfway along.
BezierPath cubicBulge() {
    BezierPath path;
    path.moveTo({0, 0});
    path.curveTo({10, 0}, {0, 10}, {10, 10});
    return path;
}

// With one control point at y 10 the height follows 20t(1 - t), which peaks at 5, half of the way
// to it.
BezierPath quadBulge() {
    BezierPath path;
    path.moveTo({0, 0});
    path.quadCurveTo({10, 0}, {5, 10});
    return path;
}

struct BoundsCase {
    const char* name;
    BezierPath path;
    Rect expected;
};

TEST(BezierPathTest, BoundsFollowWhereThePathGoes) {
    // A rectangle of negative size covers the same area as its normalized form: from 15 back by 10
    // is 5, from 26 back by 20 is 6. The counter-clockwise arc from 0 to a quarter turn goes the
    // long way round, through the top and the left, so its bounds are those of the whole circle.
    const BoundsCase cases[] = {
        {"rect", BezierPath::rect({5, 6, 10, 20}), {5, 6, 10, 20}},
        {"rect of negative size", BezierPath::rect({15, 26, -10, -20}), {5, 6, 10, 20}},
        {"oval", BezierPath::oval({0, 0, 40, 20}), {0, 0, 40, 20}},
        {"rounded rect", BezierPath::roundedRect({1, 2, 30, 40}, 8), {1, 2, 30, 40}},
        {"quarter arc clockwise", BezierPath::arc({0, 0}, 10, 0, kPathPi / 2, true), {0, 0, 10, 10}},
        {"three quarters counter-clockwise", BezierPath::arc({0, 0}, 10, 0, kPathPi / 2, false), {-10, -10, 20, 20}},
        {"full turn clockwise", BezierPath::arc({5, 5}, 5, 0, 2 * kPathPi, true), {0, 0, 10, 10}},
        {"full turn counter-clockwise", BezierPath::arc({5, 5}, 5, 0, 2 * kPathPi, false), {0, 0, 10, 10}},
        // The curve reaches only three quarters of the way to its control points.
        {"cubic", cubicBulge(), {0, 0, 10, 7.5}},
        {"quadratic", quadBulge(), {0, 0, 10, 5}},
        {"empty", BezierPath(), {}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectNear(c.path.bounds(), c.expected, 1e-3);
    }
}

TEST(BezierPathTest, ArcJoinsTheCurrentPointWithALine) {
    BezierPath path;
    path.moveTo({0, 0});
    path.addArc({20, 0}, 5, kPathPi, 3 * kPathPi / 2, true);  // from (15, 0) up to (20, -5)
    // The move, the joining line and at least one piece of the arc. Stopping here on failure keeps
    // the indexing below within range.
    ASSERT_GE(path.elements().size(), 3u);
    EXPECT_EQ(path.elements()[1].kind, BezierPath::Element::Kind::lineTo);
    EXPECT_NEAR(path.elements()[1].points[0].x, 15, 1e-9);
    // The current point is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(path.currentPoint());
    EXPECT_NEAR(path.currentPoint()->x, 20, 1e-9);
    EXPECT_NEAR(path.currentPoint()->y, -5, 1e-9);
}

TEST(BezierPathTest, ArcStaysOnTheCircle) {
    const BezierPath circle = BezierPath::arc({0, 0}, 50, 0, 2 * kPathPi, true);
    // Sixteen directions from 0.1 to 6.1 radians, none of them along an axis.
    for (double angle = 0.1; angle < 2 * kPathPi; angle += 0.4) {
        const double r = 50 - 0.05;  // just inside the radius is inside; just outside is not
        EXPECT_TRUE(circle.contains({r * std::cos(angle), r * std::sin(angle)})) << angle;
        EXPECT_FALSE(circle.contains({(r + 0.2) * std::cos(angle), (r + 0.2) * std::sin(angle)})) << angle;
    }
}

TEST(BezierPathTest, LineWithoutCurrentPointStartsASubpathAndCloseReturnsToItsStart) {
    BezierPath path;
    path.lineTo({3, 4});
    // With nothing to draw from, the first line is recorded as a move to (3, 4). That makes it the
    // start of the subpath, to which close returns.
    EXPECT_EQ(path.elements().front().kind, BezierPath::Element::Kind::moveTo);
    path.lineTo({10, 4});
    path.close();
    EXPECT_EQ(path.currentPoint(), (Point{3, 4}));
}

// Two squares one inside the other; the inner one drawn either way round.
BezierPath nestedSquares(bool innerReversed) {
    // The outer square is the same in both variants; the direction of the inner one decides
    // whether the windings add up or cancel.
    BezierPath path = BezierPath::rect({0, 0, 100, 100});
    if (innerReversed) {
        path.moveTo({25, 25});
        path.lineTo({25, 75});
        path.lineTo({75, 75});
        path.lineTo({75, 25});
        path.close();
    } else {
        path.append(BezierPath::rect({25, 25, 50, 50}));
    }
    return path;
}

TEST(BezierPathTest, ContainsFollowsTheFillRule) {
    struct Case {
        const char* name;
        bool innerReversed;
        Point point;
        bool nonZero;
        bool evenOdd;
    };
    // At the centre two squares of the same direction give a winding of 2: inside by nonZero,
    // outside by evenOdd. Opposite directions give 1 - 1 = 0, outside by both. In the ring the
    // outer square alone counts, so both rules agree.
    const Case cases[] = {
        {"centre, same direction", false, {50, 50}, true, false},
        {"centre, opposite direction", true, {50, 50}, false, false},
        {"ring", false, {10, 50}, true, true},
        {"ring, opposite direction", true, {90, 90}, true, true},
        {"outside", false, {150, 50}, false, false},
        {"left of everything", false, {-5, 50}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BezierPath path = nestedSquares(c.innerReversed);
        EXPECT_EQ(path.contains(c.point, FillRule::nonZero), c.nonZero);
        EXPECT_EQ(path.contains(c.point, FillRule::evenOdd), c.evenOdd);
    }
}

TEST(BezierPathTest, ContainsUsesThePathsOwnRuleAndTreatsOpenPathsAsClosed) {
    BezierPath path = nestedSquares(false);
    // With no rule passed, the path's own applies. It starts as nonZero, under which the centre
    // with winding 2 is inside.
    EXPECT_TRUE(path.contains({50, 50}));
    path.setFillRule(FillRule::evenOdd);
    EXPECT_FALSE(path.contains({50, 50}));

    BezierPath triangle;
    triangle.moveTo({0, 0});
    triangle.lineTo({100, 0});
    triangle.lineTo({0, 100});
    // The side from (0, 100) back to (0, 0) is never drawn but is taken as closed. The slanted
    // side is x + y = 100, so a sum of 40 is inside and 160 outside.
    EXPECT_TRUE(triangle.contains({20, 20}));
    EXPECT_FALSE(triangle.contains({80, 80}));
}

TEST(BezierPathTest, RoundedCornersLeaveTheCornerOut) {
    // The radii run clockwise from the top left. The point (2, 2) lies about 25.5 from the
    // corner's centre (20, 20), beyond the radius of 20; (95, 95) lies about 49.5 from (60, 60),
    // beyond 40.
    const BezierPath path = BezierPath::roundedRect({0, 0, 100, 100}, CornerRadii{20, 0, 40, 0});
    EXPECT_FALSE(path.contains({2, 2}));    // top left, rounded
    EXPECT_TRUE(path.contains({99, 1}));    // top right, square
    EXPECT_FALSE(path.contains({95, 95}));  // bottom right, rounded more
    EXPECT_TRUE(path.contains({1, 99}));    // bottom left, square
    EXPECT_TRUE(path.contains({50, 50}));
}

TEST(BezierPathTest, RadiiAreCutToHalfTheShorterSide) {
    // A radius larger than the shape turns a 100 by 40 rectangle into a capsule with 20-point ends.
    const BezierPath capsule = BezierPath::roundedRect({0, 0, 100, 40}, 1000);
    expectRectNear(capsule.bounds(), {0, 0, 100, 40}, 1e-3);
    EXPECT_TRUE(capsule.contains({50, 1}));
    // About 24 from the centre of the rounding at (20, 20), so outside the radius of 20. The next
    // point is 19 from it, so inside.
    EXPECT_FALSE(capsule.contains({3, 3}));
    EXPECT_TRUE(capsule.contains({1, 20}));
    // A negative radius gives square corners.
    EXPECT_TRUE(BezierPath::roundedRect({0, 0, 100, 40}, -5).contains({0.5, 0.5}));
}

TEST(BezierPathTest, TransformedCopyMovesPointsAndKeepsLineSettings) {
    BezierPath path = BezierPath::rect({0, 0, 10, 10});
    path.setLineWidth(3);
    path.setLineDash({2, 1}, 0.5);
    // Scales first and moves afterwards: the corner (10, 10) goes to (20, 20), then to (25, 25).
    // In the other order the origin would land on (10, 10).
    const BezierPath moved =
        path.transformed(AffineTransform::makeScale(2, 2).concatenating(AffineTransform::makeTranslation(5, 5)));
    expectRectNear(moved.bounds(), {5, 5, 20, 20});
    // The width stays 3 although the shape doubles: the transform applies to points and not to
    // line settings.
    EXPECT_EQ(moved.lineWidth(), 3);
    EXPECT_EQ(moved.lineDash(), (std::vector<double>{2, 1}));
    expectRectNear(path.bounds(), {0, 0, 10, 10});
}

TEST(BezierPathTest, UnusableDashPatternsGiveSolidLines) {
    struct Case {
        std::vector<double> lengths;
        bool usable;
    };
    // A usable pattern has at least one length above zero and none that is negative or infinite. A
    // single zero beside a positive length is accepted.
    const Case cases[] = {
        {{4, 2}, true},
        {{0, 3}, true},
        {{}, false},
        {{0, 0}, false},
        {{4, -1}, false},
        {{4, std::numeric_limits<double>::infinity()}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BezierPath::isUsableDash(c.lengths), c.usable);
        BezierPath path;
        path.setLineDash(c.lengths, 1);
        // An unusable pattern leaves the stored dash empty, which stands for a solid line.
        EXPECT_EQ(path.lineDash().empty(), !c.usable);
    }
}

}  // namespace
}  // namespace ui
