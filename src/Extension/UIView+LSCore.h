#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

// Rounds only the chosen corners (Layer::CornerMask bits) by a mask over the
// bounds once the view is laid out, or over the rectangle given. The mask
// does not follow later size changes: call it when the size is final.
void zt_addRoundedCorners(ui::View& view, unsigned corners, ui::Size radii);
void zt_addRoundedCorners(ui::View& view, unsigned corners, ui::Size radii, const ui::Rect& viewRect);
