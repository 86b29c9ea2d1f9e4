#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

// The view and its subviews as an image of its bounds at the screen's scale.
ui::ImagePtr zt_snapshot(const ui::View& view);
// That part of the view (in its own coordinates); none for a part without area.
ui::ImagePtr zt_screenshotWithRect(const ui::View& view, const ui::Rect& rect);
