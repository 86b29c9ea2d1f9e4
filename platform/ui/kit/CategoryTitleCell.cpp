/*
 * Shows one title model in a centred label: reloadData applies text, colour, font and zoom, then
 * layoutSubviews sizes the label to its text.
 */
#include "ui/kit/CategoryTitleCell.h"

#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleCellModel.h"

namespace ui {

CategoryTitleCell::CategoryTitleCell() : titleLabel_(std::make_shared<Label>()) {
    titleLabel_->setTextAlignment(TextAlignment::center);
}

void CategoryTitleCell::initializeViews() { contentView()->addSubview(titleLabel_); }

void CategoryTitleCell::reloadData(const std::shared_ptr<CategoryTitleCellModel>& model) {
    cellModel_ = model;
    // A null model is still stored, but the label keeps its last look.
    if (!model) return;
    titleLabel_->setText(model->title);
    titleLabel_->setTextColor(model->selected ? model->titleSelectedColor : model->titleNormalColor);
    titleLabel_->setFont(model->selected ? model->titleSelectedFont : model->titleNormalFont);
    const bool zoomed = model->titleLabelZoomEnabled && model->selected;
    const double scale = zoomed ? model->titleLabelZoomScale : 1;
    // Scale 1 is set too, so a cell that showed a zoomed title loses the zoom when deselected or
    // reused.
    titleLabel_->setTransform(AffineTransform::makeScale(scale, scale));
    setNeedsLayout();
}

void CategoryTitleCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    // A subclass that moves the title elsewhere places it itself.
    if (titleLabel_->superview() != contentView()) return;
    const Size fitted = titleLabel_->intrinsicContentSize();
    const Rect content = contentView()->bounds();
    // Centre and bounds are set instead of the frame, so the fitted size stays apart from the zoom
    // transform.
    titleLabel_->setCenter({content.midX(), content.midY()});
    titleLabel_->setBounds({{0, 0}, fitted});
}

}  // namespace ui
