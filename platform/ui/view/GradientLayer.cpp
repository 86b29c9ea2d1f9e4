#include "ui/view/GradientLayer.h"

#include "ui/graphics/Gradient.h"
#include "ui/graphics/BitmapContext.h"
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

namespace {

// A gradient larger than a 4K screen is painted on each draw instead of kept.
constexpr double kLargestRasterPixels = 4096.0 * 4096.0;
// How far, in points, a clip rounded out to whole pixels may reach past the
// raster through rounding alone.
constexpr double kPixelSlack = 1e-6;

}  // namespace

struct GradientLayer::Raster {
    // Everything the pixels depend on: the gradient, the size of the bounds,
    // their scale to device pixels, and where they start within a pixel.
    struct Key {
        std::vector<Color> colors;
        std::vector<double> locations;
        Point startPoint, endPoint;
        Type type = Type::axial;
        Rect bounds;
        double scaleX = 1, scaleY = 1;
        double fractionX = 0, fractionY = 0;
        bool operator==(const Key&) const = default;
    };
    Key key;
    // One image pixel per device pixel, from the pixel that holds the
    // bounds' top left.
    ImagePtr image;
};

void GradientLayer::drawInContext(GraphicsContext& context) const {
    if (colors_.empty() || drawRaster(context)) return;
    paintGradient(context);
}

bool GradientLayer::drawRaster(GraphicsContext& context) const {
    cairo_t* cr = context.cairo();
    const AffineTransform toDevice = context.ctm();
    if (toDevice.b != 0 || toDevice.c != 0 || toDevice.a <= 0 || toDevice.d <= 0) return false;
    // Device units may be points of a surface with a device scale.
    double pixelsX = 1, pixelsY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &pixelsX, &pixelsY);
    const Rect& box = bounds();
    Raster::Key key{colors_, locations_, startPoint_, endPoint_, type_, box, toDevice.a * pixelsX,
                    toDevice.d * pixelsY};
    const double startX = (toDevice.a * box.x() + toDevice.tx) * pixelsX;
    const double startY = (toDevice.d * box.y() + toDevice.ty) * pixelsY;
    const double left = std::floor(startX), top = std::floor(startY);
    key.fractionX = startX - left;
    key.fractionY = startY - top;
    const double wide = std::ceil(key.fractionX + box.width() * key.scaleX);
    const double high = std::ceil(key.fractionY + box.height() * key.scaleY);
    if (wide <= 0 || high <= 0 || wide * high > kLargestRasterPixels) return false;
    // The raster's pixels land on the device's pixels, so drawing it copies them.
    const Rect pixelBox{(left / pixelsX - toDevice.tx) / toDevice.a, (top / pixelsY - toDevice.ty) / toDevice.d,
                        wide / key.scaleX, high / key.scaleY};
    // Drawn without the bounds clip, the gradient fills more than its bounds.
    const Rect reach = pixelBox.insetBy(-kPixelSlack, -kPixelSlack);
    const Rect clip = context.clipBoundingBox();
    if (clip.unionWith(reach) != reach) return false;

    if (!raster_ || !(raster_->key == key)) {
        BitmapContext bitmap({wide, high}, 1);
        GraphicsContext& pixels = bitmap.context();
        pixels.translateCTM(key.fractionX, key.fractionY);
        pixels.scaleCTM(key.scaleX, key.scaleY);
        pixels.translateCTM(-box.x(), -box.y());
        paintGradient(pixels);
        ImagePtr image = bitmap.makeImage();
        if (!image) return false;
        raster_ = std::make_shared<const Raster>(Raster{std::move(key), std::move(image)});
    }
    context.drawImage(*raster_->image, pixelBox);
    return true;
}

void GradientLayer::paintGradient(GraphicsContext& context) const {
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
