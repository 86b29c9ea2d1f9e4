#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/ChartRenderer.h"

#include <optional>
#include <utility>

namespace ui {

// A dot: filled with one colour, or painted with a radial gradient from the
// centre outwards (the first colour at a quarter of the radius, the second
// at three quarters), or both. A new one has radius 0 and draws nothing.
class ChartCircleRenderer : public ChartRenderer {
public:
    Point center;
    double radius = 0;
    std::optional<Color> fillColor;
    std::optional<std::pair<Color, Color>> gradientColors;

    void drawInContext(GraphicsContext& context) const override;
};

}  // namespace ui
