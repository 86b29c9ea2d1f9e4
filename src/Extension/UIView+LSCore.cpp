/*
 * Rounds chosen corners with a shape layer used as the layer's mask. The short form lays the view
 * out and hands its bounds to the long form, which turns the corner bits into four radii. Setting
 * the mask replaces the one before, so corners from two calls do not add up.
 */
#include "Extension/UIView+LSCore.h"

#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"

namespace {

double radiusIf(unsigned corners, unsigned corner, double radius) { return (corners & corner) ? radius : 0; }

}  // namespace

void zt_addRoundedCorners(ui::View& view, unsigned corners, ui::Size radii) {
    // Before layout the bounds may be empty or out of date, and the mask would be cut to that
    // size.
    view.layoutIfNeeded();
    zt_addRoundedCorners(view, corners, radii, view.bounds());
}

void zt_addRoundedCorners(ui::View& view, unsigned corners, ui::Size radii, const ui::Rect& viewRect) {
    // A corner rounds as a circle of the smaller radius, as the platform's
    // rounded-rectangle path does with two radii.
    const double radius = std::min(radii.width, radii.height);
    // With radii 8 by 12 and the two minY bits set, the smaller radius is used and this gives {8,
    // 8, 0, 0}.
    const ui::CornerRadii chosen{radiusIf(corners, ui::Layer::minXMinYCorner, radius),
                                 radiusIf(corners, ui::Layer::maxXMinYCorner, radius),
                                 radiusIf(corners, ui::Layer::maxXMaxYCorner, radius),
                                 radiusIf(corners, ui::Layer::minXMaxYCorner, radius)};
    auto mask = std::make_shared<ui::ShapeLayer>();
    mask->setFrame(view.bounds());
    mask->setPath(ui::BezierPath::roundedRect(viewRect, chosen));
    view.layer()->setMask(mask);
}
