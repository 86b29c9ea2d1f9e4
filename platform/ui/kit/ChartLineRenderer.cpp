/*
 * Strokes one segment, setting the colour inside a saved graphics state so that it doesn't carry
 * over to later drawing.
 */
#include "ui/kit/ChartLineRenderer.h"

#include "ui/graphics/GraphicsContext.h"

namespace ui {

void ChartLineRenderer::drawInContext(GraphicsContext& context) const {
    BezierPath path;
    path.moveTo(start);
    path.lineTo(end);
    path.setLineWidth(width);
    context.saveGState();
    context.setStrokeColor(color);
    context.stroke(path);
    context.restoreGState();
}

}  // namespace ui
