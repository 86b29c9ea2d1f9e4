#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <optional>

// A copy of the image in one colour, at the screen's scale: the colour shows
// where the image is opaque, with the image's own transparency. A fraction
// above 0 draws the image's own colours back over the colour inside its
// shape at that opacity (1: the image itself). Without a colour, the image
// itself. The copy keeps the image's bundle name, as its other variants do:
// a back arrow drawn black is still the back arrow.
ui::ImagePtr zt_imageTintedWithColor(const ui::ImagePtr& receiver, const std::optional<ui::Color>& color);
ui::ImagePtr zt_imageTintedWithColor(const ui::ImagePtr& receiver, const std::optional<ui::Color>& color,
                                     double fraction);
