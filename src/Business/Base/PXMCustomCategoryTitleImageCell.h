#pragma once

#include "ui/kit/CategoryTitleImageCell.h"

// The title-and-image cell of the app's category bars: like the standard
// one, except that title and picture line up along the stack's bottom edge
// (side by side) or trailing edge (stacked) instead of its middle, so that
// pictures of different heights keep the titles on one baseline.
class PXMCustomCategoryTitleImageCell : public ui::CategoryTitleImageCell {
public:
    void initializeViews() override;
};
