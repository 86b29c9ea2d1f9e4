#pragma once

#include "ui/graphics/Image.h"

// A copy of the image with another drawn over its whole area (stretched to
// it). Kept at the image's scale when that is above 1.5, else at scale 1.
ui::ImagePtr zt_overlayWith(const ui::Image& receiver, const ui::Image& image);
