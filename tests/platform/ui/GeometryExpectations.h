/*
 * Compares rects and points coordinate by coordinate with EXPECT_NEAR, so one call reports each
 * coordinate that is off and the test goes on; rects get a looser default tolerance than points.
 */
#pragma once

#include "ui/graphics/Geometry.h"

#include <gtest/gtest.h>

// Checks of computed geometry, each coordinate within a tolerance.

inline void expectRectNear(const ui::Rect& actual, const ui::Rect& expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

inline void expectPointNear(ui::Point actual, ui::Point expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
