/*
 * Holds rendered pictures under their layer's address in three pieces of state that must change
 * together: the entry map, the order-of-use list and the byte total. keep() alone adds to them and
 * drop() alone removes. The renderer calls find(), on a miss keep(), then find() again, because
 * keep() may store nothing.
 */
#include "ui/view/LayerPictureCache.h"

#include "ui/view/Layer.h"

#include <cmath>

namespace ui {

namespace {

// Leaves out the layer's own animations, which suits() judges separately; masks count as below.
bool anythingBelowAnimates(const Layer& layer) {
    if (layer.mask() && (layer.mask()->hasAnimations() || anythingBelowAnimates(*layer.mask()))) return true;
    for (const auto& sublayer : layer.sublayers()) {
        if (sublayer->hasAnimations() || anythingBelowAnimates(*sublayer)) return true;
    }
    return false;
}

}  // namespace

bool LayerPictureCache::suits(const Layer& model) {
    const bool placedOnly = model.hasAnimations() && model.animatesOnlyPlacement();
    if (!placedOnly && !(model.shouldRasterize() && !model.hasAnimations())) return false;
    return !anythingBelowAnimates(model);
}

const LayerPictureCache::Picture* LayerPictureCache::find(const Layer& model, double scale, Point between) {
    const auto found = entries_.find(&model);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // Places closer than this share of a pixel are the same place.
    constexpr double kSamePlace = 1e-6;
    const Point& made = entry.picture.between;
    // A new layer can get a destroyed one's address, so an expired entry never matches. The
    // fingerprint is compared last, computed only when the other tests pass.
    if (entry.layer.expired() || std::abs(entry.picture.scale - scale) > 1e-9 * scale ||
        std::abs(made.x - between.x) > kSamePlace || std::abs(made.y - between.y) > kSamePlace ||
        entry.picture.fingerprint != fingerprint_(model)) {
        drop(&model);
        return nullptr;
    }
    // Splicing moves the node without invalidating entry.use.
    useOrder_.splice(useOrder_.end(), useOrder_, entry.use);
    return &entry.picture;
}

void LayerPictureCache::keep(const Layer& model, Picture picture) {
    drop(&model);
    if (!picture.image) return;
    // Four bytes a pixel: 1000 by 500 pixels count as 2,000,000.
    const std::size_t bytes = static_cast<std::size_t>(picture.image->pixelWidth()) *
                              static_cast<std::size_t>(picture.image->pixelHeight()) * 4;
    // Checked before evicting, so an oversized picture doesn't empty the cache for nothing.
    if (bytes > byteLimit_) return;
    // The least recently used go until the new one fits.
    while (bytes_ + bytes > byteLimit_ && !useOrder_.empty()) drop(useOrder_.front());
    picture.fingerprint = fingerprint_(model);
    Entry entry;
    entry.layer = model.weak_from_this();
    entry.picture = std::move(picture);
    entry.bytes = bytes;
    entry.use = useOrder_.insert(useOrder_.end(), &model);
    bytes_ += bytes;
    entries_.emplace(&model, std::move(entry));
}

void LayerPictureCache::endFrame() {
    for (auto it = useOrder_.begin(); it != useOrder_.end();) {
        // Steps on first, since drop() erases this node.
        const Layer* layer = *it++;
        const auto alive = entries_.at(layer).layer.lock();
        if (!alive || !suits(*alive)) drop(layer);
    }
}

void LayerPictureCache::drop(const Layer* layer) {
    const auto found = entries_.find(layer);
    if (found == entries_.end()) return;
    bytes_ -= found->second.bytes;
    useOrder_.erase(found->second.use);
    entries_.erase(found);
}

}  // namespace ui
