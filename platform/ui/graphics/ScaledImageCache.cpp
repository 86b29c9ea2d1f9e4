/*
 * Keeps resampled copies of a cairo surface, so that drawing the same part at the same size again
 * need not filter it anew. The cache hangs on the source surface as user data and is deleted with
 * it. A caller gets the cache through of() and then asks copyFor, which searches a list ordered by
 * last use and calls resample on a miss. One mutex guards attaching caches, another guards each
 * cache's list.
 */
#include "ui/graphics/ScaledImageCache.h"

#include <cmath>
#include <memory>
#include <mutex>

namespace ui {

namespace {

// A copy larger than a 4K screen is resampled on each draw instead of kept.
constexpr double kLargestCopyPixels = 4096.0 * 4096.0;

// Marks the cache among a surface's user data.
const cairo_user_data_key_t kCacheKey{};

// Shared by all surfaces: looking for a cache and attaching one must be a single step, or two
// threads could each attach their own.
std::mutex& attachMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

// The returned pointer is borrowed and is valid only while the source surface lives.
ScaledImageCache* ScaledImageCache::of(cairo_surface_t* source) {
    std::lock_guard lock(attachMutex());
    if (void* held = cairo_surface_get_user_data(source, &kCacheKey)) return static_cast<ScaledImageCache*>(held);
    auto cache = std::make_unique<ScaledImageCache>();
    const auto release = [](void* data) { delete static_cast<ScaledImageCache*>(data); };
    // If cairo cannot store the pointer, the unique_ptr still owns the cache and frees it. Only
    // after success is it released to the surface.
    if (cairo_surface_set_user_data(source, &kCacheKey, cache.get(), release) != CAIRO_STATUS_SUCCESS) return nullptr;
    return cache.release();
}

// Returns null when resample makes no copy, and nothing is stored then.
std::shared_ptr<const ScaledImageCache::Copy> ScaledImageCache::copyFor(cairo_surface_t* source, const Key& key) {
    {
        std::lock_guard lock(mutex_);
        for (auto it = copies_.begin(); it != copies_.end(); ++it) {
            if (!((*it)->key() == key)) continue;
            // Held in its own pointer before the erase, which destroys the list's entry.
            // Reinserting it at the front marks it as the latest used.
            std::shared_ptr<const Copy> found = *it;
            copies_.erase(it);
            copies_.insert(copies_.begin(), found);
            return found;
        }
    }
    // Runs without the lock, so other threads can still use the list during the slow part.
    std::shared_ptr<const Copy> copy = resample(source, key);
    if (!copy) return nullptr;
    std::lock_guard lock(mutex_);
    copies_.insert(copies_.begin(), copy);
    // The last entry is the one unused for longest. Anyone still holding that copy keeps it alive
    // through the shared pointer.
    if (copies_.size() > kCapacity) copies_.pop_back();
    return copy;
}

std::shared_ptr<const ScaledImageCache::Copy> ScaledImageCache::resample(cairo_surface_t* source, const Key& key) {
    // The fraction shifts the image within its first pixel and may need one pixel more: 0.25 + 10
    // rounds up to 11.
    const double pixelsWide = std::ceil(key.fractionX + key.width);
    const double pixelsHigh = std::ceil(key.fractionY + key.height);
    if (key.width <= 0 || key.height <= 0 || pixelsWide * pixelsHigh > kLargestCopyPixels) return nullptr;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh));
    cairo_surface_t* part = cairo_surface_create_for_rectangle(source, key.sourcePixels.x(), key.sourcePixels.y(),
                                                               key.sourcePixels.width(), key.sourcePixels.height());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    // The same sampling as drawing the part straight onto the screen: padded
    // edges, the default filter, and the part's edges cut where they fall
    // within a pixel.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_matrix_t toSource;
    // A pattern matrix maps target positions to source positions. With a source width of 200, a
    // target width of 50 and a fraction of 0.5, x = 0.5 maps to 0 and x = 50.5 to 200.
    cairo_matrix_init_scale(&toSource, key.sourcePixels.width() / key.width, key.sourcePixels.height() / key.height);
    cairo_matrix_translate(&toSource, -key.fractionX, -key.fractionY);
    cairo_pattern_set_matrix(pattern, &toSource);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, key.fractionX, key.fractionY, key.width, key.height);
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
    cairo_surface_flush(surface);
    return std::make_shared<const Copy>(key, surface);
}

}  // namespace ui
