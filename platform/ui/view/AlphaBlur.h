#pragma once

#include <cairo.h>

namespace ui {

// Blurs an A8 image surface in place: three box blurs across and three down,
// which together come within a few percent of a gaussian blur. Used for
// shadows, whose blur radius is the gaussian's standard deviation.
class AlphaBlur {
public:
    static void blur(cairo_surface_t* alphaSurface, double sigmaPixels);
};

}  // namespace ui
