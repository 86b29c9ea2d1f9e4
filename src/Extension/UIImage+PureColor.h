#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

// An image filled with one colour, at the screen's scale, not opaque: for
// button backgrounds, separators and bar backgrounds. 3 by 3 points unless a
// size is given; nothing for a size without area.
ui::ImagePtr zt_imageWithPureColor(const ui::Color& color);
ui::ImagePtr zt_imageWithPureColor(const ui::Color& color, ui::Size size);
