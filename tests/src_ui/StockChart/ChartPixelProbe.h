#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

// Whether a drawn colour is the expected one, every channel within tolerance.
inline bool chartColourNear(const ui::Color& drawn, const ui::Color& expected, double tolerance) {
    return std::abs(drawn.red - expected.red) <= tolerance && std::abs(drawn.green - expected.green) <= tolerance &&
           std::abs(drawn.blue - expected.blue) <= tolerance;
}

// Whether the picture (of a window, at its scale) shows the colour at a
// point given in window points, every channel within tolerance; with a
// reach, anywhere within that many points of it (a thin line passes within
// a pixel or two of the point it is drawn through). A failure names the
// colour drawn at the point instead.
inline ::testing::AssertionResult chartDrawsColourAt(const ui::Image& picture, ui::Point point,
                                                     const ui::Color& expected, double tolerance = 0.1,
                                                     double reach = 0) {
    const double scale = picture.scale();
    const int x = static_cast<int>(std::floor(point.x * scale));
    const int y = static_cast<int>(std::floor(point.y * scale));
    const int pixels = static_cast<int>(std::ceil(reach * scale));
    for (int dy = -pixels; dy <= pixels; ++dy) {
        for (int dx = -pixels; dx <= pixels; ++dx) {
            const auto drawn = picture.colorAtPixel(x + dx, y + dy);
            if (drawn && chartColourNear(*drawn, expected, tolerance)) return ::testing::AssertionSuccess();
        }
    }
    const auto drawn = picture.colorAtPixel(x, y);
    if (!drawn) return ::testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") is outside the picture";
    return ::testing::AssertionFailure() << "at (" << point.x << ", " << point.y << ") the picture shows rgb("
                                         << drawn->red << ", " << drawn->green << ", " << drawn->blue
                                         << ") instead of rgb(" << expected.red << ", " << expected.green << ", "
                                         << expected.blue << ")";
}

// How many pixels of the picture inside a rectangle in window points show
// the colour, every channel within tolerance.
inline std::size_t chartColourPixels(const ui::Image& picture, const ui::Rect& area, const ui::Color& colour,
                                     double tolerance = 0.06) {
    const double scale = picture.scale();
    std::size_t count = 0;
    for (int y = static_cast<int>(std::ceil(area.minY() * scale)); y < static_cast<int>(area.maxY() * scale); ++y) {
        for (int x = static_cast<int>(std::ceil(area.minX() * scale)); x < static_cast<int>(area.maxX() * scale); ++x) {
            const auto drawn = picture.colorAtPixel(x, y);
            if (drawn && chartColourNear(*drawn, colour, tolerance)) ++count;
        }
    }
    return count;
}
