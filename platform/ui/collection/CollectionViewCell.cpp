/*
 * Stacks up to three views in a cell: background, selected background, then content. The cell owns
 * them from the moment they are set, but they join the view tree only through attachViews, which
 * contentView() and layoutSubviews both run. A background set earlier is just stored; one set
 * later is inserted at its place in the stack. Selected and highlighted state meet in
 * updateSelectedBackground, which shows or hides the middle view.
 */
#include "ui/collection/CollectionViewCell.h"

#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"

#include <utility>

namespace ui {

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect()) {}

CollectionViewCell::CollectionViewCell(const Rect& frame)
    : CollectionReusableView(frame), contentView_(std::make_shared<View>(Rect(Point{}, frame.size))) {}

const std::shared_ptr<View>& CollectionViewCell::contentView() {
    attachViews();
    return contentView_;
}

void CollectionViewCell::attachViews() {
    // weak_from_this stays expired until a shared_ptr owns the cell, as during construction. The
    // flag is left false then, so a later call tries again.
    if (viewsAttached_ || weak_from_this().expired()) return;
    viewsAttached_ = true;
    if (backgroundView_) addSubview(backgroundView_);
    if (selectedBackgroundView_) addSubview(selectedBackgroundView_);
    addSubview(contentView_);
    updateSelectedBackground();
}

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_ == view) return;
    if (backgroundView_ && viewsAttached_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 keeps the background beneath the other two, whichever was set first.
    if (backgroundView_ && viewsAttached_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_ == view) return;
    if (selectedBackgroundView_ && viewsAttached_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    if (selectedBackgroundView_ && viewsAttached_) insertSubviewBelow(selectedBackgroundView_, contentView_.get());
    updateSelectedBackground();
    setNeedsLayout();
}

void CollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
    updateSelectedBackground();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    updateSelectedBackground();
}

void CollectionViewCell::updateSelectedBackground() {
    // Hidden only when both flags are false, so lifting the finger from a selected cell does not
    // hide it.
    if (selectedBackgroundView_) selectedBackgroundView_->setHidden(!(selected_ || highlighted_));
}

void CollectionViewCell::prepareForReuse() {
    CollectionReusableView::prepareForReuse();
    // These calls are virtual, so a subclass that restyles itself in the setters is reset too.
    setSelected(false);
    setHighlighted(false);
}

void CollectionViewCell::layoutSubviews() {
    attachViews();
    CollectionReusableView::layoutSubviews();
    const Rect fill(Point{}, bounds().size);
    contentView_->setFrame(fill);
    if (backgroundView_) backgroundView_->setFrame(fill);
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(fill);
}

Size CollectionViewCell::sizeThatFits(Size size) const {
    const auto constrained = constrainedContentSize(*contentView_, size, LayoutPriority::fittingSizeLevel,
                                                    LayoutPriority::fittingSizeLevel);
    return constrained.value_or(CollectionReusableView::sizeThatFits(size));
}

}  // namespace ui
