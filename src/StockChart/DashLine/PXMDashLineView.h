#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>

namespace ui {
class ShapeLayer;
}

// One straight dashed line filling the view's thickness: horizontal along
// its middle, or vertical along its left edge (a vertical stroke as wide as
// the view straddles that edge, so callers place the left edge where the
// line's centre belongs). The drawing layer is made anew at the first layout
// with a size and on every change of size.
class PXMDashLineView : public ui::View {
public:
    static std::shared_ptr<PXMDashLineView> dashLineViewWithMftSettleLineLength(int64_t lineLength, int64_t lineSpacing,
                                                                                const ui::Color& storkColor,
                                                                                const ui::Color& fillColor,
                                                                                bool lineDirection);

    explicit PXMDashLineView(const ui::Rect& frame = {});

    const std::shared_ptr<ui::ShapeLayer>& shapeLayer() const { return shapeLayer_; }
    int64_t lineSpacing = 2;
    int64_t lineLength = 2;
    ui::Color storkColor = ui::Color::rgba(2.0 / 3, 2.0 / 3, 2.0 / 3);  // light grey
    ui::Color fillColor = ui::Color::clear();
    bool isHorizonal = true;

    // Stores the values and draws a new layer at once, whatever the size.
    void redrawWithMftSettleLineLength(int64_t lineLength, int64_t lineSpacing, const ui::Color& storkColor,
                                       const ui::Color& fillColor);
    std::shared_ptr<ui::ShapeLayer> drawDashLineByCAShapeLayerWithMftSettleLineLength(int64_t lineLength,
                                                                                     int64_t lineSpacing,
                                                                                     const ui::Color& lineColor,
                                                                                     const ui::Color& fillColor,
                                                                                     bool lineDirection);

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ShapeLayer> shapeLayer_;
};
