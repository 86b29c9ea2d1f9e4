#include "host/RetainedFrame.h"

#include "host/LayerTreeSignature.h"
#include "host/SurfaceRenderer.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/FrameTimeScope.h"
#include "ui/view/Renderer.h"

#include <cairo.h>

#include <cmath>

namespace host {

RetainedFrame::RetainedFrame(ui::Size size, double scale, std::size_t pictureBytes)
    : size_(size),
      scale_(scale),
      bitmap_(size, scale),
      tracker_(scale),
      pictures_(&LayerTreeSignature::ofContents, pictureBytes) {}

const DamageTracker::Damage& RetainedFrame::update(const HostSurface& surface) {
    // The walk and the drawing see animations at one time.
    const ui::FrameTimeScope frameTime;
    damage_ = tracker_.look(surface);
    if (damage_.isEmpty()) {
        pictures_.endFrame();
        return damage_;
    }
    ui::GraphicsContext& context = bitmap_.context();
    if (damage_.whole) {
        SurfaceRenderer::draw(surface, context, ui::Renderer::Skipping::nothing, &pictures_);
    } else {
        // One rectangle at a time: cairo draws inside a clip of one box of
        // whole pixels exactly as it draws unclipped, which it does not for
        // a clip of several boxes.
        cairo_t* cr = context.cairo();
        for (const ui::Rect& pixels : damage_.pixels) {
            context.saveGState();
            cairo_identity_matrix(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, pixels.x() / scale_, pixels.y() / scale_, pixels.width() / scale_,
                            pixels.height() / scale_);
            cairo_clip(cr);
            SurfaceRenderer::draw(surface, context, ui::Renderer::Skipping::outsideClip, &pictures_);
            context.restoreGState();
        }
    }
    pictures_.endFrame();
    return damage_;
}

double RetainedFrame::lastRepaintedShare() const {
    double pixels = 0;
    for (const ui::Rect& rect : damage_.pixels) pixels += rect.width() * rect.height();
    const double screen = std::ceil(size_.width * scale_) * std::ceil(size_.height * scale_);
    return screen > 0 ? pixels / screen : 0;
}

}  // namespace host
