/*
 * Paints a cairo surface in one colour and has ui::Image encode it as PNG.
 */
#include "support/TestPicture.h"

#include "ui/graphics/Image.h"

#include <cairo.h>

std::string pngOfColor(const ui::Color& color, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    // A new ARGB32 surface is fully transparent, so painting over it leaves the colour with its
    // alpha.
    cairo_paint(context);
    cairo_destroy(context);
    const std::vector<uint8_t> png = ui::Image::fromSurface(surface, 1)->pngData();
    cairo_surface_destroy(surface);
    return {png.begin(), png.end()};
}
