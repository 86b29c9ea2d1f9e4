#pragma once

#include "ui/graphics/ImageCodec.h"

#include <cstdint>
#include <memory>
#include <span>

namespace ui {

// An SVG document read and measured, to be drawn at one scale later. Reading
// checks the document and gives its size in pixels; drawing it is most of
// the cost of a vector image, so an image made from a source draws it only
// when its pixels are first asked for (an animation's later frames, a
// screen's icons that a start-up never shows).
class VectorImageSource {
    struct Key {};

public:
    // Nothing for bytes that librsvg refuses, or an image without a size or
    // a view box, or one that has no pixels at this scale.
    static std::unique_ptr<VectorImageSource> read(std::span<const uint8_t> bytes, double scale);

    struct Impl;
    VectorImageSource(Key, std::unique_ptr<Impl> impl);
    ~VectorImageSource();
    VectorImageSource(const VectorImageSource&) = delete;
    VectorImageSource& operator=(const VectorImageSource&) = delete;

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The document drawn at the scale; nothing when librsvg cannot draw it.
    SurfaceHandle draw() const;

private:
    std::unique_ptr<Impl> impl_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace ui
