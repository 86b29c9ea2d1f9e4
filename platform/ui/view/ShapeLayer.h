#pragma once

#include "ui/view/Layer.h"
#include "ui/view/ShapeRaster.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// A layer that draws a path, filled and stroked, in its own coordinates.
// The path is not cut to the bounds. strokeStart and strokeEnd draw only
// that part of the stroke (fractions of the path's length), which animates
// as a line being drawn. A shape drawn twice alike is kept as coverage masks
// and painted from them while it stays so (a list's sparklines as it
// scrolls); one whose path is set anew on every frame is drawn straight.
class ShapeLayer : public Layer {
public:
    ShapeLayer() = default;

    const std::optional<BezierPath>& path() const { return path_; }
    void setPath(std::optional<BezierPath> path);
    // No fill colour fills nothing; the default is black.
    const std::optional<Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<Color> color);
    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) {
        fillRule_ = rule;
        shapeChanged();
    }
    // No stroke colour (the default) strokes nothing.
    const std::optional<Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<Color> color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<double> pattern) {
        lineDashPattern_ = std::move(pattern);
        shapeChanged();
    }
    double lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(double phase) {
        lineDashPhase_ = phase;
        shapeChanged();
    }
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap) {
        lineCap_ = cap;
        shapeChanged();
    }
    LineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(LineJoin join) {
        lineJoin_ = join;
        shapeChanged();
    }
    double miterLimit() const { return miterLimit_; }
    void setMiterLimit(double limit) {
        miterLimit_ = limit;
        shapeChanged();
    }
    double strokeStart() const { return strokeStart_; }
    void setStrokeStart(double fraction);
    double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double fraction);

    // Edges with 16 levels of coverage instead of 256: several times cheaper
    // to draw for long lines, and hard to tell apart at a scale of 3. For
    // paths redrawn on every frame, such as a chart's while it scrolls.
    bool fastAntialiasing() const { return fastAntialiasing_; }
    void setFastAntialiasing(bool fast) {
        fastAntialiasing_ = fast;
        shapeChanged();
    }

    void drawInContext(GraphicsContext& context) const override;
    bool clipsDrawingToBounds() const override { return false; }
    Rect drawingExtent() const override;

    std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const override;
    bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;

protected:
    ShapeLayer(const ShapeLayer&) = default;
    std::shared_ptr<Layer> copyForPresentation() const override;

private:
    // A property of the outline changed: what it draws is made again.
    void shapeChanged() {
        ++shapeVersion_;
        changed();
    }
    friend struct ShapeLayerTestPeer;

    // A drawing of the shape with this version of its settings, at this placement.
    struct Drawn {
        uint64_t version = 0;
        ShapeRaster::Placement placement;
        bool operator==(const Drawn&) const = default;
    };

    bool fills() const;
    bool strokes() const;
    void drawPath(GraphicsContext& context) const;
    // Fills or strokes the shape in the context's fill or stroke colour.
    void fillShape(GraphicsContext& context) const;
    void strokeShape(GraphicsContext& context) const;
    // How far a stroke can reach past the path.
    double strokeReach() const;
    // Paints the shape from its kept masks, making them on its second drawing
    // alike; false where it must be drawn straight.
    bool drawKept(GraphicsContext& context) const;

    std::optional<BezierPath> path_;
    std::optional<Color> fillColor_ = Color::black();
    FillRule fillRule_ = FillRule::nonZero;
    std::optional<Color> strokeColor_;
    double lineWidth_ = 1;
    std::vector<double> lineDashPattern_;
    double lineDashPhase_ = 0;
    LineCap lineCap_ = LineCap::butt;
    LineJoin lineJoin_ = LineJoin::miter;
    double miterLimit_ = 10;
    double strokeStart_ = 0;
    double strokeEnd_ = 1;
    bool fastAntialiasing_ = false;
    // Counts every change of what the shape's masks depend on.
    uint64_t shapeVersion_ = 0;
    mutable std::optional<Drawn> lastDrawn_;
    mutable std::shared_ptr<const ShapeRaster> raster_;
};

}  // namespace ui
