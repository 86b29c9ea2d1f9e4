/*
 * Fills a whole canvas with one colour and returns it as an image; the form without a size passes
 * a default on to the other.
 */
#include "Extension/UIImage+PureColor.h"

#include "ui/graphics/BitmapContext.h"
#include "ui/view/Renderer.h"

namespace {

constexpr ui::Size kDefaultSize{3, 3};

}  // namespace

ui::ImagePtr zt_imageWithPureColor(const ui::Color& color) { return zt_imageWithPureColor(color, kDefaultSize); }

ui::ImagePtr zt_imageWithPureColor(const ui::Color& color, ui::Size size) {
    return ui::BitmapContext::render(size, ui::Renderer::kScreenScale, [&](ui::GraphicsContext& context) {
        context.setFillColor(color);
        context.fill(ui::BezierPath::rect({{0, 0}, size}));
    });
}
