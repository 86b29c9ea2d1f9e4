#pragma once

#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

// Small images drawn in code for the image helpers' tests.

// A transparent canvas with a rectangle of colour on it.
inline ui::ImagePtr imageWithRect(ui::Size size, double scale, const ui::Rect& rect, const ui::Color& color) {
    return ui::BitmapContext::render(size, scale, [&](ui::GraphicsContext& context) {
        context.setFillColor(color);
        context.fillRect(rect);
    });
}

inline ui::ImagePtr filledImage(ui::Size size, double scale, const ui::Color& color) {
    return imageWithRect(size, scale, {{0, 0}, size}, color);
}

// Whether the pixel shows the colour, each component within a step or two of 0-255.
inline ::testing::AssertionResult pixelIs(const ui::Image& image, int x, int y, const ui::Color& expected) {
    const std::optional<ui::Color> color = image.colorAtPixel(x, y);
    if (!color) return ::testing::AssertionFailure() << "no pixel at " << x << ", " << y;
    const double tolerance = 2.5 / 255;
    const bool same =
        std::abs(color->red - expected.red) <= tolerance && std::abs(color->green - expected.green) <= tolerance &&
        std::abs(color->blue - expected.blue) <= tolerance && std::abs(color->alpha - expected.alpha) <= tolerance;
    if (expected.alpha == 0 && color->alpha <= tolerance) return ::testing::AssertionSuccess();
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " is rgba(" << color->red * 255 << ", "
                                         << color->green * 255 << ", " << color->blue * 255 << ", "
                                         << color->alpha * 255 << ")";
}
