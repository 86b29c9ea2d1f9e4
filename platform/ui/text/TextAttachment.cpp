/*
 * Builds attachments whose draw function captures the image pointer, so drawing needs nothing but
 * the attachment.
 */
#include "ui/text/TextAttachment.h"

#include "ui/graphics/GraphicsContext.h"

namespace ui {

std::shared_ptr<const TextAttachment> TextAttachment::image(ImagePtr image, Rect bounds) {
    auto attachment = std::make_shared<TextAttachment>();
    // Only the size is filled in; the origin given in bounds stays.
    if (image && bounds.size == Size{}) bounds.size = image->size();
    attachment->bounds = bounds;
    if (image) {
        attachment->draw = [image](cairo_t* cr, const Rect& rect) { GraphicsContext(cr).drawImage(*image, rect); };
    }
    return attachment;
}

}  // namespace ui
