#pragma once

#include "ui/kit/CategoryTitleImageView.h"

// The title-and-image category bar of the pager screens (the community tab
// gives each tab a picture): the standard bar with the app's own cell.
class PXMCustomCategoryTitleImageView : public ui::CategoryTitleImageView {
public:
    using ui::CategoryTitleImageView::CategoryTitleImageView;

protected:
    std::shared_ptr<ui::CategoryTitleCell> makeCell() const override;
};
