/*
 * Parses SVG bytes with librsvg and later renders them onto a new cairo surface. A successful read
 * leaves the parsed handle, the unscaled size and the scale in Impl; the constructor derives the
 * whole pixel size from them, and read checks that size before it hands the source out. Each draw
 * works from these same figures and makes a fresh surface, so nothing drawn is kept here. Failures
 * come back as null.
 */
#include "ui/graphics/VectorImageSource.h"

#include "core/Log.h"
#include "ui/graphics/GLibImageSupport.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <string>
#include <string_view>

namespace ui {

namespace {

constexpr std::string_view kVectorTag = "Image";
// cairo makes no image surface wider or taller than this.
constexpr int kLargestSurfaceSide = 32767;

}  // namespace

struct VectorImageSource::Impl {
    explicit Impl(RsvgHandle* document) : handle(document) {}

    GObjectHandle<RsvgHandle> handle;
    // The size before scaling, in the document's own pixels; the scale is applied once for the
    // pixel size and once as draw's cairo transform.
    double width = 0;
    double height = 0;
    double scale = 1;
};

VectorImageSource::VectorImageSource(Key, std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)),
      pixelWidth_(static_cast<int>(std::ceil(impl_->width * impl_->scale))),
      pixelHeight_(static_cast<int>(std::ceil(impl_->height * impl_->scale))) {}

VectorImageSource::~VectorImageSource() = default;

std::unique_ptr<VectorImageSource> VectorImageSource::read(std::span<const uint8_t> bytes, double scale) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (!handle) {
        logImageLibraryError("unreadable vector image", error);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(handle);
    impl->scale = scale;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &impl->width, &impl->height)) {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength ignoredWidth, ignoredHeight;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &ignoredWidth, &hasHeight, &ignoredHeight, &hasViewBox,
                                             &viewBox);
        // Without a usable width and height the view box stands in for the size, so a view box of
        // 24 by 24 at scale 2 gives 48 by 48 pixels.
        if (!hasViewBox) {
            core::Log::warning(kVectorTag, "vector image without a size or a view box");
            return nullptr;
        }
        impl->width = viewBox.width;
        impl->height = viewBox.height;
    }
    auto source = std::make_unique<VectorImageSource>(Key{}, std::move(impl));
    // A size cairo cannot make a surface of is refused now, not when drawn.
    const auto fits = [](int side) { return side > 0 && side <= kLargestSurfaceSide; };
    if (!fits(source->pixelWidth()) || !fits(source->pixelHeight())) return nullptr;
    return source;
}

SurfaceHandle VectorImageSource::draw() const {
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, impl_->scale, impl_->scale);
    // The viewport is in unscaled units because the context already carries the scale; scaling it
    // here too would enlarge the drawing twice.
    const RsvgRectangle viewport{0, 0, impl_->width, impl_->height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(impl_->handle.get(), cr, &viewport, &error);
    // Released before the result is looked at, so that both the failure and the success path drop
    // the context.
    cairo_destroy(cr);
    if (!drawn) {
        logImageLibraryError("vector image could not be drawn", error);
        return nullptr;
    }
    return surface;
}

}  // namespace ui
