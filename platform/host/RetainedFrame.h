#pragma once

#include "host/DamageTracker.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"
#include "ui/view/LayerPictureCache.h"

#include <cstddef>

namespace host {

class HostSurface;

// The picture of the whole screen, kept from frame to frame: each frame
// repaints only what changed (DamageTracker), clipped to it, over what the
// last frames left, and paints layers that only move or fade from pictures
// of them (ui::LayerPictureCache) that stay within pictureBytes. Its pixels
// are those of drawing the screen whole, but for the resampling of a picture
// painted between pixels.
class RetainedFrame {
public:
    // A picture of size points at scale pixels to the point.
    RetainedFrame(ui::Size size, double scale,
                  std::size_t pictureBytes = ui::LayerPictureCache::kDefaultByteLimit);

    ui::Size size() const { return size_; }
    double scale() const { return scale_; }

    // Brings the picture up to date with the surface; answers what was
    // repainted (empty when nothing changed). The surface must be of this
    // frame's size.
    const DamageTracker::Damage& update(const HostSurface& surface);
    // The next update repaints the whole screen.
    void forget() { tracker_.forget(); }
    // What the last update repainted.
    const DamageTracker::Damage& lastDamage() const { return damage_; }
    // The share of the screen (0 to 1) the last update repainted.
    double lastRepaintedShare() const;
    const ui::LayerPictureCache& pictures() const { return pictures_; }

    // The picture's pixels: an image surface of size × scale, rounded up.
    cairo_surface_t* surface() { return cairo_get_target(bitmap_.context().cairo()); }
    // An image of the picture as it is now.
    ui::ImagePtr image() const { return bitmap_.makeImage(); }

private:
    ui::Size size_;
    double scale_;
    ui::BitmapContext bitmap_;
    DamageTracker tracker_;
    DamageTracker::Damage damage_;
    ui::LayerPictureCache pictures_;
};

}  // namespace host
