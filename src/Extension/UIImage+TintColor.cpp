/*
 * Tints an image by filling the canvas with the colour and then cutting that fill to the image's
 * shape. The short form is the long one with fraction 0.
 */
#include "Extension/UIImage+TintColor.h"

#include "ui/graphics/BitmapContext.h"
#include "ui/view/Renderer.h"

ui::ImagePtr zt_imageTintedWithColor(const ui::ImagePtr& receiver, const std::optional<ui::Color>& color) {
    return zt_imageTintedWithColor(receiver, color, 0);
}

ui::ImagePtr zt_imageTintedWithColor(const ui::ImagePtr& receiver, const std::optional<ui::Color>& color,
                                     double fraction) {
    if (!receiver || !color) return receiver;
    const ui::Rect area{{0, 0}, receiver->size()};
    const auto draw = [&](ui::GraphicsContext& context) {
        context.setFillColor(*color);
        context.fillRect(area);
        // Keeps the fill in proportion to the alpha of what is drawn next, so the fill must come
        // first: image alpha 0.5 leaves the colour at half strength.
        context.setBlendMode(ui::BlendMode::destinationIn);
        context.drawImage(*receiver, area);
        if (fraction > 0) {
            // Leaves the canvas's alpha as it is, so the second drawing changes colours but not
            // the shape.
            context.setBlendMode(ui::BlendMode::sourceAtop);
            context.setAlpha(fraction);
            context.drawImage(*receiver, area);
        }
    };
    const ui::ImagePtr tinted = ui::BitmapContext::render(area.size, ui::Renderer::kScreenScale, draw);
    return tinted ? tinted->withName(receiver->name()) : tinted;
}
