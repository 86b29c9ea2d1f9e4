#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

// The direction a gradient runs. Other values run left to right.
enum class PXMGradientStyle : unsigned {
    leftToRight = 0,
    topToBottom = 1,
    topLeftToBottomRight = 2,
};

// Paints a linear gradient behind the view's content: a new gradient layer
// with the frame (in the view's own coordinates) inserted beneath every other
// sublayer of the view's layer, and returned. Each call adds a layer; the
// caller keeps the returned one to resize or remove it.
// From the first colour to the second.
std::shared_ptr<ui::GradientLayer> createViewGradientLayerWithFrame(ui::View& view, const ui::Rect& frame,
                                                                    PXMGradientStyle style, const ui::Color& color1,
                                                                    const ui::Color& color2);
// Through the colours at the stop locations (0 to 1), as given.
std::shared_ptr<ui::GradientLayer> createViewGradientLayerWithFrame(ui::View& view, const ui::Rect& frame,
                                                                    PXMGradientStyle style,
                                                                    std::vector<double> locations,
                                                                    std::vector<ui::Color> colors);
