#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ui {

struct SurfaceReleaser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
// One reference of a cairo surface, given back when the handle goes.
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceReleaser>;

// The frames of a decoded image: one for a still image, several with their
// display times (seconds) for an animation.
struct DecodedFrames {
    std::vector<SurfaceHandle> frames;
    std::vector<double> delays;
};

// Turns image files into premultiplied 32-bit cairo surfaces and back:
// gdk-pixbuf for PNG, JPEG and GIF, librsvg for SVG, cairo for writing PNG.
class ImageCodec {
public:
    // Nothing for bytes that no decoder takes. SVG is drawn at the scale;
    // bitmaps keep their pixels. A JPEG's stored orientation is applied.
    static std::optional<DecodedFrames> decode(std::span<const uint8_t> bytes, double scale);
    // Empty on failure.
    static std::vector<uint8_t> encodePng(cairo_surface_t* surface);
    // Quality from 0 to 1; premultiplied colours are written as they are, so
    // transparent parts come out black. Empty on failure.
    static std::vector<uint8_t> encodeJpeg(cairo_surface_t* surface, double quality);
};

}  // namespace ui
