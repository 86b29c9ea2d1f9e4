/*
 * Measures, places and paints a text balloon. boxFrame() picks the side of the spot and returns
 * one frame for box and point together; draw() reads the side back from that frame and splits it
 * into a rounded body and a triangle. Both get their layout from balloonText() through the shared
 * cache, so the text is drawn at the size it was measured.
 */
#include "ui/kit/ChartBalloonMarker.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"
#include "ui/text/TextLayoutCache.h"

#include <algorithm>

namespace ui {

namespace {

AttributedString balloonText(const ChartBalloonMarker& marker) {
    return AttributedString(marker.text, TextAttributes{.font = marker.font, .foregroundColor = marker.textColor});
}

}  // namespace

Size ChartBalloonMarker::textSize() const { return TextLayoutCache::shared().layout(balloonText(*this))->size(); }

Rect ChartBalloonMarker::boxFrame(Point spot, const Rect& bounds) const {
    const Size text = textSize();
    const double width = std::max(minimumSize.width, text.width + insets.left + insets.right);
    const double height = std::max(minimumSize.height, text.height + insets.top + insets.bottom);
    double x = spot.x - width / 2;
    // The left limit is applied last, so a box wider than the bounds starts at their left edge and
    // runs out on the right.
    x = std::max(bounds.minX(), std::min(x, bounds.maxX() - width));
    const double above = spot.y - height;
    // Without room above, the box hangs under the spot with the point turned up.
    const double y = above >= bounds.minY() ? above : spot.y;
    return Rect{x, y, width, height};
}

void ChartBalloonMarker::draw(GraphicsContext& context, Point spot, const Rect& bounds) const {
    const Rect frame = boxFrame(spot, bounds);
    // A box below starts exactly at spot.y, one above starts a full height higher, so the top edge
    // alone tells them apart.
    const bool below = frame.minY() >= spot.y;
    const double bodyTop = below ? frame.minY() + kArrowHeight : frame.minY();
    const Rect body{frame.minX(), bodyTop, frame.width(), frame.height() - kArrowHeight};
    BezierPath shape = BezierPath::roundedRect(body, 4);
    // Keeps the triangle's base clear of the rounded corners: the tip stays 7 + 4 = 11 in from
    // either side. The clamp needs a body at least 22 wide, which the default minimumSize gives.
    const double tipX = std::clamp(spot.x, body.minX() + kArrowWidth / 2 + 4, body.maxX() - kArrowWidth / 2 - 4);
    const double baseY = below ? body.minY() : body.maxY();
    BezierPath arrow;
    arrow.moveTo(Point{tipX - kArrowWidth / 2, baseY});
    arrow.lineTo(Point{tipX, below ? frame.minY() : frame.maxY()});
    arrow.lineTo(Point{tipX + kArrowWidth / 2, baseY});
    arrow.close();
    context.saveGState();
    context.setFillColor(fillColor);
    context.fill(shape);
    context.fill(arrow);
    const auto layout = TextLayoutCache::shared().layout(balloonText(*this));
    // Inside the top, left and right insets; the bottom one holds the point.
    layout->draw(context.cairo(),
                 Point{body.minX() + (body.width() - layout->size().width) / 2, body.minY() + insets.top});
    context.restoreGState();
}

}  // namespace ui
