/*
 * Moves a horizontal strip of cells to the left by changing the collection's content offset on a
 * repeating timer. A new list goes through setRewardFlows to p_handleDatas, which hides the view
 * or reloads the cells and restarts the timer; p_tick then does the moving. The view is its
 * collection's data source and delegate, so counts, cells and sizes all come from rewardFlows_.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleVW.h"

#include "Business/Other/Invite/VW/invite/PXMEnticeCycleCL.h"
#include "Extension/UIScreen+Adaptive.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"

// Setup needs shared_from_this(), which works only once a shared_ptr owns the object, so it cannot
// move into the constructor.
std::shared_ptr<PXMEnticeCycleVW> PXMEnticeCycleVW::create() {
    auto view = std::make_shared<PXMEnticeCycleVW>();
    view->p_setupViews();
    return view;
}

PXMEnticeCycleVW::~PXMEnticeCycleVW() {
    // No timer exists if no entries ever came.
    if (timer_) timer_->invalidate();
}

void PXMEnticeCycleVW::p_setupViews() {
    setBackgroundColor(ui::Color::clear());
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
    layout->setMinimumLineSpacing(kItemSpacing);
    layout->setMinimumInteritemSpacing(kItemSpacing);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(ui::Color::clear());
    // This stops the user's drags only; the offset set by p_tick still takes effect.
    collection_->setScrollEnabled(false);
    collection_->setShowsHorizontalScrollIndicator(false);
    const double side = zt_shorterSide();
    // One screen width of room at both ends lets the strip start at the right edge, with the
    // offset at −side, and leave fully on the left.
    collection_->setContentInset({0, side, 0, side});
    PXMBaseCVCL::registerCellClass<PXMEnticeCycleCL>(*collection_);
    const auto self = std::static_pointer_cast<PXMEnticeCycleVW>(shared_from_this());
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    addSubview(collection_);
    setHidden(true);
}

void PXMEnticeCycleVW::layoutSubviews() {
    ui::View::layoutSubviews();
    collection_->setFrame(bounds());
}

void PXMEnticeCycleVW::setRewardFlows(std::vector<PXMEnticeRewardFlowDTO> rewardFlows) {
    rewardFlows_ = std::move(rewardFlows);
    p_handleDatas();
}

void PXMEnticeCycleVW::p_handleDatas() {
    if (rewardFlows_.empty()) {
        setHidden(true);
        return;
    }
    setHidden(false);
    collection_->reloadData();
    p_handleTimer();
}

void PXMEnticeCycleVW::p_handleTimer() {
    // A second timer beside the old one would add its own point per tick and double the speed.
    if (timer_) timer_->invalidate();
    // The timer must not own the view, or the destructor that stops it would never run.
    timer_ = core::Timer::schedule(kTickMs, true, weak_from_this(), core::weakCallback(this, [](PXMEnticeCycleVW& view, core::Timer&) {
                                       view.p_tick();
                                   }));
    p_tick();
}

void PXMEnticeCycleVW::p_tick() {
    const double side = zt_shorterSide();
    const ui::Point offset = collection_->contentOffset();
    double x = offset.x + 1;
    // With content 1000 wide and a side of 375, the offset climbs to 1375; the next step, 1376, is
    // past the limit and becomes −375. Steps are not animated, as the single points are the
    // motion.
    if (x > collection_->contentSize().width + side) x = -side;
    collection_->setContentOffset({x, offset.y}, false);
}

const PXMEnticeRewardFlowDTO& PXMEnticeCycleVW::flowAt(int index) const {
    // The index wraps round: with 3 entries, index 3 gives the first. The list must not be empty,
    // since the remainder by zero is undefined; an item count of 0 means there is no index to ask
    // for.
    return rewardFlows_.at(static_cast<std::size_t>(index) % rewardFlows_.size());
}

int PXMEnticeCycleVW::numberOfItemsInSection(ui::CollectionView&, int) { return static_cast<int>(rewardFlows_.size()); }

std::shared_ptr<ui::CollectionViewCell> PXMEnticeCycleVW::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMEnticeCycleCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMEnticeCycleCL>(), indexPath));
    cell->setModel(flowAt(indexPath.row));
    return cell;
}

std::optional<ui::Size> PXMEnticeCycleVW::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                 const ui::IndexPath& indexPath) {
    // Uses the same lookup as the cell, so each pill gets the width of the entry it shows.
    return PXMEnticeCycleCL::itemSizeWithModel(flowAt(indexPath.row));
}
