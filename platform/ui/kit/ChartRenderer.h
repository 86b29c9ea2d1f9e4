#pragma once

namespace ui {

class GraphicsContext;

// One piece of chart drawing (a line, a label) that a ChartCanvasLayer draws
// in its turn. Renderers keep their own geometry and style; the owner
// changes them and asks the canvas to redraw.
class ChartRenderer {
public:
    virtual ~ChartRenderer() = default;
    virtual void drawInContext(GraphicsContext& context) const = 0;
};

}  // namespace ui
