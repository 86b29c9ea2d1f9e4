#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"

#include <string>

namespace ui {

// What a category bar's title cell shows for one item: the title with its
// colours and fonts for both states, whether the item is selected, and the
// zoom of a selected title.
struct CategoryTitleCellModel {
    virtual ~CategoryTitleCellModel() = default;

    std::string title;
    Color titleNormalColor;
    Color titleSelectedColor;
    Font titleNormalFont = Font::system(15);
    Font titleSelectedFont = Font::system(15);
    bool selected = false;
    bool titleLabelZoomEnabled = false;
    double titleLabelZoomScale = 1;
    // The item's width in the bar.
    double cellWidth = 0;
};

}  // namespace ui
