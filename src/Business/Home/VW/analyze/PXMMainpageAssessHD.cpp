/*
 * Runs a horizontally scrolling row of chips and acts as both data source and delegate of its
 * collection view. datas_ supplies the number, text and size of the chips, while selectIndex_
 * alone decides which is drawn as selected. A tap changes that index, and the reload that follows
 * carries it to the cells.
 */
#include "Business/Home/VW/analyze/PXMMainpageAssessHD.h"

#include "Business/Home/VW/analyze/PXMMainpageAssessFilterCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"

namespace {

constexpr double kAssessStripChipGap = 20;
constexpr double kAssessStripInset = 15;

}  // namespace

// Setup takes a shared pointer to the strip itself, which exists only once a shared_ptr owns the
// object. That is why it runs here and not in a constructor, and why an instance made any other
// way stays without its collection.
std::shared_ptr<PXMMainpageAssessHD> PXMMainpageAssessHD::create() {
    auto strip = std::make_shared<PXMMainpageAssessHD>();
    strip->setupViews();
    return strip;
}

void PXMMainpageAssessHD::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Set first, because the collection below takes its starting frame from bounds().
    setFrame({0, 0, zt_shorterSide(), kHeight});
    setBackgroundColor(theme.backgroundColor);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    // Chips are 20 high and the strip 45, so a second row would need 20 + 20 + 20 = 60 and does
    // not fit. Each column therefore holds one chip, and the line spacing is the visible gap
    // between neighbours.
    layout->setMinimumLineSpacing(kAssessStripChipGap);
    layout->setMinimumInteritemSpacing(kAssessStripChipGap);
    collection_ = std::make_shared<ui::CollectionView>(bounds(), layout);
    collection_->setBackgroundColor(theme.backgroundColor);
    collection_->setShowsHorizontalScrollIndicator(false);
    collection_->setContentInset(ui::EdgeInsets{0, kAssessStripInset, 0, kAssessStripInset});
    PXMBaseCVCL::registerCellClass<PXMMainpageAssessFilterCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMMainpageAssessHD>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
}

void PXMMainpageAssessHD::layoutSubviews() {
    ui::View::layoutSubviews();
    collection_->setFrame(bounds());
}

void PXMMainpageAssessHD::setDatas(std::vector<PXMCategoryDTO> datas) {
    // Stored before the reload, since the reload makes the collection ask for counts and cells
    // from datas_.
    datas_ = std::move(datas);
    collection_->reloadData();
}

int PXMMainpageAssessHD::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(datas_.size()); }

std::shared_ptr<ui::CollectionViewCell> PXMMainpageAssessHD::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMainpageAssessFilterCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMMainpageAssessFilterCL>(), indexPath));
    // at() throws for a row outside datas_ instead of reading past its end.
    cell->setModel(datas_.at(static_cast<std::size_t>(indexPath.row)));
    cell->setSelectFlag(indexPath.row == selectIndex_);
    return cell;
}

std::optional<ui::Size> PXMMainpageAssessHD::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                   const ui::IndexPath& indexPath) {
    return PXMMainpageAssessFilterCL::itemSizeWithModel(datas_.at(static_cast<std::size_t>(indexPath.row)));
}

void PXMMainpageAssessHD::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= datas_.size()) return;
    // The index must change before the reload, because cellForItemAtIndexPath compares each row
    // with it.
    selectIndex_ = indexPath.row;
    collection_->reloadData();
    collection_->scrollToItem(indexPath, ui::CollectionView::ScrollPosition::centeredHorizontally, true);
    // Called last, so a block that reads selectIndex() already sees the new choice.
    if (filterBlock_) filterBlock_(datas_[static_cast<std::size_t>(indexPath.row)].categoryCode);
}
