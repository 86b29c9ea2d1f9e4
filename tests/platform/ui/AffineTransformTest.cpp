/*
 * Pins down composition order, rotation direction, inversion and the handling of sizes and rects
 * by sending known values through a transform and comparing them with coordinates worked out by
 * hand. The tests build their transforms from scratch, so they share no state and can run in any
 * order. Results that pass through trigonometry or an inverse are compared within a tolerance,
 * while scaled and shifted sizes and rects are compared exactly.
 */
#include "GeometryExpectations.h"
#include "ui/graphics/AffineTransform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ui {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(AffineTransformTest, ConcatenatingAppliesThisTransformFirst) {
    const auto translate = AffineTransform::makeTranslation(10, 0);
    const auto scale = AffineTransform::makeScale(2, 3);
    // Shifting first takes (1, 1) to (11, 1), which the scale turns into (22, 3). In the other
    // order the scale gives (2, 3) and the shift stays unscaled, giving (12, 3).
    expectPointNear(translate.concatenating(scale).apply(Point{1, 1}), {22, 3});
    expectPointNear(scale.concatenating(translate).apply(Point{1, 1}), {12, 3});
}

TEST(AffineTransformTest, BuildersPutTheNewStepBeforeTheExistingOne) {
    // As a context's transform grows: scale the drawing, then move inside the scaled space.
    const auto t = AffineTransform::makeScale(2, 2).translatedBy(5, 0);
    // The move of 5 is made in the doubled space, so the origin lands at 10; a move made after the
    // scale would land at 5.
    expectPointNear(t.apply(Point{0, 0}), {10, 0});
    const auto r = AffineTransform::makeTranslation(100, 0).rotatedBy(kPi / 2);
    expectPointNear(r.apply(Point{1, 0}), {100, 1});
    const auto s = AffineTransform::makeTranslation(0, 50).scaledBy(3, 1);
    expectPointNear(s.apply(Point{2, 2}), {6, 52});
}

TEST(AffineTransformTest, PositiveRotationTurnsClockwiseOnScreen) {
    expectPointNear(AffineTransform::makeRotation(kPi / 2).apply(Point{1, 0}), {0, 1});
    expectPointNear(AffineTransform::makeRotation(kPi).apply(Point{1, 2}), {-1, -2});
}

TEST(AffineTransformTest, InverseUndoesTheTransform) {
    // Rotation, uneven scale, mirrored y axis and translation together leave none of the six
    // coefficients at zero.
    const auto t =
        AffineTransform::makeRotation(0.7).concatenating(AffineTransform::makeScale(2, -0.5)).translatedBy(3, -8);
    const auto inverse = t.inverted();
    ASSERT_TRUE(inverse);
    for (const Point p : {Point{0, 0}, Point{12.5, -3}, Point{-40, 7}}) {
        // Both orders are tried, since the inverse has to cancel the transform from either side.
        expectPointNear(inverse->apply(t.apply(p)), p);
        expectPointNear(t.apply(inverse->apply(p)), p);
    }
    const auto roundTrip = t.concatenating(*inverse);
    EXPECT_NEAR(roundTrip.a, 1, 1e-12);
    EXPECT_NEAR(roundTrip.b, 0, 1e-12);
    EXPECT_NEAR(roundTrip.c, 0, 1e-12);
    EXPECT_NEAR(roundTrip.d, 1, 1e-12);
    EXPECT_NEAR(roundTrip.tx, 0, 1e-12);
    EXPECT_NEAR(roundTrip.ty, 0, 1e-12);
}

TEST(AffineTransformTest, FlatTransformsHaveNoInverse) {
    EXPECT_FALSE(AffineTransform::makeScale(0, 1).inverted());
    // The determinant is 1 * 4 - 2 * 2 = 0: the plane collapses onto a line although no
    // coefficient of the matrix part is zero.
    EXPECT_FALSE((AffineTransform{1, 2, 2, 4, 0, 0}.inverted()));
    EXPECT_TRUE(AffineTransform::identity().inverted());
}

TEST(AffineTransformTest, SizesIgnoreTranslationAndRectsTakeTheBoundingBox) {
    const auto t = AffineTransform::makeScale(2, 3).translatedBy(100, 100);
    EXPECT_EQ(t.apply(Size{4, 5}), (Size{8, 15}));
    // The translation was put before the scale, so the corner lands at (100 * 2, 100 * 3).
    EXPECT_EQ(t.apply(Rect{0, 0, 4, 5}), (Rect{200, 300, 8, 15}));

    const Rect turned = AffineTransform::makeRotation(kPi / 4).apply(Rect{0, 0, 1, 1});
    // Turned by 45 degrees, corner (0, 1) goes to about (-0.707, 0.707) and (1, 1) to (0, 1.414),
    // so the box starts left of the origin and is sqrt 2 on each side.
    EXPECT_NEAR(turned.x(), -std::numbers::sqrt2 / 2, 1e-9);
    EXPECT_NEAR(turned.y(), 0, 1e-9);
    EXPECT_NEAR(turned.width(), std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(turned.height(), std::numbers::sqrt2, 1e-9);
}

TEST(AffineTransformTest, IdentityIsRecognised) {
    EXPECT_TRUE(AffineTransform::identity().isIdentity());
    // 2 * 0.5 is exactly 1 in floating point, so no rounding is left over here.
    EXPECT_TRUE(AffineTransform::makeScale(2, 2).scaledBy(0.5, 0.5).isIdentity());
    EXPECT_FALSE(AffineTransform::makeTranslation(0, 1).isIdentity());
}

}  // namespace
}  // namespace ui
