/*
 * Pages lists sideways, each kept in validListDict_ under its page index. A drag makes lists as
 * their pages come into view and changes the current one when the content settles on a page;
 * showPage and layoutSubviews do the same for a page picked in code. They all end in
 * setCurrentIndex, which tells lists that they appeared or disappeared and tells the data source
 * which list is shown.
 */
#include "ui/kit/PagerListContainerView.h"

#include "ui/kit/PagerViewListViewDelegate.h"
#include "ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How close to a page boundary the content must be to count as resting on it.
constexpr double kListPageTolerance = 0.01;

}  // namespace

std::shared_ptr<PagerListContainerView> PagerListContainerView::create(
    const std::shared_ptr<PagerListContainerDataSource>& dataSource,
    const PagerViewDelegate::ScrollViewFactory& scrollViewFactory) {
    auto scrollView = scrollViewFactory ? scrollViewFactory() : nullptr;
    if (!scrollView) scrollView = std::make_shared<ScrollView>();
    auto container = std::make_shared<PagerListContainerView>(dataSource, std::move(scrollView));
    // Set here and not in the constructor, where no shared_ptr to the container exists yet.
    container->scrollView_->setDelegate(container);
    return container;
}

PagerListContainerView::PagerListContainerView(const std::shared_ptr<PagerListContainerDataSource>& dataSource,
                                               std::shared_ptr<ScrollView> scrollView)
    : dataSource_(dataSource), scrollView_(std::move(scrollView)) {
    scrollView_->setPagingEnabled(true);
    scrollView_->setBounces(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setScrollsToTop(false);
    scrollView_->setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::never);
    addSubview(scrollView_);
}

int PagerListContainerView::numberOfLists() const {
    const auto dataSource = dataSource_.lock();
    return dataSource ? dataSource->numberOfLists() : 0;
}

void PagerListContainerView::loadList(int index) {
    // A list already made is kept, so makeList is not asked for it again until reloadData; a null
    // answer is not stored and may be asked for again.
    if (index < 0 || index >= numberOfLists() || validListDict_.contains(index)) return;
    const auto dataSource = dataSource_.lock();
    auto list = dataSource ? dataSource->makeList(index) : nullptr;
    if (!list) return;
    // Entered first, because placeList looks the list up here.
    validListDict_[index] = list;
    if (const auto view = list->listView()) scrollView_->addSubview(view);
    placeList(index);
}

void PagerListContainerView::placeList(int index) {
    const auto found = validListDict_.find(index);
    if (found == validListDict_.end()) return;
    const auto view = found->second->listView();
    if (!view) return;
    const Size size = bounds().size;
    view->setFrame({{size.width * index, 0}, size});
}

void PagerListContainerView::showPage(int index) {
    if (index < 0 || index >= numberOfLists()) return;
    loadList(index);
    scrollView_->setContentOffset({bounds().width() * index, 0}, false);
    setCurrentIndex(index);
}

void PagerListContainerView::setCurrentIndex(int index) {
    // The same index passes if its list has not been told yet, as after reloadData or when it
    // could not be made the first time.
    if (index == currentIndex_ && currentAppeared_) return;
    if (currentAppeared_) {
        if (const auto found = validListDict_.find(currentIndex_); found != validListDict_.end()) {
            found->second->listDidDisappear();
        }
    }
    currentIndex_ = index;
    currentAppeared_ = false;
    const auto found = validListDict_.find(index);
    // The index is kept though there is no list, and currentAppeared_ stays false so that a later
    // call can still announce it.
    if (found == validListDict_.end()) return;
    currentAppeared_ = true;
    found->second->listDidAppear();
    if (const auto dataSource = dataSource_.lock()) dataSource->listContainerDidShowList(index);
}

void PagerListContainerView::reloadData() {
    for (const auto& [index, list] : validListDict_) {
        if (const auto view = list->listView()) view->removeFromSuperview();
    }
    validListDict_.clear();
    // The dropped lists hear nothing; with this false, the next layout announces the new current
    // list even if the index is unchanged.
    currentAppeared_ = false;
    currentIndex_ = std::clamp(currentIndex_, 0, std::max(0, numberOfLists() - 1));
    setNeedsLayout();
}

void PagerListContainerView::scrollViewDidScroll(ScrollView& scrollView) {
    const double width = bounds().width();
    // Only a finger's scroll or its run-out counts; showPage and layoutSubviews set the offset
    // themselves and call setCurrentIndex right after.
    if (width <= 0 || (!scrollView.isDragging() && !scrollView.isDecelerating())) return;
    const double position = scrollView.contentOffset().x / width;
    // The pages coming into view get their lists.
    const int left = static_cast<int>(std::floor(position));
    loadList(left);
    loadList(left + 1);
    const double nearest = std::round(position);
    // With pages 400 wide, offset 798 is position 1.995 and makes page 2 current; offset 790, at
    // 1.975, does not.
    if (std::abs(position - nearest) < kListPageTolerance) setCurrentIndex(static_cast<int>(nearest));
}

void PagerListContainerView::layoutSubviews() {
    View::layoutSubviews();
    const Size size = bounds().size;
    const int count = numberOfLists();
    scrollView_->setFrame(bounds());
    scrollView_->setContentSize({size.width * count, size.height});
    for (const auto& entry : validListDict_) placeList(entry.first);
    if (count == 0 || size.width <= 0) return;
    currentIndex_ = std::clamp(currentIndex_, 0, count - 1);
    loadList(currentIndex_);
    // A layout during a drag must not pull the pages out from under the finger.
    if (!scrollView_->isDragging() && !scrollView_->isDecelerating()) {
        scrollView_->setContentOffset({size.width * currentIndex_, 0});
    }
    setCurrentIndex(currentIndex_);
}

}  // namespace ui
