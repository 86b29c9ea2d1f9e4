#pragma once

#include "ui/graphics/BezierPath.h"

#include <cairo.h>

#include <vector>

namespace ui {

// A blurred shadow mask kept from one frame to the next. Blurring is the
// dear part of a shadow, and a shadow cast by a shape (a layer's opaque
// background or its shadow path) comes out the same whenever the shape, the
// blur, the scale and the layer's place within a pixel are the same: then
// the mask is drawn again as it is, wherever the layer has moved.
class ShadowMask {
public:
    // Everything the mask's pixels depend on. Pixel positions are relative to
    // the pixel that holds the layer's origin.
    struct Key {
        double a = 1, b = 0, c = 0, d = 1;  // the device transform's linear part
        double fractionX = 0, fractionY = 0;
        double pixelsPerUnit = 1;
        int x = 0, y = 0, width = 0, height = 0;
        double sigma = 0;
        double offsetX = 0, offsetY = 0;
        FillRule fillRule = FillRule::nonZero;
        std::vector<BezierPath::Element> shape;

        bool operator==(const Key& other) const;
    };

    // Takes over the surface.
    ShadowMask(Key key, cairo_surface_t* surface) : key_(std::move(key)), surface_(surface) {}
    ~ShadowMask() { cairo_surface_destroy(surface_); }
    ShadowMask(const ShadowMask&) = delete;
    ShadowMask& operator=(const ShadowMask&) = delete;

    const Key& key() const { return key_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    Key key_;
    cairo_surface_t* surface_;
};

}  // namespace ui
