#pragma once

#include <cstdint>

namespace ui {
class Layer;
}

namespace host {

class HostSurface;

// A fingerprint of what a tree of layers draws: the geometry and appearance
// of every visible layer, the shape layers' paths and strokes, the tree's
// structure, and the layers marked for display. The host compares it frame
// to frame and repaints only when it changed, so an idle screen costs a walk
// of the tree instead of a full redraw.
//
// Layers whose own drawing depends on properties of their own (text,
// gradients, a view's custom draw) must mark themselves with setNeedsDisplay
// when those change, as they must for any renderer that caches.
class LayerTreeSignature {
public:
    static std::uint64_t of(const ui::Layer& root);
    // The layer's own geometry, appearance and display mark, without its
    // mask, its sublayers or whether it is hidden.
    static std::uint64_t ofLayerAlone(const ui::Layer& layer);
    // What the layer and its sublayers draw in the layer's own coordinates:
    // everything but where the layer sits, whether it is hidden and how
    // faded it is.
    static std::uint64_t ofContents(const ui::Layer& layer);
    // Every tree of the surface, with where each sits.
    static std::uint64_t of(const HostSurface& surface);
};

}  // namespace host
