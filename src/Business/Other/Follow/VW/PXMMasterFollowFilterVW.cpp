/*
 * Shows the category chips in a grid and moves the selection between them. The panel is the grid's
 * data source and delegate: setModels replaces the records and reloads, and a tap changes their
 * flags, reloads and reports the choice. The records are shared with the caller, who therefore
 * sees the flags change as well.
 */
#include "Business/Other/Follow/VW/PXMMasterFollowFilterVW.h"

#include "Business/Other/Follow/VW/PXMMasterFilterViewCL.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"

// Set up in two steps because p_setupViews calls shared_from_this, which works only once a
// shared_ptr owns the panel.
std::shared_ptr<PXMMasterFollowFilterVW> PXMMasterFollowFilterVW::create() {
    auto panel = std::make_shared<PXMMasterFollowFilterVW>();
    panel->p_setupViews();
    return panel;
}

void PXMMasterFollowFilterVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(PXMMasterFilterViewCL::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(20);
    layout->setMinimumInteritemSpacing(12);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setContentInset(ui::EdgeInsets{15, 20, 0, 20});
    PXMBaseCVCL::registerCellClass<PXMMasterFilterViewCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMMasterFollowFilterVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
}

void PXMMasterFollowFilterVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double gap = PXMThemeManager::sharedManager().separatorHeight;
    // The grid starts a separator's height down and is shorter by as much, so it still ends at the
    // panel's bottom edge.
    collection_->setFrame(ui::Rect{0, gap, bounds().size.width, bounds().size.height - gap});
}

void PXMMasterFollowFilterVW::setModels(std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> models) {
    models_ = std::move(models);
    collection_->reloadData();
}

int PXMMasterFollowFilterVW::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(models_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMMasterFollowFilterVW::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterFilterViewCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMMasterFilterViewCL>(), indexPath));
    cell->setModel(models_.at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

void PXMMasterFollowFilterVW::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= models_.size()) return;
    // All flags are cleared before one is set, so a tap on the selected chip leaves it selected
    // and reports it again.
    for (const auto& model : models_) model->selected = false;
    // A copy of the pointer, so the record outlives a block_ that calls setModels and replaces
    // models_.
    const auto chosen = models_[static_cast<std::size_t>(indexPath.row)];
    chosen->selected = true;
    collection_->reloadData();
    if (block_) block_(*chosen);
}
