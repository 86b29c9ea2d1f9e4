#pragma once

// Which category bar a pager screen shows above its lists.
enum class PXMCategoryViewStyle : unsigned {
    // Titles only.
    title = 0,
    // Titles with a red dot beside each, switched by updateDotStates.
    dot = 1,
    // Titles with pictures (PXMCustomCategoryTitleImageView).
    titleImage = 2,
};
