#pragma once

#include "ui/graphics/Geometry.h"

#include <optional>

namespace ui {

class View;

// The size a content view's constraints give it, for views that size
// themselves (cells, headers and footers of automatic size): none when no
// subview of the content is placed by constraints, so that the caller falls
// back on its own measure. Each axis is held at the target's length at its
// priority (see systemLayoutSizeFittingSize): a table row holds its width
// and lets the height come out of the chain from top to bottom. The size is
// rounded up to whole pixels; the content view's frame is left as it is.
std::optional<Size> constrainedContentSize(View& contentView, Size target, double horizontalPriority,
                                           double verticalPriority);

}  // namespace ui
