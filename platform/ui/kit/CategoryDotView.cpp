/*
 * Makes the title bar build dot cells and dot models, and copies the bar's dot settings into a
 * model on refresh.
 */
#include "ui/kit/CategoryDotView.h"

#include "ui/kit/CategoryDotCell.h"
#include "ui/kit/CategoryDotCellModel.h"

namespace ui {

std::shared_ptr<CategoryTitleCell> CategoryDotView::makeCell() const { return std::make_shared<CategoryDotCell>(); }

std::shared_ptr<CategoryTitleCellModel> CategoryDotView::makeCellModel() const {
    return std::make_shared<CategoryDotCellModel>();
}

void CategoryDotView::refreshCellModel(CategoryTitleCellModel& model, int index) {
    CategoryTitleView::refreshCellModel(model, index);
    auto& dot = static_cast<CategoryDotCellModel&>(model);
    const auto position = static_cast<std::size_t>(index);
    // The size test comes first so that a short list is not read past its end: with two states,
    // index 2 is hidden.
    dot.dotHidden = position >= dotStates_.size() || !dotStates_[position];
    dot.dotColor = dotColor_;
    dot.dotSize = dotSize_;
    dot.dotOffset = dotOffset_;
}

}  // namespace ui
