/*
 * Loads one page of playbacks and shows the first few as tiles, with a placeholder cell standing
 * in while there are none. viewDidLoad builds the collection and then sends the single request;
 * its answer refills playbacks_ and reloads the collection, which asks this page for counts, cells
 * and sizes. A tapped tile is opened through the router by the id of its playback.
 */
#include "Business/Other/Live/VC/Room/PXMLiveStreamPlaybackVC.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VW/PXMLiveStreamListCVCL.h"
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controller/ViewController.h"
#include "ui/event/FirstResponder.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {
// More than the page shows: 20 are asked for, and numberOfItemsInSection cuts what came to
// kMaxTiles.
constexpr int64_t kPlaybackTabPageSize = 20;
constexpr double kPlaybackTileLineSpacing = 16;
constexpr double kPlaybackTileSpacing = 10;
// Taken off the height of the shared list tile, so a tile of height 230 would be laid out here at
// 200, its width unchanged.
constexpr double kPlaybackTileHeightCut = 30;
}  // namespace

void PXMLiveStreamPlaybackVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // The collection has to exist before the request goes out, because the answer reloads it
    // without a null check.
    p_setupViews();
    p_requestPlaybackList();
}

void PXMLiveStreamPlaybackVC::p_setupViews() {
    // The page lists its tiles in a collection of its own.
    tableView()->removeFromSuperview();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    collection_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collection_->setBackgroundColor(ui::Color::white());
    collection_->setShowsVerticalScrollIndicator(false);
    collection_->setContentInset(ui::EdgeInsets{10, 15, 0, 15});
    PXMBaseCVCL::registerCellClass<PXMLiveStreamListCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMLiveStreamListEmptyCL>(*collection_);
    // Needs the page to be owned by a shared_ptr at this point; shared_from_this() fails
    // otherwise.
    const auto self = std::dynamic_pointer_cast<PXMLiveStreamPlaybackVC>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    view()->addSubview(collection_);
    ui::ConstraintMaker::makeConstraints(*collection_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
}

void PXMLiveStreamPlaybackVC::p_requestPlaybackList() {
    PXMLiveStreamNetwork::playbackListWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamPlaybackDTO>(), 1, kPlaybackTabPageSize, std::string(),
        core::weakCallback(this, [](PXMLiveStreamPlaybackVC& page, const PXMResponseResult& result) {
            // A failed answer leaves playbacks_ as it was, so the placeholder stays. Nothing here
            // asks again.
            if (!result.isSuccess()) return;
            page.playbacks_.clear();
            // Copies each record by value, so the page doesn't depend on the lifetime of the
            // result.
            for (const auto& playback : result.records<PXMLiveStreamPlaybackDTO>()) page.playbacks_.push_back(*playback);
            page.collection_->reloadData();
        }));
}

std::shared_ptr<ui::ScrollView> PXMLiveStreamPlaybackVC::listScrollView() { return collection_; }

int PXMLiveStreamPlaybackVC::numberOfItemsInSection(ui::CollectionView&, int) {
    // Zero playbacks give 1 item for the placeholder, 3 give 3, and 20 give 6.
    return playbacks_.empty() ? 1 : static_cast<int>(std::min(playbacks_.size(), kMaxTiles));
}

std::shared_ptr<ui::CollectionViewCell> PXMLiveStreamPlaybackVC::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    // While the list is empty the one item has index 0, and 0 >= 0 picks the placeholder before
    // playbacks_ is indexed.
    if (index >= playbacks_.size()) {
        return collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMLiveStreamListEmptyCL>(),
                                                  indexPath);
    }
    auto tile = std::dynamic_pointer_cast<PXMLiveStreamListCVCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMLiveStreamListCVCL>(), indexPath));
    if (tile) tile->setPlayback(playbacks_[index]);
    return tile;
}

std::optional<ui::Size> PXMLiveStreamPlaybackVC::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                        ui::CollectionViewLayout&,
                                                                        const ui::IndexPath&) {
    // Tests the same emptiness as the item count, so the placeholder gets its own size and tiles
    // get the shortened one.
    if (playbacks_.empty()) return PXMLiveStreamListEmptyCL::collectionViewCellItemSize();
    const ui::Size tile = PXMLiveStreamListCVCL::collectionViewCellItemSize();
    return ui::Size{tile.width, tile.height - kPlaybackTileHeightCut};
}

std::optional<double> PXMLiveStreamPlaybackVC::minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                   ui::CollectionViewLayout&, int) {
    return kPlaybackTileLineSpacing;
}

std::optional<double> PXMLiveStreamPlaybackVC::minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                        ui::CollectionViewLayout&,
                                                                                        int) {
    return kPlaybackTileSpacing;
}

void PXMLiveStreamPlaybackVC::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // Editing is ended on the view of the router's current controller, not just on this page,
    // since the field being edited may lie outside it.
    if (const auto top = PXMRouter::currentViewController(); top && top->view()) ui::FirstResponder::endEditing(*top->view(), true);
    const auto index = static_cast<std::size_t>(indexPath.item());
    // The placeholder can be tapped too; it has no playback behind it and the tap ends here.
    if (index >= playbacks_.size()) return;
    // The id is appended to the link as decimal text, so a playback with id 42 opens kLivingLink
    // followed by 42.
    PXMRouter::openURLString(PXMLiveStreamManager::kLivingLink + std::to_string(playbacks_[index].id));
}

void PXMLiveStreamPlaybackVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    PXMCommonPagerChildViewController::scrollViewDidScroll(scrollView);
}
