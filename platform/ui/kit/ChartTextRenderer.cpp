/*
 * Places a text box around an anchor and paints its fill, then its border, then the text.
 * Measuring and drawing use the same cached layout and the same boxFrame() arithmetic, so a frame
 * asked for beforehand matches the one drawn while the fields stay unchanged.
 */
#include "ui/kit/ChartTextRenderer.h"

#include "ui/graphics/GraphicsContext.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>

namespace ui {

namespace {

AttributedString styled(const ChartTextRenderer& renderer) {
    // An attributed text wins outright: text, font and textColor are then ignored.
    if (renderer.attributedText) return *renderer.attributedText;
    return AttributedString(renderer.text, TextAttributes{.font = renderer.font, .foregroundColor = renderer.textColor});
}

// Chart texts repeat from one drawing to the next (axis prices, dates, the
// value boxes): their layouts are kept instead of shaping the same text again
// on every frame.
std::shared_ptr<const TextLayout> chartTextLayout(const AttributedString& text) {
    return TextLayoutCache::shared().layout(text);
}

}  // namespace

Rect ChartTextRenderer::boxFrame() const { return boxFrame(chartTextLayout(styled(*this))->size()); }

Rect ChartTextRenderer::boxFrame(Size textSize) const {
    const double width = textSize.width + insets.left + insets.right;
    const double height = textSize.height + insets.top + insets.bottom;
    // Ratio 1 starts the box at the anchor, 0 centres it and -1 ends it there: for a width of 40
    // and an anchor at 100, x is 100, 80 or 60. The vertical ratio works the same way downwards.
    double x = anchor.x + width * (anchorRatio.x - 1) / 2;
    const double y = anchor.y + height * (anchorRatio.y - 1) / 2;
    if (horizontalRange) {
        // The left limit comes second and wins, so a box wider than the range starts at minX and
        // overflows on the right.
        x = std::min(x, horizontalRange->maxX - width);
        x = std::max(x, horizontalRange->minX);
    }
    return Rect(x, y, width, height);
}

void ChartTextRenderer::drawInContext(GraphicsContext& context) const {
    // Without text neither fill nor border is drawn, though boxFrame() has no such check and still
    // answers with a box.
    if (attributedText ? attributedText->empty() : text.empty()) return;
    const auto layout = chartTextLayout(styled(*this));
    const Rect box = boxFrame(layout->size());
    const BezierPath shape = cornerRadius > 0 ? BezierPath::roundedRect(box, cornerRadius) : BezierPath::rect(box);
    context.saveGState();
    if (fillColor) {
        context.setFillColor(*fillColor);
        context.fill(shape);
    }
    if (borderColor && borderWidth > 0) {
        BezierPath border = shape;
        border.setLineWidth(borderWidth);
        context.setStrokeColor(*borderColor);
        context.stroke(border);
    }
    layout->draw(context.cairo(), Point{box.origin.x + insets.left, box.origin.y + insets.top});
    context.restoreGState();
}

}  // namespace ui
