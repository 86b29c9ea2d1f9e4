#pragma once

#include "ui/view/Layer.h"

#include <vector>

namespace ui {

// A layer that draws a path, filled and stroked, in its own coordinates.
// The path is not cut to the bounds. strokeStart and strokeEnd draw only
// that part of the stroke (fractions of the path's length), which animates
// as a line being drawn.
class ShapeLayer : public Layer {
public:
    ShapeLayer() = default;

    const std::optional<BezierPath>& path() const { return path_; }
    void setPath(std::optional<BezierPath> path);
    // No fill colour fills nothing; the default is black.
    const std::optional<Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<Color> color);
    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) { fillRule_ = rule; }
    // No stroke colour (the default) strokes nothing.
    const std::optional<Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<Color> color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<double> pattern) { lineDashPattern_ = std::move(pattern); }
    double lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(double phase) { lineDashPhase_ = phase; }
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap) { lineCap_ = cap; }
    LineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(LineJoin join) { lineJoin_ = join; }
    double miterLimit() const { return miterLimit_; }
    void setMiterLimit(double limit) { miterLimit_ = limit; }
    double strokeStart() const { return strokeStart_; }
    void setStrokeStart(double fraction);
    double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double fraction);

    // Edges with 16 levels of coverage instead of 256: several times cheaper
    // to draw for long lines, and hard to tell apart at a scale of 3. For
    // paths redrawn on every frame, such as a chart's while it scrolls.
    bool fastAntialiasing() const { return fastAntialiasing_; }
    void setFastAntialiasing(bool fast) { fastAntialiasing_ = fast; }

    void drawInContext(GraphicsContext& context) const override;
    bool clipsDrawingToBounds() const override { return false; }
    Rect drawingExtent() const override;

    std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const override;
    bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;

protected:
    ShapeLayer(const ShapeLayer&) = default;
    std::shared_ptr<Layer> copyForPresentation() const override;

private:
    void drawPath(GraphicsContext& context) const;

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
};

}  // namespace ui
