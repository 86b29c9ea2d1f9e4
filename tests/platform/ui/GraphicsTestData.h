#pragma once

#include "BuildPaths.h"
#include "support/TestColors.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/GraphicsContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

namespace ui::test {


// tests/data of the source tree.
inline std::filesystem::path testDataDir() {
    return std::filesystem::path(VEXLIN_SOURCE_DIR) / "tests" / "data";
}

// Whether a pixel read back has the expected colour, each component within tolerance.
inline ::testing::AssertionResult colorNear(const std::optional<Color>& actual, const Color& expected,
                                            double tolerance = 2.0 / 255) {
    auto describe = [](const Color& c) {
        std::ostringstream out;
        out << "(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
        return out.str();
    };
    if (!actual) return ::testing::AssertionFailure() << "no pixel there, expected " << describe(expected);
    // Components of a transparent pixel carry no colour; only alpha is compared then.
    const bool clear = expected.alpha == 0;
    const bool near = std::abs(actual->alpha - expected.alpha) <= tolerance &&
                      (clear || (std::abs(actual->red - expected.red) <= tolerance &&
                                 std::abs(actual->green - expected.green) <= tolerance &&
                                 std::abs(actual->blue - expected.blue) <= tolerance));
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << describe(*actual) << ", expected " << describe(expected);
}

// Draws at one pixel per point, so that pixel and point coordinates agree.
inline ImagePtr render(Size size, const std::function<void(GraphicsContext&)>& draw) {
    ImagePtr image = BitmapContext::render(size, 1, draw);
    EXPECT_TRUE(image);
    return image;
}

// A picture of one colour, one pixel per point.
inline ImagePtr solidImage(Size size, const Color& color) {
    return BitmapContext::render(size, 1, [&](GraphicsContext& context) {
        context.setFillColor(color);
        context.fillRect({{0, 0}, size});
    });
}

}  // namespace ui::test
