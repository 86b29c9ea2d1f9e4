/*
 * Adds a dot view to the title cell and keeps it in step with the model: reloadData sets its look
 * and asks for layout, and layoutSubviews pins it to the title's corner.
 */
#include "ui/kit/CategoryDotCell.h"

#include "ui/controls/Label.h"
#include "ui/kit/CategoryDotCellModel.h"
#include "ui/view/Layer.h"

namespace ui {

void CategoryDotCell::initializeViews() {
    CategoryTitleCell::initializeViews();
    dotView_->setHidden(true);
    contentView()->addSubview(dotView_);
}

void CategoryDotCell::reloadData(const std::shared_ptr<CategoryTitleCellModel>& model) {
    CategoryTitleCell::reloadData(model);
    const auto dot = std::dynamic_pointer_cast<CategoryDotCellModel>(model);
    dotView_->setHidden(!dot || dot->dotHidden);
    if (!dot) return;
    dotView_->setBackgroundColor(dot->dotColor);
    dotView_->setBounds({{0, 0}, dot->dotSize});
    dotView_->layer()->setCornerRadius(std::min(dot->dotSize.width, dot->dotSize.height) / 2);
    setNeedsLayout();
}

void CategoryDotCell::layoutSubviews() {
    CategoryTitleCell::layoutSubviews();
    const auto dot = std::dynamic_pointer_cast<CategoryDotCellModel>(cellModel());
    if (!dot) return;
    const Rect title = titleLabel()->frame();
    // The base layout must run first, since the dot reads the title's frame: right edge 80, top 12
    // and offset (4, -2) put its centre at (84, 10).
    dotView_->setCenter({title.maxX() + dot->dotOffset.x, title.minY() + dot->dotOffset.y});
}

}  // namespace ui
