#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <optional>

// The colour of the pixel under a point given in pixels from the top left
// (column and row rounded down), with premultiplication undone; the clear
// colour on a fully transparent pixel; nothing outside the image.
std::optional<ui::Color> colorAtPixel(const ui::Image& receiver, ui::Point point);
