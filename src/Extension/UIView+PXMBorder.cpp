/*
 * Draws a dashed rounded outline as a shape layer at index 0 of the view's sublayers. Frame and
 * path are taken from the bounds once, so after a resize the caller must update both on the
 * returned layer, or remove it before calling again, as each call adds another.
 */
#include "Extension/UIView+PXMBorder.h"

#include "ui/graphics/BezierPath.h"
#include "ui/view/Layer.h"

std::shared_ptr<ui::ShapeLayer> createViewDashBorderWithColor(ui::View& view, const ui::Color& color,
                                                              const ui::Color& fillColor, double cornerRadius,
                                                              double borderWith, std::vector<double> lineDashPattern) {
    auto border = std::make_shared<ui::ShapeLayer>();
    border->setFrame(view.bounds());
    border->setPath(ui::BezierPath::roundedRect(view.bounds(), cornerRadius));
    border->setStrokeColor(color);
    border->setFillColor(fillColor);
    border->setLineWidth(borderWith);
    border->setLineDashPattern(std::move(lineDashPattern));
    view.layer()->insertSublayer(border, 0);
    return border;
}
