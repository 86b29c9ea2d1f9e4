/*
 * Shows the part of a data source's elements that a layout places inside the visible bounds, and
 * recycles the views that leave. A layout pass repeats placeElements until measured sizes settle.
 * It matches the wanted attributes against shown_, the map of views on screen, whose keys have an
 * empty kind for cells. Batched changes collect in pendingUpdate_; when the outermost batch ends
 * they either shift shown_, selected_ and the cached counts together or fall back to a reload.
 * Touches track one item from press to lift and then change the selection.
 */
#include "ui/collection/CollectionView.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionViewFlowLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace ui {

namespace {

constexpr const char* kCollectionLogTag = "CollectionView";
// Self-sizing takes a pass for each run of views that measuring brings into
// view, and one more; a view whose measured size keeps changing must not
// hang the layout.
constexpr int kMaximumSizingPasses = 64;

// The completion runs from the main loop, after the call that caused it has returned.
void callLater(std::function<void(bool)> completion, bool finished) {
    if (!completion) return;
    core::dispatchMain([completion = std::move(completion), finished] { completion(finished); });
}

}  // namespace

// weak_from_this gives nothing during construction, so the layout is not attached here but on the
// first use of attachedLayout.
CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>()) {}

// Layout, data source and delegate

CollectionViewLayout& CollectionView::attachedLayout() {
    // The layout learns its collection view once the view is shared.
    if (layout_->collectionView().get() != this) {
        // If no shared pointer owns the view yet, the layout stays unattached and the next call
        // tries again.
        if (auto self = std::static_pointer_cast<CollectionView>(weak_from_this().lock())) layout_->attach(self);
    }
    return *layout_;
}

Point CollectionView::restingOffset(Point velocityPerMs) const {
    const Point proposed = ScrollView::restingOffset(velocityPerMs);
    // With paging on, the page boundary decides and the layout gets no say in where scrolling
    // stops.
    if (isPagingEnabled()) return proposed;
    return layout_->targetContentOffsetForProposedContentOffset(proposed, velocityPerMs);
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    if (!layout || layout == layout_) return;
    // Only a layout attached to this very view is detached.
    if (layout_->collectionView().get() == this) layout_->detach();
    layout_ = std::move(layout);
    attachedLayout().invalidateLayout();
    // The views on screen stay. The next pass matches them by key and moves them to where the new
    // layout wants them.
    setNeedsLayout();
}

// Reloads even when the same source is set again; inside a batch the reload waits for the batch's
// end.
void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
    delegate_ = delegate;
    // The scroll view keeps its own reference for scrolling callbacks, so both must be set
    // together.
    ScrollView::setDelegate(delegate);
    // A flow layout's delegate sizes the items.
    attachedLayout().invalidateLayout();
}

void CollectionView::adjustedContentInsetDidChange() {
    ScrollView::adjustedContentInsetDidChange();
    attachedLayout().invalidateLayout();
}

// Registration and reuse

void CollectionView::registerCell(const std::string& identifier,
                                  std::function<std::shared_ptr<CollectionViewCell>()> factory) {
    // An empty kind stands for cells, in the reuse queue as well as in the keys of shown_.
    registerFactory({}, identifier, std::move(factory));
}

void CollectionView::registerSupplementaryView(const std::string& elementKind, const std::string& identifier,
                                               std::function<std::shared_ptr<CollectionReusableView>()> factory) {
    registerFactory(elementKind, identifier, std::move(factory));
}

void CollectionView::registerFactory(const std::string& kind, const std::string& identifier,
                                     std::function<std::shared_ptr<CollectionReusableView>()> factory) {
    if (!factory) {
        // An empty factory is passed on bare. Inside the wrapper below it would look like a usable
        // one and throw when called.
        reuseQueue_.registerFactory(kind, identifier, {});
        return;
    }
    reuseQueue_.registerFactory(kind, identifier, [factory = std::move(factory)](const std::string& reuseIdentifier) {
        auto view = factory();
        // The identifier is stamped on the view when it is made, because recycling later reads it
        // from the view to find the right queue.
        if (view) view->reuseIdentifier_ = reuseIdentifier;
        return view;
    });
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeue(const std::string& kind,
                                                                const std::string& identifier) {
    auto view = reuseQueue_.dequeue(kind, identifier);
    if (view) return view;
    // Asking for what was never registered is a programming mistake that
    // no screen can recover from.
    const std::string what = kind.empty() ? "cell" : "view of kind \"" + kind + "\"";
    throw std::invalid_argument("no " + what + " registered under the reuse identifier \"" + identifier + "\"");
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        const IndexPath& indexPath) {
    (void)indexPath;
    // The unchecked cast holds as long as everything under the empty kind comes from registerCell,
    // so a supplementary kind must not be empty.
    return std::static_pointer_cast<CollectionViewCell>(dequeue({}, identifier));
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& elementKind,
                                                                                         const std::string& identifier,
                                                                                         const IndexPath& indexPath) {
    (void)indexPath;
    return dequeue(elementKind, identifier);
}

// Data

const std::vector<int>& CollectionView::itemCounts() {
    // The counts are read once and kept until a reload or a finished batch replaces them. Within a
    // batch they are therefore still the old ones, which the update is checked against.
    if (!itemCounts_) itemCounts_ = countsFromDataSource();
    return *itemCounts_;
}

std::vector<int> CollectionView::countsFromDataSource() {
    std::vector<int> counts;
    auto source = dataSource();
    if (!source) return counts;
    // Negative answers count as zero, both here and for the items below.
    const int sections = std::max(0, source->numberOfSections(*this));
    counts.reserve(static_cast<std::size_t>(sections));
    for (int section = 0; section < sections; ++section) {
        counts.push_back(std::max(0, source->numberOfItemsInSection(*this, section)));
    }
    return counts;
}

int CollectionView::numberOfSections() { return static_cast<int>(itemCounts().size()); }

int CollectionView::numberOfItemsInSection(int section) {
    const auto& counts = itemCounts();
    // A section that does not exist has no items, which lets contains reject any index path
    // without a separate check.
    if (section < 0 || section >= static_cast<int>(counts.size())) return 0;
    return counts[static_cast<std::size_t>(section)];
}

bool CollectionView::contains(const IndexPath& indexPath) {
    return indexPath.item() >= 0 && indexPath.item() < numberOfItemsInSection(indexPath.section);
}

void CollectionView::reloadData() {
    if (batchDepth_ > 0) {
        // finishBatch then reloads in place of applying the recorded changes one by one.
        reloadRequestedInBatch_ = true;
        return;
    }
    trackedTouch_.reset();
    // The selection is dropped without telling the delegate, since the old index paths may no
    // longer name the same items.
    selected_.clear();
    itemCounts_.reset();
    // The views go back to the queue now; new ones are requested in the next layout pass.
    recycleAll();
    attachedLayout().invalidateLayoutForReloadedData();
    setNeedsLayout();
}

// Batch updates

void CollectionView::insertSections(const std::vector<int>& sections) {
    recordUpdate([&](CollectionViewUpdate& update) { update.insertSections(sections); });
}

void CollectionView::deleteSections(const std::vector<int>& sections) {
    recordUpdate([&](CollectionViewUpdate& update) { update.deleteSections(sections); });
}

void CollectionView::reloadSections(const std::vector<int>& sections) {
    recordUpdate([&](CollectionViewUpdate& update) { update.reloadSections(sections); });
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    recordUpdate([&](CollectionViewUpdate& update) { update.insertItems(indexPaths); });
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    recordUpdate([&](CollectionViewUpdate& update) { update.deleteItems(indexPaths); });
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    recordUpdate([&](CollectionViewUpdate& update) { update.reloadItems(indexPaths); });
}

// Every insert, delete and reload goes through here. Outside a batch, a single change becomes a
// batch of its own and so gets the same check and animation.
void CollectionView::recordUpdate(const std::function<void(CollectionViewUpdate&)>& change) {
    if (batchDepth_ > 0) {
        change(pendingUpdate_);
        return;
    }
    performBatchUpdates([&] { change(pendingUpdate_); });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         std::function<void(bool finished)> completion) {
    // Completions of nested batches collect in one list and all run when the outermost batch is
    // done.
    if (completion) pendingCompletions_.push_back(std::move(completion));
    if (batchDepth_ > 0) {
        // A batch inside a batch joins it.
        if (updates) updates();
        return;
    }
    // The counts the changes start from: those the view last read.
    const std::optional<std::vector<int>> countsBefore = itemCounts_;
    {
        // The guard lowers the depth even when the updates throw; otherwise every later change
        // would be recorded and never applied.
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } depth(batchDepth_);
        if (updates) updates();
    }
    // The depth is back to zero by now. This matters because finishBatch may call reloadData,
    // which would only set its flag inside a batch.
    finishBatch(countsBefore);
}

void CollectionView::finishBatch(const std::optional<std::vector<int>>& countsBefore) {
    // All batch state is taken out before anything else runs, so that a batch begun from a
    // callback starts empty.
    CollectionViewUpdate update = std::exchange(pendingUpdate_, {});
    const bool reloadRequested = std::exchange(reloadRequestedInBatch_, false);
    auto completions = std::exchange(pendingCompletions_, {});
    auto completeAll = [completions = std::move(completions)](bool finished) {
        for (const auto& completion : completions) completion(finished);
    };

    // Nothing was read before: nothing shows that could move.
    if (!countsBefore || reloadRequested) {
        // A requested reload also throws away the recorded changes, and the completions still
        // report success.
        reloadData();
        callLater(completeAll, true);
        return;
    }
    // Asks the data source directly, since itemCounts() would return the cached old counts. The
    // data source must have its new contents by the end of the updates block.
    const std::vector<int> countsAfter = countsFromDataSource();
    if (const auto error = update.resolve(*countsBefore, countsAfter)) {
        core::Log::error(kCollectionLogTag, "inconsistent update, reloading instead: " + *error);
        reloadData();
        // A rejected update shows the right data after the reload, but its completions get false.
        callLater(completeAll, false);
        return;
    }
    // From here on every question about counts gets the new answer, before the layout is prepared
    // and new cells are requested.
    itemCounts_ = countsAfter;
    applyUpdate(update, completeAll);
}

// Carries out a checked update: selection first, then the touch, then the views on screen, and
// last the animated placement. The early steps use index paths from before the update, the
// placement those from after it.
void CollectionView::applyUpdate(const CollectionViewUpdate& update, std::function<void(bool)> completion) {
    std::set<IndexPath> selected;
    for (const auto& indexPath : selected_) {
        // A selection follows its item: with item 1 deleted, one on item 3 moves to item 2. Where
        // no index path is left, it is dropped.
        if (auto after = update.indexPathAfterUpdate(indexPath)) selected.insert(*after);
    }
    selected_ = std::move(selected);
    // This must come before the views are rekeyed, because the tracked index path is an old one
    // and would then find another cell.
    if (trackedTouch_) setHighlighted(trackedTouch_->indexPath, false);
    // With the touch forgotten, lifting the finger after the update selects nothing.
    trackedTouch_.reset();

    auto& layout = attachedLayout();
    layout.prepareForCollectionViewUpdates(update.updateItems());
    layout.invalidateLayout();
    // Survivors get their new keys before the placement, so that it finds them in shown_ and moves
    // them rather than making new views.
    auto leaving = moveShownElements(update);

    // The animation can outlast the collection view, so its completion holds only a weak
    // reference.
    const auto weak = core::weakSelf(this);
    View::animate(
        kUpdateAnimationDuration,
        [&] {
            updateVisibleElements(&update);
            // Leaving views are no longer in shown_ but are still subviews, so they can fade where
            // they stand.
            for (const auto& element : leaving) element.view->setAlpha(0);
        },
        [weak, leaving, completion = std::move(completion)](bool finished) {
            const auto self = weak.lock();
            for (const auto& element : leaving) {
                element.view->removeFromSuperview();
                // They enter the queue only after the fade; a view handed out sooner would be
                // pulled from under its own animation. If the collection view is gone, they are
                // just removed.
                if (self) self->reuseQueue_.enqueue(element.kind, element.view->reuseIdentifier(), element.view);
            }
            if (completion) completion(finished);
        });
}

// Rekeys the views on screen to their index paths after the update and returns those with no place
// left.
std::vector<CollectionView::Leaving> CollectionView::moveShownElements(const CollectionViewUpdate& update) {
    std::map<ElementKey, Shown> moved;
    std::vector<std::pair<ElementKey, Shown>> gone;
    for (auto& [key, shown] : shown_) {
        std::optional<ElementKey> target;
        if (key.kind.empty()) {
            const auto after = update.indexPathAfterUpdate(key.indexPath);
            // A reloaded item gets no target even though it survives. Its old view leaves, and the
            // data source is asked for a new one.
            if (after && !update.isReloaded(key.indexPath)) target = ElementKey{key.kind, *after};
        } else if (!update.isSectionReloaded(key.indexPath.section)) {
            if (const auto section = update.sectionAfterUpdate(key.indexPath.section)) {
                // A supplementary view follows its section and keeps its item number within it.
                target = ElementKey{key.kind, IndexPath::forItem(key.indexPath.item(), *section)};
            }
        }
        if (target) {
            moved.emplace(*target, std::move(shown));
        } else {
            gone.emplace_back(key, std::move(shown));
        }
    }
    shown_ = std::move(moved);
    std::vector<Leaving> leaving;
    for (auto& [key, shown] : gone) {
        // The delegate hears the index path from before the update, when shown_ already holds the
        // new state.
        tellDidEndDisplaying(key, *shown.view);
        leaving.push_back({key.kind, std::move(shown.view)});
    }
    return leaving;
}

// Layout passes

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    auto& layout = attachedLayout();
    const Rect current = bounds();
    // The origin of the bounds is the scroll offset, so scrolling counts as a change too and the
    // layout decides whether it matters.
    if (current != laidOutBounds_ && layout.shouldInvalidateLayoutForBoundsChange(current)) layout.invalidateLayout();
    laidOutBounds_ = current;
    // Without an update nothing counts as new, so elements that come in by scrolling do not fade
    // in.
    updateVisibleElements(nullptr);
}

void CollectionView::updateVisibleElements(const CollectionViewUpdate* update) {
    for (int pass = 0; pass < kMaximumSizingPasses; ++pass) {
        // Each pass that returns true has invalidated the layout with a measured size, which can
        // move other elements in or out of view.
        if (!placeElements(update)) return;
    }
    core::Log::warning(kCollectionLogTag, "cells kept changing their measured sizes; the layout stopped adjusting");
}

// Runs one pass and returns whether measuring changed the layout, in which case the caller must
// run another.
bool CollectionView::placeElements(const CollectionViewUpdate* update) {
    auto& layout = attachedLayout();
    layout.prepareIfNeeded();
    setContentSize(layout.collectionViewContentSize());
    // Comes after the content size, which limits the offset, and before the bounds are read below,
    // since a corrected offset moves them.
    keepOffsetInsideContent();

    const Rect visible = bounds();
    std::map<ElementKey, CollectionViewLayoutAttributes> wanted;
    for (const auto& attributes : layout.layoutAttributesForElementsInRect(visible)) {
        // The layout may return more than it was asked for, and only what really meets the visible
        // area is kept. If two attributes share a key, the first one counts.
        if (attributes.frame().intersects(visible)) wanted.emplace(keyFor(attributes), attributes);
    }
    // Views leave first, so that the elements coming in can reuse them.
    std::vector<ElementKey> gone;
    // The keys are collected first because recycle erases from shown_, which must not happen while
    // looping over it.
    for (const auto& [key, shown] : shown_) {
        if (!wanted.contains(key)) gone.push_back(key);
    }
    for (const auto& key : gone) recycle(key);

    for (const auto& [key, attributes] : wanted) {
        if (const auto found = shown_.find(key); found != shown_.end()) {
            Shown& shown = found->second;
            // A new size from the layout calls for a new measurement. A cell estimated at 50 that
            // prefers 72 is measured in the first pass, placed at 72 in the second and measured
            // again; once the layout accepts that size, the passes end.
            if (shown.attributes.size() != attributes.size()) shown.measured = false;
            shown.attributes = attributes;
            apply(*shown.view, attributes);
        } else if (auto view = makeView(attributes)) {
            // Only a cell that the batch made new fades in; supplementary views never do.
            const bool fadeIn = update && key.kind.empty() && update->isNew(key.indexPath);
            show(key, std::move(view), attributes, fadeIn);
        }
    }

    bool sizesChanged = false;
    for (auto& [key, shown] : shown_) {
        // measure stands to the left of the or, so that it still runs for the remaining views once
        // one has changed.
        if (!shown.measured) sizesChanged = measure(shown) || sizesChanged;
    }
    return sizesChanged;
}

CollectionView::ElementKey CollectionView::keyFor(const CollectionViewLayoutAttributes& attributes) {
    return {attributes.representedElementKind().value_or(std::string()), attributes.indexPath()};
}

// Returns null without a data source or when it gives no view. The element then stays out of
// shown_ and is asked for again in the next pass.
std::shared_ptr<CollectionReusableView> CollectionView::makeView(const CollectionViewLayoutAttributes& attributes) {
    auto source = dataSource();
    if (!source) return nullptr;
    const auto& kind = attributes.representedElementKind();
    std::shared_ptr<CollectionReusableView> view =
        kind ? source->viewForSupplementaryElementOfKind(*this, *kind, attributes.indexPath())
             : source->cellForItemAtIndexPath(*this, attributes.indexPath());
    if (!view) {
        core::Log::error(kCollectionLogTag, "the data source gave no view for " + (kind ? *kind + " of " : std::string()) +
                                      itemDescription(attributes.indexPath()));
    }
    return view;
}

void CollectionView::show(const ElementKey& key, std::shared_ptr<CollectionReusableView> view,
                          const CollectionViewLayoutAttributes& attributes, bool fadeIn) {
    // A view scrolling in starts where it belongs, even during an update's
    // animation; only a new item fades in.
    View::performWithoutAnimation([&] {
        apply(*view, attributes);
        // Follows apply, which sets the final alpha and would undo this if it came later.
        if (fadeIn) view->setAlpha(0);
        if (auto* cell = dynamic_cast<CollectionViewCell*>(view.get())) {
            // The cell may come from the queue with another item's state, so its selection is
            // always set from selected_.
            cell->setSelected(selected_.contains(key.indexPath));
        }
    });
    insertInZOrder(view, attributes.zIndex());
    // The false marks the view as not yet measured, which the end of the pass then does.
    shown_.insert_or_assign(key, Shown{view, attributes, false});
    // The view is already in shown_, so a delegate that looks up the cell by its index path finds
    // it.
    tellWillDisplay(key, *view);
    // This lies outside the block without animation, so the alpha rises from zero as part of the
    // surrounding update.
    if (fadeIn) view->setAlpha(attributes.alpha());
}

// Sets center and bounds rather than the frame, which would depend on the transform. The bounds
// keep their origin, so a view that has shifted its own content stays shifted.
void CollectionView::apply(CollectionReusableView& view, const CollectionViewLayoutAttributes& attributes) {
    view.setCenter(attributes.center());
    view.setBounds(Rect(view.bounds().origin, attributes.size()));
    view.setTransform(attributes.transform());
    view.setAlpha(attributes.alpha());
    view.setHidden(attributes.isHidden());
    view.applyLayoutAttributes(attributes);
}

void CollectionView::insertInZOrder(const std::shared_ptr<CollectionReusableView>& view, int zIndex) {
    // Below the lowest of the shown views that lie above it, else on top.
    std::unordered_map<const View*, std::size_t> order;
    // Maps each subview to its position once, so that the search below need not scan the subviews
    // for every shown view.
    for (std::size_t i = 0; i < subviews().size(); ++i) order[subviews()[i].get()] = i;
    const View* below = nullptr;
    std::size_t lowest = std::numeric_limits<std::size_t>::max();
    for (const auto& [key, shown] : shown_) {
        // Equal z indexes do not count as above, so a newcomer lands over its equals. Among shown
        // views at 0, 0 and 10, a new one at 0 goes directly below the 10.
        if (shown.attributes.zIndex() <= zIndex) continue;
        const auto found = order.find(shown.view.get());
        if (found != order.end() && found->second < lowest) {
            lowest = found->second;
            below = shown.view.get();
        }
    }
    if (below) {
        insertSubviewBelow(view, below);
    } else {
        addSubview(view);
    }
}

// Asks the view for the size it prefers and returns true only if the layout accepted that as a
// reason to lay out again.
bool CollectionView::measure(Shown& shown) {
    // Set whatever the answer, so that the view is not asked again until the layout gives it
    // another size.
    shown.measured = true;
    auto& layout = attachedLayout();
    const auto preferred = shown.view->preferredLayoutAttributesFittingAttributes(shown.attributes);
    if (!layout.shouldInvalidateLayoutForPreferredLayoutAttributes(preferred, shown.attributes)) return false;
    layout.invalidateLayoutForPreferredLayoutAttributes(preferred);
    return true;
}

void CollectionView::recycle(const ElementKey& key) {
    // Taking the entry out first means that the delegate, told below, no longer finds the element
    // among the visible ones. An unknown key does nothing.
    auto node = shown_.extract(key);
    if (node.empty()) return;
    auto& view = node.mapped().view;
    view->removeFromSuperview();
    // A touch on a departing cell is forgotten, so a later lift cannot select an item that has
    // scrolled away.
    if (key.kind.empty() && trackedTouch_ && trackedTouch_->indexPath == key.indexPath) trackedTouch_.reset();
    tellDidEndDisplaying(key, *view);
    // Comes last, after the delegate has seen the view with its old element; from here on it can
    // be handed out again.
    reuseQueue_.enqueue(key.kind, view->reuseIdentifier(), view);
}

void CollectionView::recycleAll() {
    // Works on a copy of the keys, since each recycle removes its entry from the map.
    std::vector<ElementKey> keys;
    for (const auto& [key, shown] : shown_) keys.push_back(key);
    for (const auto& key : keys) recycle(key);
}

void CollectionView::tellWillDisplay(const ElementKey& key, CollectionReusableView& view) {
    auto delegate = this->delegate();
    if (!delegate) return;
    if (!key.kind.empty()) {
        delegate->willDisplaySupplementaryView(*this, view, key.kind, key.indexPath);
    } else if (auto* cell = dynamic_cast<CollectionViewCell*>(&view)) {
        delegate->willDisplayCell(*this, *cell, key.indexPath);
    }
}

// Told for every element that leaves shown_, whether it scrolled away, was reloaded or was
// deleted. For deleted and reloaded ones this happens before their fade.
void CollectionView::tellDidEndDisplaying(const ElementKey& key, CollectionReusableView& view) {
    auto delegate = this->delegate();
    if (!delegate) return;
    if (!key.kind.empty()) {
        delegate->didEndDisplayingSupplementaryView(*this, view, key.kind, key.indexPath);
    } else if (auto* cell = dynamic_cast<CollectionViewCell*>(&view)) {
        delegate->didEndDisplayingCell(*this, *cell, key.indexPath);
    }
}

// What shows

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> cells;
    for (const auto& [key, shown] : shown_) {
        if (!key.kind.empty()) continue;
        if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(shown.view)) cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> indexPaths;
    for (const auto& [key, shown] : shown_) {
        if (key.kind.empty()) indexPaths.push_back(key.indexPath);
    }
    // Sorted here so that the result does not depend on how the map orders its keys.
    std::sort(indexPaths.begin(), indexPaths.end());
    return indexPaths;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const {
    const auto found = shown_.find(ElementKey{{}, indexPath});
    // An item that is off screen has no cell, so callers must expect null even for an item that
    // exists.
    if (found == shown_.end()) return nullptr;
    return std::dynamic_pointer_cast<CollectionViewCell>(found->second.view);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
    for (const auto& [key, shown] : shown_) {
        if (key.kind.empty() && shown.view.get() == &cell) return key.indexPath;
    }
    return std::nullopt;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryViewForElementKind(
    const std::string& elementKind, const IndexPath& indexPath) const {
    // An empty kind would find a cell under this index path, so it is refused.
    if (elementKind.empty()) return nullptr;
    const auto found = shown_.find(ElementKey{elementKind, indexPath});
    return found == shown_.end() ? nullptr : found->second.view;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
    auto& layout = attachedLayout();
    // The layout may have been invalidated since the last pass, and its answers count only once it
    // is prepared.
    layout.prepareIfNeeded();
    std::optional<CollectionViewLayoutAttributes> best;
    // Searches a square of side 1 around the point, so (10, 10) looks from 9.5 to 10.5. The exact
    // test against each frame follows in the loop.
    for (const auto& attributes : layout.layoutAttributesForElementsInRect(Rect(point.x - 0.5, point.y - 0.5, 1, 1))) {
        if (attributes.representedElementCategory() != CollectionViewLayoutAttributes::Category::cell) continue;
        if (attributes.isHidden() || !attributes.frame().contains(point)) continue;
        // The item on top wins; with equal z indexes it is the later one in the layout's order.
        if (!best || attributes.zIndex() >= best->zIndex()) best = attributes;
    }
    if (!best) return std::nullopt;
    return best->indexPath();
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) {
    // Asks the layout rather than shown_, so it also answers for items that are off screen.
    auto& layout = attachedLayout();
    layout.prepareIfNeeded();
    return layout.layoutAttributesForItemAtIndexPath(indexPath);
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForSupplementaryElementOfKind(
    const std::string& kind, const IndexPath& indexPath) {
    auto& layout = attachedLayout();
    layout.prepareIfNeeded();
    return layout.layoutAttributesForSupplementaryViewOfKind(kind, indexPath);
}

// Scrolling to an item

void CollectionView::scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated) {
    const auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes) {
        core::Log::warning(kCollectionLogTag, "cannot scroll to " + itemDescription(indexPath) + ", which does not exist");
        return;
    }
    // The limits of the offset follow the content laid out so far.
    setContentSize(layout_->collectionViewContentSize());
    if (position == ScrollPosition::none) {
        // Without a position, the view scrolls only as far as needed to bring the item into sight.
        scrollRectToVisible(attributes->frame(), animated);
        return;
    }
    setContentOffset(offsetForItem(attributes->frame(), position), animated);
}

// Works out the offset that puts the frame at the given place inside the insets. With a height of
// 450, a top inset of 50 and an item from 500 to 600, top gives 450, centered 550 - 50 - 200 =
// 300, and bottom 600 - 50 - 400 = 150.
Point CollectionView::offsetForItem(const Rect& frame, ScrollPosition position) const {
    const EdgeInsets inset = adjustedContentInset();
    const Size size = bounds().size;
    const double visibleWidth = size.width - inset.left - inset.right;
    const double visibleHeight = size.height - inset.top - inset.bottom;
    // Starts from the current offset, so the direction that the position does not name stays as it
    // is.
    Point offset = contentOffset();
    switch (position) {
    case ScrollPosition::none: break;
    case ScrollPosition::top: offset.y = frame.minY() - inset.top; break;
    case ScrollPosition::centeredVertically: offset.y = frame.midY() - inset.top - visibleHeight / 2; break;
    case ScrollPosition::bottom: offset.y = frame.maxY() - inset.top - visibleHeight; break;
    case ScrollPosition::left: offset.x = frame.minX() - inset.left; break;
    case ScrollPosition::centeredHorizontally: offset.x = frame.midX() - inset.left - visibleWidth / 2; break;
    case ScrollPosition::right: offset.x = frame.maxX() - inset.left - visibleWidth; break;
    }
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    // Items near the ends of the content cannot reach the wished place and stop at the scrolling
    // limit.
    return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

// Selection

void CollectionView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    if (allows) return;
    // Loops over a copy, since setSelected erases from selected_. The delegate is not told.
    for (const auto& indexPath : indexPathsForSelectedItems()) setSelected(indexPath, false);
}

// Turning this off leaves several selected items as they are; the next selection reduces them to
// one.
void CollectionView::setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return {selected_.begin(), selected_.end()};
}

// selected_ is what counts. A cell on screen is updated at once, one that is off screen when show
// next presents it.
void CollectionView::setSelected(const IndexPath& indexPath, bool selected) {
    if (selected) {
        selected_.insert(indexPath);
    } else {
        selected_.erase(indexPath);
    }
    if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setSelected(selected);
}

// Selection from code: it skips the delegate's questions and notices, which belong to touches.
void CollectionView::selectItemAtIndexPath(const IndexPath& indexPath, bool animated, ScrollPosition position) {
    if (!allowsSelection_ || !contains(indexPath)) return;
    if (!allowsMultipleSelection_) {
        for (const auto& other : indexPathsForSelectedItems()) {
            if (other != indexPath) setSelected(other, false);
        }
    }
    setSelected(indexPath, true);
    if (position != ScrollPosition::none) scrollToItem(indexPath, position, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool animated) {
    (void)animated;
    setSelected(indexPath, false);
}

// Selection by a finger, where the delegate may refuse before anything changes and is told
// afterwards.
void CollectionView::selectByTouch(const IndexPath& indexPath) {
    auto delegate = this->delegate();
    // Only with multiple selection does a second tap deselect. Otherwise tapping the selected item
    // runs the selection again and tells the delegate again.
    if (allowsMultipleSelection_ && selected_.contains(indexPath)) {
        if (delegate && !delegate->shouldDeselectItemAtIndexPath(*this, indexPath)) return;
        setSelected(indexPath, false);
        if (delegate) delegate->didDeselectItemAtIndexPath(*this, indexPath);
        return;
    }
    if (delegate && !delegate->shouldSelectItemAtIndexPath(*this, indexPath)) return;
    std::vector<IndexPath> deselected;
    if (!allowsMultipleSelection_) {
        // Collected first, because setSelected changes the set being looped over, and the delegate
        // needs the list afterwards.
        for (const auto& other : selected_) {
            if (other != indexPath) deselected.push_back(other);
        }
    }
    for (const auto& other : deselected) setSelected(other, false);
    setSelected(indexPath, true);
    if (!delegate) return;
    // The delegate hears of it only after every change is made, so it sees the final selection in
    // each call.
    for (const auto& other : deselected) delegate->didDeselectItemAtIndexPath(*this, other);
    delegate->didSelectItemAtIndexPath(*this, indexPath);
}

void CollectionView::setHighlighted(const IndexPath& indexPath, bool highlighted) {
    if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setHighlighted(highlighted);
}

// Touches

void CollectionView::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)event;
    // One finger at a time picks items; a touch that stopped the content
    // only stops it.
    if (trackedTouch_ || touches.empty() || !allowsSelection_ || touchSelectsNothing()) return;
    const auto& touch = touches.front();
    const auto indexPath = indexPathForItemAtPoint(touch->locationInView(this));
    if (!indexPath) return;
    // Tracking starts before the delegate is asked about highlighting, so an item that may not
    // highlight can still be selected by the lift.
    trackedTouch_ = TrackedTouch{touch, *indexPath, false};
    auto delegate = this->delegate();
    if (delegate && !delegate->shouldHighlightItemAtIndexPath(*this, *indexPath)) return;
    // The delegate's answer can run any code, and a reload from there clears the tracked touch.
    if (!trackedTouch_) return;
    trackedTouch_->highlighted = true;
    setHighlighted(*indexPath, true);
    if (delegate) delegate->didHighlightItemAtIndexPath(*this, *indexPath);
}

// Moving changes nothing: the item stays highlighted, and the place where the finger lifts
// decides.
void CollectionView::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
}

void CollectionView::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)event;
    const Touch* touch = trackedIn(touches);
    if (!touch) return;
    // Lifted off the item it came down on: no selection.
    endTouch(indexPathForItemAtPoint(touch->locationInView(this)) == trackedTouch_->indexPath);
}

void CollectionView::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)event;
    // A cancelled touch removes the highlight but never selects.
    if (trackedIn(touches)) endTouch(false);
}

const Touch* CollectionView::trackedIn(const TouchSet& touches) const {
    if (!trackedTouch_) return nullptr;
    const auto tracked = trackedTouch_->touch.lock();
    // Compares by identity, so other fingers in the same set are ignored.
    const auto found = std::find(touches.begin(), touches.end(), tracked);
    return found == touches.end() ? nullptr : found->get();
}

// Must be called only while a touch is tracked, which both callers make sure of through trackedIn.
void CollectionView::endTouch(bool select) {
    const TrackedTouch tracked = *trackedTouch_;
    // Cleared before the delegate is called, so that its callbacks find no touch in progress; the
    // copy above serves the rest of the method.
    trackedTouch_.reset();
    if (tracked.highlighted) {
        setHighlighted(tracked.indexPath, false);
        if (auto delegate = this->delegate()) delegate->didUnhighlightItemAtIndexPath(*this, tracked.indexPath);
    }
    // Checked again here because the delegate call above may have turned selection off or changed
    // the data.
    if (select && allowsSelection_ && contains(tracked.indexPath)) selectByTouch(tracked.indexPath);
}

bool CollectionView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    return ScrollView::gestureRecognizerShouldBegin(recognizer);
}

}  // namespace ui
