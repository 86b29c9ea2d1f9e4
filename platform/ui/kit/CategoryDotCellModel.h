#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/kit/CategoryTitleCellModel.h"

namespace ui {

// A title item with a dot beside the title (an unread mark, say). The dot's
// centre sits dotOffset away from the title's trailing top corner.
struct CategoryDotCellModel : CategoryTitleCellModel {
    bool dotHidden = true;
    Size dotSize{6, 6};
    Color dotColor;
    Point dotOffset;
};

}  // namespace ui
