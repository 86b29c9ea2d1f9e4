/*
 * Stores the settings of a filled and stroked path and draws it, either straight or through kept
 * coverage masks. Drawing starts in drawInContext, which lets drawKept try the masks and otherwise
 * goes on to drawPath; both routes end in fillShape and strokeShape. shapeVersion_ tells drawKept
 * whether the shape changed between two drawings, and the colour setters leave it alone because
 * masks hold no colour. Setting a value by key path goes through the same setters, so animated
 * values are clamped and counted too.
 */
#include "ui/view/ShapeLayer.h"

#include "ui/animation/PathMeasure.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace ui {

void ShapeLayer::setPath(std::optional<BezierPath> path) {
    willChange("path");
    path_ = std::move(path);
    ++shapeVersion_;
}

// A new colour is painted through the masks already made. Only a change between visible and
// invisible alters the key, by way of fills(), and has them made again.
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
    // A negative width becomes 0, for which strokes() is false.
    lineWidth_ = std::max(width, 0.0);
    ++shapeVersion_;
}

void ShapeLayer::setStrokeStart(double fraction) {
    willChange("strokeStart");
    // Start and end are clamped separately, so the start may pass the end; strokes() is then
    // false.
    strokeStart_ = std::clamp(fraction, 0.0, 1.0);
    ++shapeVersion_;
}

void ShapeLayer::setStrokeEnd(double fraction) {
    willChange("strokeEnd");
    strokeEnd_ = std::clamp(fraction, 0.0, 1.0);
    ++shapeVersion_;
}

void ShapeLayer::drawInContext(GraphicsContext& context) const {
    // drawKept comes before setFastAntialias because placementIn accepts only default
    // antialiasing; the fast setting reaches the masks through the key.
    if (!path_ || path_->isEmpty() || drawKept(context)) return;
    if (fastAntialiasing_) {
        context.saveGState();
        context.setFastAntialias();
        drawPath(context);
        context.restoreGState();
    } else {
        drawPath(context);
    }
}

bool ShapeLayer::fills() const { return fillColor_ && fillColor_->alpha > 0; }

bool ShapeLayer::strokes() const {
    return strokeColor_ && strokeColor_->alpha > 0 && lineWidth_ > 0 && strokeEnd_ > strokeStart_;
}

void ShapeLayer::drawPath(GraphicsContext& context) const {
    // The fill goes first, so that the stroke lies over it along the outline.
    if (fills()) {
        context.setFillColor(*fillColor_);
        fillShape(context);
    }
    if (strokes()) {
        context.setStrokeColor(*strokeColor_);
        strokeShape(context);
    }
}

void ShapeLayer::fillShape(GraphicsContext& context) const {
    // A copy, so that the layer's fill rule does not alter path_.
    BezierPath fill = *path_;
    fill.setFillRule(fillRule_);
    context.fill(fill);
}

void ShapeLayer::strokeShape(GraphicsContext& context) const {
    // A whole stroke skips the measuring; 0.25 to 0.75 strokes the middle half of the length.
    const bool whole = strokeStart_ <= 0 && strokeEnd_ >= 1;
    BezierPath stroke = whole ? *path_ : PathMeasure(*path_).segment(strokeStart_, strokeEnd_);
    stroke.setLineWidth(lineWidth_);
    stroke.setLineCapStyle(lineCap_);
    stroke.setLineJoinStyle(lineJoin_);
    stroke.setMiterLimit(miterLimit_);
    stroke.setLineDash(lineDashPattern_, lineDashPhase_);
    context.stroke(stroke);
}

// Width 4 with a miter limit of 10 gives 2 * 10 = 20; with a round join it gives 2 * 1.41, about
// 2.8, which is the distance to a square cap's corner.
double ShapeLayer::strokeReach() const {
    // Half the width, further at mitred corners and square caps.
    return lineWidth_ / 2 * std::max(lineJoin_ == LineJoin::miter ? miterLimit_ : 1.0, std::sqrt(2.0));
}

bool ShapeLayer::drawKept(GraphicsContext& context) const {
    // A part of the stroke is there while it animates.
    if (strokeStart_ > 0 || strokeEnd_ < 1 || (!fills() && !strokes())) return false;
    const auto placement = ShapeRaster::placementIn(context);
    if (!placement) return false;
    ShapeRaster::Key key{fills(),     fillRule_,        strokes(),      lineWidth_,        lineCap_,  lineJoin_,
                         miterLimit_, lineDashPattern_, lineDashPhase_, fastAntialiasing_, *placement};
    // Compared by value: a path replaced by an equal one raises shapeVersion_ but still paints
    // from the kept masks.
    if (!raster_ || !raster_->shows(key, path_->elements())) {
        // Making masks costs more than drawing once, so only a shape drawn
        // alike a second time is kept.
        const Drawn drawn{shapeVersion_, *placement};
        // The first drawing of a version at a placement is only noted here, the second makes the
        // masks, and the third finds them in the check above.
        if (lastDrawn_ != drawn) {
            lastDrawn_ = drawn;
            raster_.reset();
            return false;
        }
        const Rect area = strokes() ? path_->bounds().insetBy(-strokeReach(), -strokeReach()) : path_->bounds();
        // The painters capture this, which holds because make calls them before it returns and
        // does not store them.
        raster_ = ShapeRaster::make(
            std::move(key), path_->elements(), area, [this](GraphicsContext& mask) { fillShape(mask); },
            [this](GraphicsContext& mask) { strokeShape(mask); });
        if (!raster_) return false;
    }
    // An absent colour has no mask, so the clear colour passed for it paints nothing.
    raster_->paint(context, fillColor_.value_or(Color::clear()), strokeColor_.value_or(Color::clear()));
    return true;
}

Rect ShapeLayer::drawingExtent() const {
    if (!path_ || path_->isEmpty()) return bounds();
    const double reach = strokeReach();
    const Rect pathArea = path_->bounds().insetBy(-reach, -reach);
    return bounds().isEmpty() ? pathArea : bounds().unionWith(pathArea);
}

std::shared_ptr<Layer> ShapeLayer::copyForPresentation() const {
    // The copy shares raster_, so a presentation copy can paint from masks made earlier.
    // make_shared could not reach the protected constructor.
    return std::shared_ptr<Layer>(new ShapeLayer(*this));
}

std::optional<AnimationValue> ShapeLayer::valueForKeyPath(std::string_view keyPath) const {
    if (keyPath == "path") return path_ ? std::optional<AnimationValue>(*path_) : std::nullopt;
    // No colour reads as clear, which gives an animation a colour to start from.
    if (keyPath == "fillColor") return fillColor_.value_or(Color::clear());
    if (keyPath == "strokeColor") return strokeColor_.value_or(Color::clear());
    if (keyPath == "lineWidth") return lineWidth_;
    if (keyPath == "strokeStart") return strokeStart_;
    if (keyPath == "strokeEnd") return strokeEnd_;
    if (keyPath == "lineDashPhase") return lineDashPhase_;
    return Layer::valueForKeyPath(keyPath);
}

bool ShapeLayer::setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) {
    // The value's type is matched before the key, so a number sent to "fillColor" goes on to
    // Layer.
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
