#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/ChartRenderer.h"

namespace ui {

// A straight line between two points of its canvas.
class ChartLineRenderer : public ChartRenderer {
public:
    Point start;
    Point end;
    double width = 1;
    Color color = Color::black();

    void drawInContext(GraphicsContext& context) const override;
};

}  // namespace ui
