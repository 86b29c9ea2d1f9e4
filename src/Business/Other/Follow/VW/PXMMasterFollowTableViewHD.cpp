/*
 * Runs the strip of chips as a collection view that has the strip for its data source and
 * delegate. The selection lives in the records' flags: a tap changes them, reports through
 * catBlock_ or block_, and reloads so that the cells read them again. The category chip, told
 * apart by showArrow, stands outside the sort selection, so each can change without the other.
 */
#include "Business/Other/Follow/VW/PXMMasterFollowTableViewHD.h"

#include "Business/Other/Follow/VW/PXMMasterFilterArrowCL.h"
#include "Business/Other/Follow/VW/PXMMasterFilterCL.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"

// The views are set up after make_shared because p_setupViews calls shared_from_this, which needs
// an owner.
std::shared_ptr<PXMMasterFollowTableViewHD> PXMMasterFollowTableViewHD::create() {
    auto header = std::make_shared<PXMMasterFollowTableViewHD>();
    header->p_setupViews();
    return header;
}

std::string PXMMasterFollowTableViewHD::filterType(uint64_t type) {
    // Called with a record's type, and with 0 when a sort is cleared, so 0 has to stay the sort by
    // time.
    switch (type) {
        case 0: return "TIME";
        case 1: return "PROFIT";
        case 2: return "PEOPLE";
        case 3: return "SCORE";
        default: return "";
    }
}

void PXMMasterFollowTableViewHD::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // The category chip has to stay first, since updateModel replaces whatever stands at the
    // front.
    dataSource_ = {PXMMasterFilterDTO::all(), PXMMasterFilterDTO::recommend(), PXMMasterFilterDTO::time(),
                   PXMMasterFilterDTO::profit(), PXMMasterFilterDTO::follows()};
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setMinimumLineSpacing(12);
    layout->setMinimumInteritemSpacing(12);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setContentInset(ui::EdgeInsets{0, theme.xPadding, 0, theme.xPadding});
    PXMBaseCVCL::registerCellClass<PXMMasterFilterCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMMasterFilterArrowCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMMasterFollowTableViewHD>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
}

void PXMMasterFollowTableViewHD::layoutSubviews() {
    ui::View::layoutSubviews();
    collection_->setFrame(bounds());
}

void PXMMasterFollowTableViewHD::updateModel(const std::shared_ptr<PXMMasterFilterDTO>& model) {
    // A null record is turned away because the cell and size callbacks dereference each entry.
    if (!model || dataSource_.empty()) return;
    dataSource_.front() = model;
    collection_->reloadData();
}

int PXMMasterFollowTableViewHD::numberOfItemsInSection(ui::CollectionView&, int) {
    return static_cast<int>(dataSource_.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMMasterFollowTableViewHD::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto& model = dataSource_.at(static_cast<std::size_t>(indexPath.row));
    // The cast below has to match the identifier the cell is dequeued with, as static_pointer_cast
    // checks nothing at run time.
    if (model->showArrow) {
        auto cell = std::static_pointer_cast<PXMMasterFilterArrowCL>(collectionView.dequeueReusableCell(
            PXMBaseCVCL::collectionViewCellID<PXMMasterFilterArrowCL>(), indexPath));
        cell->setModel(model);
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMMasterFilterCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMMasterFilterCL>(), indexPath));
    cell->setModel(model);
    return cell;
}

std::optional<ui::Size> PXMMasterFollowTableViewHD::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                          ui::CollectionViewLayout&,
                                                                          const ui::IndexPath& indexPath) {
    // One measure serves both cell classes: it adds the triangle's room when the record has
    // showArrow.
    return PXMMasterFilterCL::itemSizeWithModel(*dataSource_.at(static_cast<std::size_t>(indexPath.row)));
}

void PXMMasterFollowTableViewHD::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= dataSource_.size()) return;
    const auto model = dataSource_[static_cast<std::size_t>(indexPath.row)];
    if (model->showArrow) {
        // The category chip is switched on, not toggled, so a second tap calls catBlock_ again.
        // The block runs before the reload, so a record that it puts in through updateModel is
        // drawn by that reload.
        model->selected = true;
        if (catBlock_) catBlock_(*model);
        reloadAndCentre(indexPath);
        return;
    }
    if (model->selected) {
        model->selected = false;
        collection_->reloadData();
        if (block_) block_(filterType(0));
        return;
    }
    for (const auto& chip : dataSource_) {
        // The category chip keeps its flag: a new sort does not change the category.
        if (!chip->showArrow) chip->selected = false;
    }
    model->selected = true;
    if (block_) block_(filterType(model->type));
    reloadAndCentre(indexPath);
}

void PXMMasterFollowTableViewHD::reloadAndCentre(const ui::IndexPath& indexPath) {
    collection_->reloadData();
    // Centring brings a chip that was partly off the edge fully into view where the strip has room
    // to scroll.
    collection_->scrollToItem(indexPath, ui::CollectionView::ScrollPosition::centeredHorizontally, true);
}
