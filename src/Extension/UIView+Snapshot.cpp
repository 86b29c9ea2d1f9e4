/*
 * Renders a view to an image at the main screen's scale, either whole or by drawing its layer into
 * a bitmap the size of the wanted part.
 */
#include "Extension/UIView+Snapshot.h"

#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/Renderer.h"
#include "ui/window/Screen.h"

ui::ImagePtr zt_snapshot(const ui::View& view) { return ui::Renderer::snapshot(view, ui::Screen::main().scale()); }

ui::ImagePtr zt_screenshotWithRect(const ui::View& view, const ui::Rect& rect) {
    // Written as "not greater than zero" so that a NaN size is refused too.
    if (!(rect.size.width > 0) || !(rect.size.height > 0)) return nullptr;
    return ui::BitmapContext::render(rect.size, ui::Screen::main().scale(), [&](ui::GraphicsContext& context) {
        // Moves the wanted part to the bitmap's origin: with a rect at (20, 30), that point is
        // drawn at (0, 0).
        context.translateCTM(-rect.origin.x, -rect.origin.y);
        ui::Renderer(context).drawLayerInOwnSpace(*view.layer());
    });
}
