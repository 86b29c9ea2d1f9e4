/*
 * Runs a row of titles as a horizontal collection view, with one cell model per title and
 * indicator lines on top. reloadData builds and measures the models, and the collection view then
 * reads counts, cells and widths from them. Selection by tap, by code or by paging the list
 * container meets in selectItem, which updates flags, widths, cells, lines and scroll position in
 * that order. selectedIndex_ and the models' selected flags must agree, because widths are
 * measured from the first and cells drawn from the second.
 */
#include "ui/kit/CategoryTitleView.h"

#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryListContainer.h"
#include "ui/kit/CategoryTitleCell.h"
#include "ui/kit/CategoryTitleCellModel.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How close to a page boundary the content must be to count as resting on it.
constexpr double kPageTolerance = 0.01;

// Measures with a throwaway label and rounds up, so 40.2 becomes 41 and the cell is not a fraction
// too narrow.
double titleWidth(const std::string& title, const Font& font) {
    Label label;
    label.setFont(font);
    label.setText(title);
    return std::ceil(label.intrinsicContentSize().width);
}

}  // namespace

CategoryTitleView::CategoryTitleView(const Rect& frame) : View(frame) {
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
    collectionView_ = std::make_shared<CollectionView>(Rect{{0, 0}, frame.size}, layout);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setScrollsToTop(false);
    // A bar is one row as high as itself wherever it stands: a bar pinned at
    // the top of the screen would otherwise take the safe area's inset off
    // that row and show no titles.
    collectionView_->setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::never);
    addSubview(collectionView_);
}

// Wiring waits for the first reload or layout because shared_from_this needs an owning shared_ptr,
// which does not exist yet in the constructor. connected_ makes later calls do nothing.
void CategoryTitleView::connectCollectionView() {
    if (connected_) return;
    const auto self = std::static_pointer_cast<CategoryTitleView>(shared_from_this());
    // Captured weakly, as the bar owns the collection view that keeps this maker; a strong pointer
    // would tie the two in a cycle.
    collectionView_->registerCell(kCellIdentifier, [weak = core::weakSelf(this)]() -> std::shared_ptr<CollectionViewCell> {
        const auto bar = weak.lock();
        if (!bar) return std::make_shared<CategoryTitleCell>();
        auto cell = bar->makeCell();
        cell->initializeViews();
        return cell;
    });
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    connected_ = true;
}

void CategoryTitleView::setIndicators(std::vector<std::shared_ptr<CategoryIndicatorLineView>> indicators) {
    for (const auto& indicator : indicators_) indicator->removeFromSuperview();
    indicators_ = std::move(indicators);
    for (const auto& indicator : indicators_) collectionView_->addSubview(indicator);
    setNeedsLayout();
}

void CategoryTitleView::setListContainer(const std::shared_ptr<CategoryListContainer>& container) {
    // The old scroll view is let go before the new one is watched, so paging a replaced container
    // no longer moves the selection.
    if (const auto previous = contentScrollView_.lock()) previous->removeScrollObserver(this);
    listContainer_ = container;
    contentScrollView_.reset();
    if (!container) return;
    const auto scrollView = container->contentScrollView();
    if (!scrollView) return;
    contentScrollView_ = scrollView;
    scrollView->addScrollObserver(std::static_pointer_cast<CategoryTitleView>(shared_from_this()));
}

// Items

std::shared_ptr<CategoryTitleCell> CategoryTitleView::makeCell() const { return std::make_shared<CategoryTitleCell>(); }

std::shared_ptr<CategoryTitleCellModel> CategoryTitleView::makeCellModel() const {
    return std::make_shared<CategoryTitleCellModel>();
}

void CategoryTitleView::refreshCellModel(CategoryTitleCellModel& model, int index) {
    model.title = titles_.at(static_cast<std::size_t>(index));
    model.titleNormalColor = titleColor_;
    model.titleSelectedColor = titleSelectedColor_;
    model.titleNormalFont = titleFont_;
    model.titleSelectedFont = titleSelectedFont_;
    model.titleLabelZoomEnabled = titleLabelZoomEnabled_;
    model.titleLabelZoomScale = titleLabelZoomScale_;
    model.selected = index == selectedIndex_;
}

double CategoryTitleView::contentWidthOfItem(int index) const {
    const std::string& title = titles_.at(static_cast<std::size_t>(index));
    if (index != selectedIndex_) return titleWidth(title, titleFont_);
    // A zoom below 1 does not narrow the cell: a title 40 wide takes 40 at scale 0.8 and 48 at
    // 1.2.
    const double scale = titleLabelZoomEnabled_ ? std::max(1.0, titleLabelZoomScale_) : 1;
    return titleWidth(title, titleSelectedFont_) * scale;
}

// Returns whether any width moved, which lets selectItem skip a new layout when selected and
// normal titles measure alike. Differences under 0.01 count as none.
bool CategoryTitleView::measureItems() {
    bool changed = false;
    for (std::size_t i = 0; i < cellModels_.size(); ++i) {
        const double width = contentWidthOfItem(static_cast<int>(i)) + cellWidthIncrement_;
        if (std::abs(cellModels_[i]->cellWidth - width) < 0.01) continue;
        cellModels_[i]->cellWidth = width;
        changed = true;
    }
    return changed;
}

void CategoryTitleView::reloadData() {
    connectCollectionView();
    const int count = static_cast<int>(titles_.size());
    // Keeps the selection inside a shortened list: index 4 with three titles becomes 2, and with
    // no titles 0.
    if (selectedIndex_ >= count) selectedIndex_ = std::max(0, count - 1);
    cellModels_.clear();
    for (int index = 0; index < count; ++index) {
        auto model = makeCellModel();
        refreshCellModel(*model, index);
        cellModels_.push_back(model);
    }
    // Widths must be in the models before the collection view reloads, as sizeForItemAtIndexPath
    // only hands them on.
    measureItems();
    collectionView_->reloadData();
    setNeedsLayout();
}

// Selection

void CategoryTitleView::selectItemAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(cellModels_.size())) return;
    selectItem(index);
}

void CategoryTitleView::selectItem(int index) {
    // Set before measuring, because contentWidthOfItem picks the font and zoom by it.
    selectedIndex_ = index;
    for (std::size_t i = 0; i < cellModels_.size(); ++i) cellModels_[i]->selected = static_cast<int>(i) == index;
    if (measureItems()) collectionView_->collectionViewLayout()->invalidateLayout();
    refreshVisibleCells();
    // Item centres come from the layout, so it must settle on the new widths before the lines are
    // placed.
    collectionView_->layoutIfNeeded();
    placeIndicators(itemCenterX(index));
    collectionView_->scrollToItem({0, index}, CollectionView::ScrollPosition::centeredHorizontally, true);
}

// Pushes the changed models into the cells on screen without a full reload; other items get theirs
// in cellForItemAtIndexPath.
void CategoryTitleView::refreshVisibleCells() {
    for (const auto& cell : collectionView_->visibleCells()) {
        const auto indexPath = collectionView_->indexPathForCell(*cell);
        const auto titleCell = std::dynamic_pointer_cast<CategoryTitleCell>(cell);
        if (!indexPath || !titleCell) continue;
        titleCell->reloadData(cellModels_.at(static_cast<std::size_t>(indexPath->item())));
    }
}

// A tap on the title already selected passes through here too, and the container and delegate hear
// of it again. Selection comes first, so both find the bar up to date.
void CategoryTitleView::didSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
    (void)collectionView;
    const int index = indexPath.item();
    selectItemAtIndex(index);
    if (const auto container = listContainer()) container->didClickSelectedItemAtIndex(index);
    if (const auto delegate = this->delegate()) delegate->categoryViewDidSelectItemAtIndex(*this, index);
}

// Scrolling can call this repeatedly for the same page, so an unchanged index stops here and the
// delegate hears only of changes. The container is not told, since its own scrolling led here.
void CategoryTitleView::selectByPaging(int index) {
    if (index == selectedIndex_ || index < 0 || index >= static_cast<int>(cellModels_.size())) return;
    selectItem(index);
    if (const auto delegate = this->delegate()) delegate->categoryViewDidSelectItemAtIndex(*this, index);
}

// Following the list container

bool CategoryTitleView::isContentScrollView(const ScrollView& scrollView) const {
    return contentScrollView_.lock().get() == &scrollView;
}

double CategoryTitleView::pagePosition(const ScrollView& scrollView) const {
    const double width = scrollView.bounds().width();
    // A scroll view with no width yet counts as resting on the first page, which also avoids
    // dividing by zero.
    return width > 0 ? scrollView.contentOffset().x / width : 0;
}

void CategoryTitleView::scrollViewDidScroll(ScrollView& scrollView) {
    // Only a person paging moves the line along; code that pages (a tap on a
    // title) has already selected.
    if (!isContentScrollView(scrollView) || cellModels_.empty()) return;
    if (!scrollView.isDragging() && !scrollView.isDecelerating()) return;
    const double last = static_cast<double>(cellModels_.size() - 1);
    // Overscroll is held at the first or last page. With three pages 300 wide, offset 450 gives
    // position 1.5, so left is 1, right 2 and progress 0.5: the line stands midway between titles
    // 1 and 2. On the last page right equals left and the line stays put.
    const double position = std::clamp(pagePosition(scrollView), 0.0, last);
    const int left = static_cast<int>(std::floor(position));
    const int right = std::min(left + 1, static_cast<int>(last));
    const double progress = position - left;
    placeIndicators(itemCenterX(left) + (itemCenterX(right) - itemCenterX(left)) * progress);
    // Near a boundary is enough: progress 0.995 picks the right title, 0.5 neither. A changed
    // selection places the line again, from the new widths.
    if (progress < kPageTolerance) selectByPaging(left);
    if (progress > 1 - kPageTolerance) selectByPaging(right);
}

void CategoryTitleView::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (!isContentScrollView(scrollView)) return;
    // Catches a page whose boundary no scroll event came close to. Rounding may give an index out
    // of range, which selectByPaging ignores.
    selectByPaging(static_cast<int>(std::lround(pagePosition(scrollView))));
}

// Layout

double CategoryTitleView::itemCenterX(int index) {
    const auto attributes = collectionView_->layoutAttributesForItemAtIndexPath({0, index});
    return attributes ? attributes->frame().midX() : 0;
}

void CategoryTitleView::placeIndicators(double centerX) {
    for (const auto& indicator : indicators_) {
        indicator->placeUnder(centerX, collectionView_->bounds().height());
        // Cells share this parent, so the line is raised each time to stay above them.
        collectionView_->bringSubviewToFront(indicator.get());
    }
}

// A row of n items has n + 1 gaps, counting both ends. Three items of 50 in a bar 300 wide leave
// 150 for four gaps, 37.5 each. cellSpacing_ is the minimum, which also covers titles wider than
// the bar, where the even share turns negative.
double CategoryTitleView::spreadSpacing() const {
    if (!averageCellSpacingEnabled_) return cellSpacing_;
    double total = 0;
    for (const auto& model : cellModels_) total += model->cellWidth;
    const double gaps = static_cast<double>(cellModels_.size() + 1);
    const double even = (bounds().width() - total) / gaps;
    return std::max(cellSpacing_, even);
}

void CategoryTitleView::layoutSubviews() {
    View::layoutSubviews();
    connectCollectionView();
    // Item height and even spacing both depend on the bar's size, so a new size needs a new layout
    // even when the models are unchanged.
    if (collectionView_->frame() != bounds()) {
        collectionView_->setFrame(bounds());
        collectionView_->collectionViewLayout()->invalidateLayout();
    }
    collectionView_->layoutIfNeeded();
    if (!cellModels_.empty()) placeIndicators(itemCenterX(selectedIndex_));
}

int CategoryTitleView::numberOfItemsInSection(CollectionView& collectionView, int section) {
    (void)collectionView;
    (void)section;
    // Counts the models, not the titles, because the callbacks below index the models.
    return static_cast<int>(cellModels_.size());
}

std::shared_ptr<CollectionViewCell> CategoryTitleView::cellForItemAtIndexPath(CollectionView& collectionView,
                                                                              const IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell(kCellIdentifier, indexPath);
    if (const auto titleCell = std::dynamic_pointer_cast<CategoryTitleCell>(cell)) {
        titleCell->reloadData(cellModels_.at(static_cast<std::size_t>(indexPath.item())));
    }
    return cell;
}

std::optional<Size> CategoryTitleView::sizeForItemAtIndexPath(CollectionView& collectionView,
                                                              CollectionViewLayout& layout,
                                                              const IndexPath& indexPath) {
    (void)layout;
    const auto& model = cellModels_.at(static_cast<std::size_t>(indexPath.item()));
    return Size{model->cellWidth, collectionView.bounds().height()};
}

std::optional<EdgeInsets> CategoryTitleView::insetForSectionAtIndex(CollectionView& collectionView,
                                                                    CollectionViewLayout& layout, int section) {
    (void)collectionView;
    (void)layout;
    (void)section;
    const double spacing = spreadSpacing();
    return EdgeInsets{0, spacing, 0, spacing};
}

std::optional<double> CategoryTitleView::minimumLineSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                             CollectionViewLayout& layout,
                                                                             int section) {
    (void)collectionView;
    (void)layout;
    (void)section;
    // With a single row scrolling sideways, line spacing is the gap between neighbouring titles.
    return spreadSpacing();
}

std::optional<double> CategoryTitleView::minimumInteritemSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                                  CollectionViewLayout& layout,
                                                                                  int section) {
    (void)collectionView;
    (void)layout;
    (void)section;
    return spreadSpacing();
}

}  // namespace ui
