/*
 * Paints shared renderers in the order they were added, so a later one covers an earlier one where
 * they overlap.
 */
#include "ui/kit/ChartCanvasLayer.h"

#include "ui/kit/ChartRenderer.h"

#include <algorithm>

namespace ui {

void ChartCanvasLayer::addRenderer(std::shared_ptr<ChartRenderer> renderer) {
    renderers_.push_back(std::move(renderer));
    setNeedsDisplay();
}

void ChartCanvasLayer::removeRenderer(const ChartRenderer* renderer) {
    // Matches by address and drops every entry of a renderer that was added twice.
    std::erase_if(renderers_, [renderer](const auto& held) { return held.get() == renderer; });
    setNeedsDisplay();
}

void ChartCanvasLayer::removeAllRenderers() {
    if (renderers_.empty()) return;
    renderers_.clear();
    setNeedsDisplay();
}

void ChartCanvasLayer::drawInContext(GraphicsContext& context) const {
    for (const auto& renderer : renderers_) renderer->drawInContext(context);
}

std::shared_ptr<Layer> ChartCanvasLayer::copyForPresentation() const {
    // The copy shares the renderers themselves, not just their values. Plain new is used because
    // make_shared can't reach the protected copy constructor.
    return std::shared_ptr<Layer>(new ChartCanvasLayer(*this));
}

}  // namespace ui
