/*
 * Draws one dashed stroke as a shape layer under the view's own layer. The factory only stores the
 * settings; the stroke appears at the first layout with a non-zero size, or at once through the
 * redraw call. Both ways detach the previous layer before making another, because the drawing
 * method adds a sublayer and leaves keeping track of it to its caller.
 */
#include "StockChart/DashLine/PXMDashLineView.h"

#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"

std::shared_ptr<PXMDashLineView> PXMDashLineView::dashLineViewWithMftSettleLineLength(int64_t lineLength,
                                                                                      int64_t lineSpacing,
                                                                                      const ui::Color& storkColor,
                                                                                      const ui::Color& fillColor,
                                                                                      bool lineDirection) {
    auto view = std::make_shared<PXMDashLineView>();
    view->lineLength = lineLength;
    view->lineSpacing = lineSpacing;
    view->storkColor = storkColor;
    view->fillColor = fillColor;
    view->isHorizonal = lineDirection;
    return view;
}

PXMDashLineView::PXMDashLineView(const ui::Rect& frame) : ui::View(frame) {}

void PXMDashLineView::redrawWithMftSettleLineLength(int64_t length, int64_t spacing, const ui::Color& stroke,
                                                    const ui::Color& fill) {
    lineLength = length;
    lineSpacing = spacing;
    storkColor = stroke;
    fillColor = fill;
    // The old layer has to leave first: the draw call adds another sublayer, and the assignment
    // drops the member through which the old one is detached.
    if (shapeLayer_) shapeLayer_->removeFromSuperlayer();
    shapeLayer_ = drawDashLineByCAShapeLayerWithMftSettleLineLength(length, spacing, stroke, fill, isHorizonal);
}

std::shared_ptr<ui::ShapeLayer> PXMDashLineView::drawDashLineByCAShapeLayerWithMftSettleLineLength(
    int64_t length, int64_t spacing, const ui::Color& lineColor, const ui::Color& fill, bool lineDirection) {
    const double width = bounds().width();
    const double height = bounds().height();
    auto line = std::make_shared<ui::ShapeLayer>();
    line->setBounds(bounds());
    // The horizontal path runs along the layer's top edge, so the layer sits half a height lower
    // to bring the stroke to the middle: with height 2 it is centred at y 2 and its top edge lies
    // at y 1.
    line->setPosition(lineDirection ? ui::Point{width / 2, height} : ui::Point{width / 2, height / 2});
    line->setFillColor(fill);
    line->setStrokeColor(lineColor);
    line->setLineWidth(lineDirection ? height : width);
    line->setLineJoin(ui::LineJoin::round);
    line->setLineDashPattern({static_cast<double>(length), static_cast<double>(spacing)});
    ui::BezierPath path;
    path.moveTo({0, 0});
    path.lineTo(lineDirection ? ui::Point{width, 0} : ui::Point{0, height});
    line->setPath(std::move(path));
    layer()->addSublayer(line);
    return line;
}

void PXMDashLineView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Path and line width were computed from the bounds, so a layer is kept only while they still
    // match.
    if (!shapeLayer_ || shapeLayer_->bounds() != bounds()) {
        if (shapeLayer_) shapeLayer_->removeFromSuperlayer();
        shapeLayer_.reset();
    }
    // Without an area shapeLayer_ stays null, so the next layout tries again.
    if (shapeLayer_ || bounds().width() == 0 || bounds().height() == 0) return;
    shapeLayer_ = drawDashLineByCAShapeLayerWithMftSettleLineLength(lineLength, lineSpacing, storkColor, fillColor,
                                                                    isHorizonal);
}
