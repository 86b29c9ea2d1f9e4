#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/ChartRenderer.h"

namespace ui {

// Grid lines over a rectangle: horizontal ones every rowSpacing from its top
// and vertical ones every columnSpacing from its left, edges included. A
// spacing of 0 draws no lines of that direction.
class ChartGridRenderer : public ChartRenderer {
public:
    Rect rect;
    double rowSpacing = 0;
    double columnSpacing = 0;
    double lineWidth = 0.5;
    Color color = Color::rgb255(225, 225, 225);

    void drawInContext(GraphicsContext& context) const override;
};

}  // namespace ui
