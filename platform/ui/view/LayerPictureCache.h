#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace ui {

class Layer;

// Pictures of layers for a renderer that draws frame after frame: a layer
// that only moves, turns, scales or fades (its animations are of position,
// transform or opacity, and nothing below it animates), or that is marked
// shouldRasterize, is drawn once with its sublayers into a picture at the
// screen's scale, and later frames paint that picture where the layer shows
// now, faded as it is now. A picture is made anew when anything it holds
// changes (the layer tree's fingerprint, given by the host) and dropped once
// the layer is gone or no longer suits (its animations ended); all pictures
// together stay within a number of bytes, the least recently used going
// first.
//
// Pictures are only painted on the device's pixels as they were made (at
// the same scale, a shift of whole pixels away), so that they show what
// drawing the layer there gives; the renderer moves a layer that animates
// from whole pixel to whole pixel.
class LayerPictureCache {
public:
    // What everything a layer and its sublayers show is fingerprinted by.
    using Fingerprint = std::uint64_t (*)(const Layer& layer);

    static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

    explicit LayerPictureCache(Fingerprint fingerprint, std::size_t byteLimit = kDefaultByteLimit)
        : fingerprint_(fingerprint), byteLimit_(byteLimit) {}

    // Whether the layer is drawn from a picture.
    static bool suits(const Layer& model);

    // A picture of the layer, in its own coordinates: pixels at scale to the
    // point, their top left at origin, made with the layer's origin that far
    // between device pixels (0 to 1). Found when its fingerprint still holds
    // and it was made at that scale and place between pixels; else none.
    struct Picture {
        ImagePtr image;
        Point origin;
        double scale = 0;
        Point between;
        std::uint64_t fingerprint = 0;
    };
    const Picture* find(const Layer& model, double scale, Point between);
    // Keeps a picture made of the layer, under the layer's fingerprint now.
    void keep(const Layer& model, Picture picture);

    // Drops the pictures of layers that are gone or no longer suit.
    void endFrame();

    std::size_t bytes() const { return bytes_; }
    std::size_t byteLimit() const { return byteLimit_; }
    std::size_t count() const { return entries_.size(); }
    std::uint64_t fingerprintOf(const Layer& model) const { return fingerprint_(model); }

private:
    struct Entry {
        std::weak_ptr<const Layer> layer;
        Picture picture;
        std::size_t bytes = 0;
        // Where it stands in the order of use, most recent last.
        std::list<const Layer*>::iterator use;
    };
    void drop(const Layer* layer);

    Fingerprint fingerprint_;
    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    std::unordered_map<const Layer*, Entry> entries_;
    std::list<const Layer*> useOrder_;
};

}  // namespace ui
