#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

// A dashed rounded frame over the view's bounds of the moment, drawn by a
// shape layer put beneath every other sublayer, and returned.
std::shared_ptr<ui::ShapeLayer> createViewDashBorderWithColor(ui::View& view, const ui::Color& color,
                                                              const ui::Color& fillColor, double cornerRadius,
                                                              double borderWith, std::vector<double> lineDashPattern);
