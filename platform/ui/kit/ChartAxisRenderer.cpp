/*
 * Draws an axis as an optional line plus one text per evenly spaced point. anchorPoints() works
 * the points out afresh from the axis on each call, and texts(), textFrame() and drawInContext()
 * all start from it, so their indexes agree while the axis stays unchanged. placedText() sets the
 * geometry for both measuring and drawing, so textFrame() gives the drawn box when it is passed
 * the drawn text.
 */
#include "ui/kit/ChartAxisRenderer.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/ChartTextRenderer.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::vector<Point> ChartAxisRenderer::anchorPoints() const {
    if (axis.spacing <= 0) return {};
    const double dx = axis.to.x - axis.from.x;
    const double dy = axis.to.y - axis.from.y;
    const double length = std::hypot(dx, dy);
    // The 0.1 keeps an end point that rounding would lose, and lets the last point overshoot
    // slightly: length 98 with spacing 25 gives 4.02, so 5 points, the last one 2 past the end.
    const auto count = static_cast<std::size_t>(length / axis.spacing + 0.1) + 1;
    std::vector<Point> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // An axis of no length still has one point, at its start; the check avoids dividing by
        // zero.
        const double along = length > 0 ? axis.spacing * static_cast<double>(i) / length : 0;
        points.push_back({axis.from.x + dx * along, axis.from.y + dy * along});
    }
    return points;
}

std::vector<std::string> ChartAxisRenderer::texts() const {
    const std::vector<Point> points = anchorPoints();
    std::vector<std::string> result;
    result.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (textBlock) {
            result.push_back(textBlock(i, points.size(), points[i]));
        } else {
            result.push_back(i < labels.size() ? labels[i] : std::string());
        }
    }
    return result;
}

Rect ChartAxisRenderer::textFrame(std::size_t index, const std::string& text) const {
    const std::vector<Point> points = anchorPoints();
    // placedText() indexes the points unchecked, so an index past the end is answered here with an
    // empty frame.
    if (index >= points.size()) return {};
    return placedText(index, points, text).boxFrame();
}

ChartTextRenderer ChartAxisRenderer::placedText(std::size_t index, const std::vector<Point>& points,
                                                const std::string& text) const {
    ChartTextRenderer label;
    label.text = text;
    label.font = font;
    label.anchor = points[index];
    label.anchorRatio = anchorRatio;
    // A single point counts as both first and last. On a vertical axis the range has no width, so
    // the text's left edge lands on the line.
    if (keepsEndsInside && (index == 0 || index + 1 == points.size())) {
        label.horizontalRange = {std::min(axis.from.x, axis.to.x), std::max(axis.from.x, axis.to.x)};
    }
    return label;
}

void ChartAxisRenderer::addText(std::string text, Point point) {
    addedTexts_.push_back({std::move(text), point});
}

void ChartAxisRenderer::drawInContext(GraphicsContext& context) const {
    if (drawsLine) {
        BezierPath line;
        line.moveTo(axis.from);
        line.lineTo(axis.to);
        line.setLineWidth(lineWidth);
        context.saveGState();
        context.setStrokeColor(lineColor);
        context.stroke(line);
        context.restoreGState();
    }
    const std::vector<Point> points = anchorPoints();
    const std::vector<std::string> strings = texts();
    for (std::size_t i = 0; i < points.size(); ++i) {
        ChartTextRenderer label = placedText(i, points, strings[i]);
        label.textColor = i < textColors.size() ? textColors[i] : textColor;
        label.drawInContext(context);
    }
    // These skip placedText(), so neither anchorRatio nor keepsEndsInside moves them.
    for (const AddedText& added : addedTexts_) {
        ChartTextRenderer label;
        label.text = added.text;
        label.font = font;
        label.textColor = textColor;
        label.anchor = added.point;
        label.drawInContext(context);
    }
}

}  // namespace ui
