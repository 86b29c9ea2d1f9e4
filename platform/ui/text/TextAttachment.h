#pragma once

#include <functional>
#include <memory>

#include <cairo.h>

#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

namespace ui {

// Something drawn inline with the text, such as an image, standing for one object
// replacement character (U+FFFC) of the text.
struct TextAttachment {
    // Size and offset: the origin's y is measured upwards from the baseline, so a negative y
    // lowers the attachment below the baseline.
    Rect bounds;
    // Draws the attachment into the given rectangle (in the coordinates of the cairo context).
    std::function<void(cairo_t*, const Rect&)> draw;

    // An attachment drawing the image stretched over bounds; bounds without a size take the
    // image's size. A missing image leaves the space empty.
    static std::shared_ptr<const TextAttachment> image(ImagePtr image, Rect bounds = {});
};

}  // namespace ui
