#pragma once

// A back buffer that a benchmark draws a view into over and over, as a
// window draws each frame: one bitmap of the view's size at the screen's
// scale, made once, drawn on without clearing.
#include "ui/graphics/Geometry.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <cairo.h>

#include <cmath>

class BenchSurface {
public:
    explicit BenchSurface(ui::Size points, double scale = ui::Renderer::kScreenScale)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(points.width * scale)),
                                              static_cast<int>(std::ceil(points.height * scale)))) {
        cairo_surface_set_device_scale(surface_, scale, scale);
    }
    ~BenchSurface() { cairo_surface_destroy(surface_); }
    BenchSurface(const BenchSurface&) = delete;
    BenchSurface& operator=(const BenchSurface&) = delete;

    // Draws the view and its subviews with the top left of its bounds at the
    // surface's origin.
    void draw(const ui::View& view) {
        cairo_t* cr = cairo_create(surface_);
        ui::GraphicsContext context(cr);
        cairo_destroy(cr);
        ui::Renderer(context).drawLayerInOwnSpace(*view.layer());
    }

private:
    cairo_surface_t* surface_;
};
