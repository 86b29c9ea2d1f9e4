/*
 * Swaps one exact colour of an image for another. The image is copied into a pixel buffer, the
 * pixels of that colour are cleared there, and the copy is drawn over a fill of the new colour.
 * Premultiplied pixels cannot be compared with a colour directly, so both sides are first brought
 * to whole components without premultiplication.
 */
#include "Extension/UIImage+ChangeColor.h"

#include "ui/graphics/BitmapContext.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Rgb {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Cuts instead of rounding: 0.5 gives 127.5 and so 127.
Rgb wholeComponents(const ui::Color& color) {
    auto whole = [](double component) { return static_cast<uint32_t>(component * 255); };
    return {whole(color.red), whole(color.green), whole(color.blue)};
}

// The colour of a premultiplied pixel, premultiplication undone.
Rgb pixelComponents(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Avoids a division by zero. A fully transparent pixel thus counts as black; clearing it when
    // black is the masked colour changes nothing to the eye.
    if (alpha == 0) return {};
    // Adding half the alpha rounds to the nearest whole number: 64 stored at alpha 128 gives
    // (16320 + 64) / 128 = 128.
    auto component = [&](int shift) { return (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha; };
    return {component(16), component(8), component(0)};
}

// The image's pixels with those of the colour made transparent.
ui::ImagePtr withoutColor(const ui::Image& image, const Rgb& masked) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.pixelWidth(), image.pixelHeight()),
                    &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are touched directly.
    cairo_surface_flush(surface.get());

    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.pixelHeight(); ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (pixelComponents(row[x]) == masked) row[x] = 0;
        }
    }
    // Tells cairo that the pixels changed outside its own drawing calls, so that it does not go on
    // using older cached contents.
    cairo_surface_mark_dirty(surface.get());
    return ui::Image::fromSurface(surface.get(), image.scale());
}

}  // namespace

ui::ImagePtr zt_imageWithChangingColor(const ui::Image& receiver, const ui::Color& color, const ui::Color& toColor) {
    if (receiver.pixelWidth() == 0 || receiver.pixelHeight() == 0) return nullptr;
    const ui::ImagePtr masked = withoutColor(receiver, wholeComponents(color));
    if (!masked) return nullptr;
    const ui::Rect area{{0, 0}, receiver.size()};
    return ui::BitmapContext::render(area.size, receiver.scale(), [&](ui::GraphicsContext& context) {
        context.setFillColor(toColor);
        context.fillRect(area);
        context.drawImage(*masked, area);
    });
}
