#include "Business/Base/PXMCustomCategoryTitleImageCell.h"

#include "ui/controls/StackView.h"

void PXMCustomCategoryTitleImageCell::initializeViews() {
    ui::CategoryTitleImageCell::initializeViews();
    // Bottom for a horizontal stack and trailing for a vertical one: the same alignment.
    stackView()->setAlignment(ui::StackView::Alignment::trailing);
}
