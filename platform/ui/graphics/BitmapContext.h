#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/graphics/Image.h"

#include <cairo.h>

#include <functional>
#include <memory>

namespace ui {

// An offscreen, transparent bitmap to draw images in code: drawing happens in
// points and lands on size × scale pixels.
class BitmapContext {
public:
    // Sizes are rounded up to whole pixels; a size without area, or one
    // beyond what cairo can hold, gives a context that makes no image.
    BitmapContext(Size size, double scale);
    ~BitmapContext();
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    GraphicsContext& context() { return *context_; }
    double scale() const { return scale_; }

    // An image of what has been drawn so far; later drawing does not change it.
    ImagePtr makeImage() const;

    // Draws once into a new bitmap and gives back the image.
    static ImagePtr render(Size size, double scale, const std::function<void(GraphicsContext&)>& draw);

private:
    double scale_;
    cairo_surface_t* surface_;
    std::unique_ptr<GraphicsContext> context_;
};

}  // namespace ui
