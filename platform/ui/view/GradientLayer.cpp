#include "ui/view/GradientLayer.h"

#include "ui/graphics/Gradient.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace ui {

void GradientLayer::setColors(std::vector<Color> colors) {
    if (colors_ == colors) return;
    colors_ = std::move(colors);
    setNeedsDisplay();
}

void GradientLayer::setLocations(std::vector<double> locations) {
    if (locations_ == locations) return;
    locations_ = std::move(locations);
    setNeedsDisplay();
}

void GradientLayer::setStartPoint(Point point) {
    willChange("startPoint");
    startPoint_ = point;
}

void GradientLayer::setEndPoint(Point point) {
    willChange("endPoint");
    endPoint_ = point;
}

Point GradientLayer::unitToBounds(Point unit) const {
    const Rect& box = bounds();
    return {box.x() + unit.x * box.width(), box.y() + unit.y * box.height()};
}

void GradientLayer::drawInContext(GraphicsContext& context) const {
    if (colors_.empty()) return;
    const Gradient gradient(colors_, locations_.size() == colors_.size() ? locations_ : std::vector<double>{});
    const Point start = unitToBounds(startPoint_);
    const Point end = unitToBounds(endPoint_);
    if (type_ == Type::axial) {
        context.drawLinearGradient(gradient, start, end, {true, true});
        return;
    }
    double radiusX = std::abs(end.x - start.x);
    double radiusY = std::abs(end.y - start.y);
    if (radiusX <= 0) radiusX = radiusY;
    if (radiusY <= 0) radiusY = radiusX;
    if (radiusX <= 0) return;
    // A unit circle stretched to the ellipse.
    context.saveGState();
    context.translateCTM(start.x, start.y);
    context.scaleCTM(radiusX, radiusY);
    context.drawRadialGradient(gradient, {0, 0}, 0, {0, 0}, 1, {true, true});
    context.restoreGState();
}

std::shared_ptr<Layer> GradientLayer::copyForPresentation() const {
    return std::shared_ptr<Layer>(new GradientLayer(*this));
}

std::optional<AnimationValue> GradientLayer::valueForKeyPath(std::string_view keyPath) const {
    if (keyPath == "startPoint") return startPoint_;
    if (keyPath == "endPoint") return endPoint_;
    return Layer::valueForKeyPath(keyPath);
}

bool GradientLayer::setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) {
    if (const auto* point = value.get<Point>()) {
        if (keyPath == "startPoint") setStartPoint(*point);
        else if (keyPath == "endPoint") setEndPoint(*point);
        else return Layer::setValueForKeyPath(keyPath, value);
        return true;
    }
    return Layer::setValueForKeyPath(keyPath, value);
}

}  // namespace ui
