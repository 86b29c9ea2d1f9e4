#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

// A copy of the image laid over a fill of toColor in which the pixels of
// exactly one colour (red, green and blue compared as whole numbers 0-255,
// cut down; alpha not compared) are left out, so the fill shows there, as it
// does wherever the image is transparent. Same size and scale; nothing for an
// image without pixels.
ui::ImagePtr zt_imageWithChangingColor(const ui::Image& receiver, const ui::Color& color, const ui::Color& toColor);
