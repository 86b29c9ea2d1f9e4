/*
 * Renders a shape once into A8 masks and later paints colours through them. placementIn splits the
 * position of the origin into whole pixels and a fraction, and only the fraction enters the key.
 * make and drawMask draw relative to the pixel that holds the origin, and paint adds the current
 * whole pixels back, so both sides must round with floor.
 */
#include "ui/view/ShapeRaster.h"

#include "ui/graphics/AffineTransform.h"
#include "ui/graphics/GraphicsContext.h"

#include <cmath>

namespace ui {

namespace {

// Antialiased edges may reach a pixel past the area's box.
constexpr double kShapeRasterMargin = 1;

}  // namespace

std::optional<ShapeRaster::Placement> ShapeRaster::placementIn(const GraphicsContext& context) {
    cairo_t* cr = context.cairo();
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT) {
        return std::nullopt;
    }
    const AffineTransform toDevice = context.ctm();
    Placement placement{toDevice.a, toDevice.b, toDevice.c, toDevice.d};
    // Device units may be points of a surface with a device scale.
    cairo_surface_get_device_scale(cairo_get_group_target(cr), &placement.pixelsX, &placement.pixelsY);
    const double originX = toDevice.tx * placement.pixelsX;
    const double originY = toDevice.ty * placement.pixelsY;
    // An infinite origin would give a NaN fraction, which compares unequal even to itself, so the
    // key could not match again.
    if (!std::isfinite(originX) || !std::isfinite(originY)) return std::nullopt;
    // The fraction lies in 0 to 1 for negative origins too: 110.25 gives 0.25, and -2.25 gives
    // -2.25 + 3 = 0.75.
    placement.fractionX = originX - std::floor(originX);
    placement.fractionY = originY - std::floor(originY);
    return placement;
}

std::shared_ptr<const ShapeRaster> ShapeRaster::make(Key key, std::vector<BezierPath::Element> shape,
                                                     const Rect& area, const Painter& fill, const Painter& stroke) {
    // Refers into key, so it must not be read once key has been moved into the raster below.
    const Placement& placed = key.placement;
    // From user space to pixels counted from the one that holds the origin.
    const AffineTransform toPixels{placed.a * placed.pixelsX, placed.b * placed.pixelsY,
                                   placed.c * placed.pixelsX, placed.d * placed.pixelsY,
                                   placed.fractionX,          placed.fractionY};
    const Rect box = toPixels.apply(area);
    // A box from 3.2 to 10.6 starts at 3 - 1 = 2 and ends at 11 + 1 = 12, so the mask is 10 pixels
    // wide.
    const double left = std::floor(box.minX()) - kShapeRasterMargin;
    const double top = std::floor(box.minY()) - kShapeRasterMargin;
    const double width = std::ceil(box.maxX()) + kShapeRasterMargin - left;
    const double height = std::ceil(box.maxY()) + kShapeRasterMargin - top;
    constexpr double kReach = 1 << 29;
    // Written as a negated condition so that NaN fails as well. The limits also keep the casts to
    // int below in range.
    if (!(width > 0 && height > 0 && width * height <= kLargestPixels && std::abs(left) < kReach &&
          std::abs(top) < kReach)) {
        return nullptr;
    }
    std::shared_ptr<ShapeRaster> raster(
        new ShapeRaster(std::move(key), std::move(shape), static_cast<int>(left), static_cast<int>(top)));
    const int pixelsWide = static_cast<int>(width), pixelsHigh = static_cast<int>(height);
    // On failure the raster is dropped, and its destructor frees a mask already made.
    if (raster->key_.fills && !(raster->fillMask_ = raster->drawMask(pixelsWide, pixelsHigh, fill))) return nullptr;
    if (raster->key_.strokes && !(raster->strokeMask_ = raster->drawMask(pixelsWide, pixelsHigh, stroke))) {
        return nullptr;
    }
    return raster;
}

ShapeRaster::~ShapeRaster() {
    if (fillMask_) cairo_surface_destroy(fillMask_);
    if (strokeMask_) cairo_surface_destroy(strokeMask_);
}

cairo_surface_t* ShapeRaster::drawMask(int width, int height, const Painter& painter) const {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    // Cairo reports failure through an error surface, not a null pointer, and that surface is
    // released as well.
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    const Placement& placed = key_.placement;
    cairo_surface_set_device_scale(mask, placed.pixelsX, placed.pixelsY);
    {
        cairo_t* cr = cairo_create(mask);
        GraphicsContext pixels(cr);
        // Drops only the reference from cairo_create; pixels goes on drawing with its own.
        cairo_destroy(cr);
        // The mask's first pixel is pixel (x_, y_) counted from the origin's.
        pixels.concatCTM({placed.a, placed.b, placed.c, placed.d, (placed.fractionX - x_) / placed.pixelsX,
                          (placed.fractionY - y_) / placed.pixelsY});
        if (key_.fastAntialiasing) pixels.setFastAntialias();
        // An A8 surface keeps alpha alone, so the colour must be opaque for full coverage.
        pixels.setFillColor(Color::black());
        pixels.setStrokeColor(Color::black());
        painter(pixels);
    }
    cairo_surface_flush(mask);
    return mask;
}

void ShapeRaster::paint(GraphicsContext& context, const Color& fill, const Color& stroke) const {
    const AffineTransform toDevice = context.ctm();
    const Placement& placed = key_.placement;
    // The context must have the placement of the key, which the caller checks beforehand. With tx
    // 110.25, one pixel per unit and x_ 2, the mask starts at 110 + 2 = 112, a whole pixel.
    const Point origin{(std::floor(toDevice.tx * placed.pixelsX) + x_) / placed.pixelsX,
                       (std::floor(toDevice.ty * placed.pixelsY) + y_) / placed.pixelsY};
    context.saveGState();
    if (fillMask_) {
        context.setFillColor(fill);
        context.fillThroughMask(fillMask_, origin);
    }
    if (strokeMask_) {
        // The stroke mask is painted with the fill colour too, since fillThroughMask serves both
        // masks.
        context.setFillColor(stroke);
        context.fillThroughMask(strokeMask_, origin);
    }
    context.restoreGState();
}

}  // namespace ui
