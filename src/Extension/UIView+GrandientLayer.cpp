/*
 * Builds a gradient layer and slides it in at index 0 of the view's sublayers. The two-colour form
 * feeds the list form, which does the work; the style only picks the end point, since the start is
 * fixed at {0, 0}. The frame is set once, so a caller whose view changes size must set it again on
 * the returned layer.
 */
#include "Extension/UIView+GrandientLayer.h"

namespace {

// Points are fractions of the layer's size: on a 200 by 100 layer, {1, 1} lies at (200, 100) and
// {0, 1} at (0, 100).
ui::Point endPointFor(PXMGradientStyle style) {
    switch (style) {
        case PXMGradientStyle::topToBottom:
            return {0, 1};
        case PXMGradientStyle::topLeftToBottomRight:
            return {1, 1};
        case PXMGradientStyle::leftToRight:
            break;
    }
    return {1, 0};
}

}  // namespace

std::shared_ptr<ui::GradientLayer> createViewGradientLayerWithFrame(ui::View& view, const ui::Rect& frame,
                                                                    PXMGradientStyle style, const ui::Color& color1,
                                                                    const ui::Color& color2) {
    return createViewGradientLayerWithFrame(view, frame, style, {0, 1}, {color1, color2});
}

std::shared_ptr<ui::GradientLayer> createViewGradientLayerWithFrame(ui::View& view, const ui::Rect& frame,
                                                                    PXMGradientStyle style,
                                                                    std::vector<double> locations,
                                                                    std::vector<ui::Color> colors) {
    auto layer = std::make_shared<ui::GradientLayer>();
    layer->setStartPoint({0, 0});
    layer->setEndPoint(endPointFor(style));
    layer->setColors(std::move(colors));
    // Stops and colours pair up by index: with three colours and {0, 0.3, 1}, the second colour is
    // reached 30 percent of the way along.
    layer->setLocations(std::move(locations));
    layer->setFrame(frame);
    view.layer()->insertSublayer(layer, 0);
    return layer;
}
