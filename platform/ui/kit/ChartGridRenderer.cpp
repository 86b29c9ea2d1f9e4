/*
 * Gathers the lines of both directions into one path and strokes it once, so they share a width
 * and a colour.
 */
#include "ui/kit/ChartGridRenderer.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

namespace ui {

namespace {

// Half a point of slack so the far edge is drawn despite rounding.
constexpr double kGridEdgeSlack = 0.5;

}  // namespace

void ChartGridRenderer::drawInContext(GraphicsContext& context) const {
    BezierPath lines;
    // The check also keeps the loop from running forever on a zero step.
    if (rowSpacing > 0) {
        // A height of 100 with spacing 25 gives lines at 0, 25, 50, 75 and 100, the last one even
        // if the sum drifts slightly past 100.
        for (double y = rect.minY(); y <= rect.maxY() + kGridEdgeSlack; y += rowSpacing) {
            lines.moveTo({rect.minX(), y});
            lines.lineTo({rect.maxX(), y});
        }
    }
    if (columnSpacing > 0) {
        for (double x = rect.minX(); x <= rect.maxX() + kGridEdgeSlack; x += columnSpacing) {
            lines.moveTo({x, rect.minY()});
            lines.lineTo({x, rect.maxY()});
        }
    }
    lines.setLineWidth(lineWidth);
    context.saveGState();
    context.setStrokeColor(color);
    context.stroke(lines);
    context.restoreGState();
}

}  // namespace ui
