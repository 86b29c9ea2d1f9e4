/*
 * Fills the markets page from a room record: one card for each entry of the record's category
 * list, or a single placeholder cell when there is none. The collection asks for the count, the
 * cells and the sizes, and these answers rest on the same model_ through symbolCount(). A tap on a
 * card runs its action block, which turns the button into a side and a pending flag and opens the
 * quick ticket.
 */
#include "Business/Other/Live/VC/Room/PXMLiveStreamMarketVC.h"

#include "Business/Home/Manager/PXMQuickDealManager.h"
#include "Business/Other/Live/VW/PXMLiveStreamListEmptyCL.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamMarketCVCL.h"
#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"

void PXMLiveStreamMarketVC::setModel(const std::optional<PXMLiveStreamDetailModel>& model) {
    model_ = model;
    // Before viewDidLoad there is no collection; the record then waits in model_ and is read once
    // the collection asks for its items.
    if (collection_) collection_->reloadData();
}

std::pair<int64_t, bool> PXMLiveStreamMarketVC::ticketSideAndPending(unsigned action) {
    // Whatever is not a sell gets side 0, so the pending button yields {0, true}, a pending order
    // on the buy side, while sell yields {1, false}.
    return {action == PXMLiveStreamMarketCVCL::kActionSell ? 1 : 0, action == PXMLiveStreamMarketCVCL::kActionPending};
}

void PXMLiveStreamMarketVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // The page lists its cards in a collection of its own.
    tableView()->removeFromSuperview();
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    collection_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
    collection_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    collection_->setShowsVerticalScrollIndicator(false);
    collection_->setContentInset(ui::EdgeInsets{10, 15, 0, 15});
    PXMBaseCVCL::registerCellClass<PXMLiveStreamMarketCVCL>(*collection_);
    PXMBaseCVCL::registerCellClass<PXMLiveStreamListEmptyCL>(*collection_);
    // shared_from_this() needs the page to be owned by a shared_ptr already, so it can't be built
    // on the stack.
    const auto self = std::dynamic_pointer_cast<PXMLiveStreamMarketVC>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    view()->addSubview(collection_);
    ui::ConstraintMaker::makeConstraints(*collection_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
}

std::shared_ptr<ui::ScrollView> PXMLiveStreamMarketVC::listScrollView() { return collection_; }

std::size_t PXMLiveStreamMarketVC::symbolCount() const { return model_ ? model_->categoryModelList.size() : 0; }

int PXMLiveStreamMarketVC::numberOfItemsInSection(ui::CollectionView&, int) {
    // An empty list still reports one item, which gives the placeholder its place.
    return symbolCount() == 0 ? 1 : static_cast<int>(symbolCount());
}

std::shared_ptr<ui::CollectionViewCell> PXMLiveStreamMarketVC::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item());
    // With no symbols item 0 meets 0 >= 0 and becomes the placeholder. The same test guards the
    // reads of model_ below, since symbolCount() is 0 when there is no record.
    if (index >= symbolCount()) {
        return collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMLiveStreamListEmptyCL>(),
                                                  indexPath);
    }
    auto card = std::dynamic_pointer_cast<PXMLiveStreamMarketCVCL>(collectionView.dequeueReusableCell(
        PXMBaseCVCL::collectionViewCellID<PXMLiveStreamMarketCVCL>(), indexPath));
    if (!card) return card;
    // The card and its action block share this copy, so a tap still has its symbol after model_
    // has been replaced.
    auto symbol = std::make_shared<PXMSymbolDTO>(model_->categoryModelList[index]);
    card->setSymbolModel(symbol);
    // Set on each dequeue, because a reused card would otherwise keep the block of the symbol it
    // showed before.
    card->setActionBlock([symbol](unsigned action) {
        const auto sideAndPending = ticketSideAndPending(action);
        PXMQuickDealManager::quickTranscationWithSymbol(symbol, sideAndPending.first, PXMQuickDealManager::kDefaultLots,
                                                        std::nullopt, std::nullopt, sideAndPending.second,
                                                        PXMQuickDealManager::kVersionLiving, nlohmann::ordered_json());
    });
    return card;
}

std::optional<ui::Size> PXMLiveStreamMarketVC::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                      const ui::IndexPath&) {
    return symbolCount() == 0 ? PXMLiveStreamListEmptyCL::collectionViewCellItemSize()
                              : PXMLiveStreamMarketCVCL::collectionViewCellItemSize();
}

std::optional<double> PXMLiveStreamMarketVC::minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                                                 ui::CollectionViewLayout&, int) {
    return 0;
}

void PXMLiveStreamMarketVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    PXMCommonPagerChildViewController::scrollViewDidScroll(scrollView);
}
