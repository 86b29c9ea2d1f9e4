/*
 * Supplies the bar with its cells: each makeCell call returns a new
 * PXMCustomCategoryTitleImageCell.
 */
#include "Business/Base/PXMCustomCategoryTitleImageView.h"

#include "Business/Base/PXMCustomCategoryTitleImageCell.h"

std::shared_ptr<ui::CategoryTitleCell> PXMCustomCategoryTitleImageView::makeCell() const {
    return std::make_shared<PXMCustomCategoryTitleImageCell>();
}
