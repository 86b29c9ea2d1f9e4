/*
 * Paints a disc in up to two passes, the flat fill first and the gradient over it.
 */
#include "ui/kit/ChartCircleRenderer.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/GraphicsContext.h"

namespace ui {

void ChartCircleRenderer::drawInContext(GraphicsContext& context) const {
    if (radius <= 0) return;
    const BezierPath circle = BezierPath::oval(Rect(center.x - radius, center.y - radius, 2 * radius, 2 * radius));
    context.saveGState();
    if (fillColor) {
        context.setFillColor(*fillColor);
        context.fill(circle);
    }
    if (gradientColors) {
        // Confines the gradient to the disc; the clip lasts until restoreGState(). With radius 40
        // the colour stops fall 10 and 30 from the centre.
        context.clipTo(circle);
        const Gradient gradient({gradientColors->first, gradientColors->second}, {0.25, 0.75});
        context.drawRadialGradient(gradient, center, 0, center, radius);
    }
    context.restoreGState();
}

}  // namespace ui
