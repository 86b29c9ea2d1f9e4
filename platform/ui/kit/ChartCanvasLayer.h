#pragma once

#include "ui/view/Layer.h"

#include <memory>
#include <vector>

namespace ui {

class ChartRenderer;

// A layer that draws an ordered list of renderers, first to last, over its
// own background and under its sublayers. Changing the list marks it for
// redrawing; a renderer changed in place needs setNeedsDisplay().
class ChartCanvasLayer : public Layer {
public:
    ChartCanvasLayer() = default;

    const std::vector<std::shared_ptr<ChartRenderer>>& renderers() const { return renderers_; }
    void addRenderer(std::shared_ptr<ChartRenderer> renderer);
    void removeRenderer(const ChartRenderer* renderer);
    void removeAllRenderers();

    void drawInContext(GraphicsContext& context) const override;

protected:
    ChartCanvasLayer(const ChartCanvasLayer&) = default;
    std::shared_ptr<Layer> copyForPresentation() const override;

private:
    std::vector<std::shared_ptr<ChartRenderer>> renderers_;
};

}  // namespace ui
