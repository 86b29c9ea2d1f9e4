#pragma once

#include "ui/graphics/Geometry.h"

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

// Copies of (a part of) an image resampled to the pixels it last covered on
// screen. Resampling a scaled image is the dear part of drawing it, and an
// image drawn again in the same size and at the same place within a pixel
// comes out the same: then the copy is painted pixel for pixel, wherever the
// image has moved by whole pixels. An image and its variants (caps, tint,
// rendering mode) share the pixels and so share one cache, which the pixels'
// surface holds.
class ScaledImageCache {
public:
    // Everything a copy's pixels depend on.
    struct Key {
        Rect sourcePixels;
        double width = 0, height = 0;        // the part's size in device pixels
        double fractionX = 0, fractionY = 0;  // where it starts within its first pixel
        bool operator==(const Key&) const = default;
    };

    // A copy, as many whole pixels as the part touches; its top left pixel
    // holds the part's start at the key's fraction.
    class Copy {
    public:
        Copy(Key key, cairo_surface_t* surface) : key_(key), surface_(surface) {}
        ~Copy() { cairo_surface_destroy(surface_); }
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        const Key& key() const { return key_; }
        cairo_surface_t* surface() const { return surface_; }

    private:
        Key key_;
        cairo_surface_t* surface_;
    };

    // The cache of an image surface, made on first use and gone with the
    // surface, so that every image sharing the pixels shares it. Nothing
    // when the surface cannot hold it (out of memory).
    static ScaledImageCache* of(cairo_surface_t* source);

    // The copy for the key, resampled from the source surface when not kept.
    // Nothing when the copy would be too large to keep.
    std::shared_ptr<const Copy> copyFor(cairo_surface_t* source, const Key& key);

    // Copies kept at most: an image mostly shows in one place, sometimes in
    // two sizes at once.
    static constexpr std::size_t kCapacity = 4;

private:
    static std::shared_ptr<const Copy> resample(cairo_surface_t* source, const Key& key);

    // Images are drawn from any thread that has a bitmap to draw on.
    std::mutex mutex_;
    // The most recently used first.
    std::vector<std::shared_ptr<const Copy>> copies_;
};

}  // namespace ui
