#include "Extension/UIImage+Overlay.h"

#include "ui/graphics/BitmapContext.h"

namespace {

constexpr double kSmallestKeptScale = 1.5;
// Just under full opacity: to the eye the overlay covers what lies beneath.
constexpr double kOverlayOpacity = 0.9999999;

}  // namespace

ui::ImagePtr zt_overlayWith(const ui::Image& receiver, const ui::Image& image) {
    const double scale = receiver.scale() > kSmallestKeptScale ? receiver.scale() : 1;
    const ui::Rect area{{0, 0}, receiver.size()};
    return ui::BitmapContext::render(area.size, scale, [&](ui::GraphicsContext& context) {
        context.drawImage(receiver, area);
        context.setAlpha(kOverlayOpacity);
        context.drawImage(image, area);
    });
}
