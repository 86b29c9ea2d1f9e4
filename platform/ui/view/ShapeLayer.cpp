#include "ui/view/ShapeLayer.h"

#include "ui/animation/PathMeasure.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace ui {

void ShapeLayer::setPath(std::optional<BezierPath> path) {
    willChange("path");
    path_ = std::move(path);
}

void ShapeLayer::setFillColor(std::optional<Color> color) {
    willChange("fillColor");
    fillColor_ = color;
}

void ShapeLayer::setStrokeColor(std::optional<Color> color) {
    willChange("strokeColor");
    strokeColor_ = color;
}

void ShapeLayer::setLineWidth(double width) {
    willChange("lineWidth");
    lineWidth_ = std::max(width, 0.0);
}

void ShapeLayer::setStrokeStart(double fraction) {
    willChange("strokeStart");
    strokeStart_ = std::clamp(fraction, 0.0, 1.0);
}

void ShapeLayer::setStrokeEnd(double fraction) {
    willChange("strokeEnd");
    strokeEnd_ = std::clamp(fraction, 0.0, 1.0);
}

void ShapeLayer::drawInContext(GraphicsContext& context) const {
    if (!path_ || path_->isEmpty()) return;
    if (fastAntialiasing_) {
        context.saveGState();
        context.setFastAntialias();
        drawPath(context);
        context.restoreGState();
    } else {
        drawPath(context);
    }
}

void ShapeLayer::drawPath(GraphicsContext& context) const {
    if (fillColor_ && fillColor_->alpha > 0) {
        BezierPath fill = *path_;
        fill.setFillRule(fillRule_);
        context.setFillColor(*fillColor_);
        context.fill(fill);
    }
    if (!strokeColor_ || strokeColor_->alpha <= 0 || lineWidth_ <= 0 || strokeEnd_ <= strokeStart_) return;
    const bool whole = strokeStart_ <= 0 && strokeEnd_ >= 1;
    BezierPath stroke = whole ? *path_ : PathMeasure(*path_).segment(strokeStart_, strokeEnd_);
    stroke.setLineWidth(lineWidth_);
    stroke.setLineCapStyle(lineCap_);
    stroke.setLineJoinStyle(lineJoin_);
    stroke.setMiterLimit(miterLimit_);
    stroke.setLineDash(lineDashPattern_, lineDashPhase_);
    context.setStrokeColor(*strokeColor_);
    context.stroke(stroke);
}

Rect ShapeLayer::drawingExtent() const {
    if (!path_ || path_->isEmpty()) return bounds();
    // How far a stroke can reach past the path: half the width, further at
    // mitred corners and square caps.
    const double reach = lineWidth_ / 2 * std::max(lineJoin_ == LineJoin::miter ? miterLimit_ : 1.0, std::sqrt(2.0));
    const Rect pathArea = path_->bounds().insetBy(-reach, -reach);
    return bounds().isEmpty() ? pathArea : bounds().unionWith(pathArea);
}

std::shared_ptr<Layer> ShapeLayer::copyForPresentation() const {
    return std::shared_ptr<Layer>(new ShapeLayer(*this));
}

std::optional<AnimationValue> ShapeLayer::valueForKeyPath(std::string_view keyPath) const {
    if (keyPath == "path") return path_ ? std::optional<AnimationValue>(*path_) : std::nullopt;
    if (keyPath == "fillColor") return fillColor_.value_or(Color::clear());
    if (keyPath == "strokeColor") return strokeColor_.value_or(Color::clear());
    if (keyPath == "lineWidth") return lineWidth_;
    if (keyPath == "strokeStart") return strokeStart_;
    if (keyPath == "strokeEnd") return strokeEnd_;
    if (keyPath == "lineDashPhase") return lineDashPhase_;
    return Layer::valueForKeyPath(keyPath);
}

bool ShapeLayer::setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) {
    if (const auto* path = value.get<BezierPath>(); path && keyPath == "path") {
        setPath(*path);
        return true;
    }
    if (const auto* color = value.get<Color>()) {
        if (keyPath == "fillColor") setFillColor(*color);
        else if (keyPath == "strokeColor") setStrokeColor(*color);
        else return Layer::setValueForKeyPath(keyPath, value);
        return true;
    }
    if (const auto* number = value.get<double>()) {
        if (keyPath == "lineWidth") setLineWidth(*number);
        else if (keyPath == "strokeStart") setStrokeStart(*number);
        else if (keyPath == "strokeEnd") setStrokeEnd(*number);
        else if (keyPath == "lineDashPhase") setLineDashPhase(*number);
        else return Layer::setValueForKeyPath(keyPath, value);
        return true;
    }
    return Layer::setValueForKeyPath(keyPath, value);
}

}  // namespace ui
