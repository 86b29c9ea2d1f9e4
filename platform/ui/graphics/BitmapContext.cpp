#include "ui/graphics/BitmapContext.h"

#include <cmath>

namespace ui {

namespace {

// cairo's largest image side.
constexpr double kMaxPixels = 32767;

int pixelsFor(double points, double scale) {
    const double pixels = std::ceil(points * scale - 1e-9);
    if (!std::isfinite(pixels) || pixels <= 0 || pixels > kMaxPixels) return 0;
    return static_cast<int>(pixels);
}

}  // namespace

BitmapContext::BitmapContext(Size size, double scale)
    : scale_(std::isfinite(scale) && scale > 0 ? scale : 1),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsFor(size.width, scale_),
                                          pixelsFor(size.height, scale_))) {
    cairo_surface_set_device_scale(surface_, scale_, scale_);
    cairo_t* cr = cairo_create(surface_);
    context_ = std::make_unique<GraphicsContext>(cr);
    cairo_destroy(cr);
}

BitmapContext::~BitmapContext() {
    context_.reset();
    cairo_surface_destroy(surface_);
}

ImagePtr BitmapContext::makeImage() const {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return nullptr;
    if (cairo_image_surface_get_width(surface_) == 0 || cairo_image_surface_get_height(surface_) == 0) return nullptr;
    return Image::fromSurface(surface_, scale_);
}

ImagePtr BitmapContext::render(Size size, double scale, const std::function<void(GraphicsContext&)>& draw) {
    BitmapContext bitmap(size, scale);
    draw(bitmap.context());
    return bitmap.makeImage();
}

}  // namespace ui
