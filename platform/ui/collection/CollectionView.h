#pragma once

#include "ui/collection/CollectionReusableView.h"
#include "ui/collection/CollectionViewCell.h"
#include "ui/collection/CollectionViewDataSource.h"
#include "ui/collection/CollectionViewDelegate.h"
#include "ui/collection/CollectionViewLayout.h"
#include "ui/collection/CollectionViewUpdate.h"
#include "ui/event/Responder.h"
#include "ui/scroll/IndexPath.h"
#include "ui/scroll/ReuseQueue.h"
#include "ui/scroll/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

// A scrolling view of items in sections, placed by a layout. Only the
// elements (cells and supplementary views) whose frames meet the bounds
// exist as subviews; as they scroll away they go back to a reuse queue, and
// the data source dequeues them again for the elements that scroll in.
//
// Counts are read from the data source once and kept until reloadData or a
// batch of updates: a data source changes its model and then tells the
// collection view what changed (insert, delete, reload), or reloads it all.
// Data source and delegate are held weakly.
//
// A finger that comes down on an item highlights it; lifting it there
// selects the item, unless the touch became a scroll or stopped one.
class CollectionView : public ScrollView, public Responder {
public:
    // Where scrollToItem puts the item in the visible area: none scrolls as
    // little as makes it visible.
    enum class ScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

    // Seconds the changes of a batch of updates take to show.
    static constexpr double kUpdateAnimationDuration = 0.3;

    // Without a layout, a CollectionViewFlowLayout with its defaults.
    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);

    // Registration and reuse. A cell class is made with its default
    // constructor; a factory makes cells that need more.
    template <typename Cell>
    void registerClass(const std::string& identifier) {
        static_assert(std::is_base_of_v<CollectionViewCell, Cell>, "cells derive from CollectionViewCell");
        registerCell(identifier, [] { return std::make_shared<Cell>(); });
    }
    template <typename Supplementary>
    void registerClass(const std::string& elementKind, const std::string& identifier) {
        static_assert(std::is_base_of_v<CollectionReusableView, Supplementary>,
                      "supplementary views derive from CollectionReusableView");
        registerSupplementaryView(elementKind, identifier, [] { return std::make_shared<Supplementary>(); });
    }
    void registerCell(const std::string& identifier, std::function<std::shared_ptr<CollectionViewCell>()> factory);
    void registerSupplementaryView(const std::string& elementKind, const std::string& identifier,
                                   std::function<std::shared_ptr<CollectionReusableView>()> factory);
    // A cell that scrolled away, or a new one. Throws std::invalid_argument
    // for an identifier nothing is registered under.
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& elementKind,
                                                                             const std::string& identifier,
                                                                             const IndexPath& indexPath);

    // Data
    int numberOfSections();
    int numberOfItemsInSection(int section);
    // Reads everything from the data source again on the next layout: every
    // element is made anew and the selection is cleared.
    void reloadData();
    // Changes from the data source's model, told after the model changed.
    // Each call outside performBatchUpdates is a batch by itself.
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void reloadSections(const std::vector<int>& sections);
    void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    // Runs updates, which change the model and tell the changes, and shows
    // them together: items move to their new places, new ones fade in and
    // deleted ones fade out. Changes that do not add up with the data
    // source's new counts are logged and the whole collection is reloaded
    // instead (completion then gets false). The completion runs on the loop
    // once the animation ends.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion = {});

    // What shows
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    // In order of index path.
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    // The cell showing the item; none when it does not show.
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
    std::shared_ptr<CollectionReusableView> supplementaryViewForElementKind(const std::string& elementKind,
                                                                            const IndexPath& indexPath) const;
    // The item whose frame holds point (content coordinates, as this view's
    // own), whether it shows or not.
    std::optional<IndexPath> indexPathForItemAtPoint(Point point);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryElementOfKind(
        const std::string& kind, const IndexPath& indexPath);

    void scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated);

    // Selection
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows);
    // In order of index path.
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // From code: the delegate is not told. Selecting an item that does not
    // exist does nothing; position none leaves the content where it is.
    void selectItemAtIndexPath(const IndexPath& indexPath, bool animated, ScrollPosition position);
    void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);

    void layoutSubviews() override;

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;
    // Both bases ask it; the scroll view's answer holds for both.
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

protected:
    void adjustedContentInsetDidChange() override;
    // Without paging, the layout may move where a release comes to rest
    // (a carousel stops on a card).
    Point restingOffset(Point velocityPerMs) const override;

private:
    // An element as the data source knows it: a cell (empty kind) or a
    // supplementary view of a kind, at an index path.
    struct ElementKey {
        std::string kind;
        IndexPath indexPath;
        auto operator<=>(const ElementKey&) const = default;
    };
    struct Shown {
        std::shared_ptr<CollectionReusableView> view;
        CollectionViewLayoutAttributes attributes;
        // The view has measured itself at the size it shows at.
        bool measured = false;
    };
    // A view whose element a batch of updates took away; it fades out.
    struct Leaving {
        std::string kind;
        std::shared_ptr<CollectionReusableView> view;
    };
    struct TrackedTouch {
        std::weak_ptr<Touch> touch;
        IndexPath indexPath;
        bool highlighted = false;
    };

    static ElementKey keyFor(const CollectionViewLayoutAttributes& attributes);
    CollectionViewLayout& attachedLayout();
    const std::vector<int>& itemCounts();
    std::vector<int> countsFromDataSource();
    bool contains(const IndexPath& indexPath);

    // Layout passes: the elements in the bounds get views, the others give
    // theirs back; repeated while shown views measure new sizes.
    void updateVisibleElements(const CollectionViewUpdate* update);
    // Answers whether a view measured a size that changes the layout.
    bool placeElements(const CollectionViewUpdate* update);
    std::shared_ptr<CollectionReusableView> makeView(const CollectionViewLayoutAttributes& attributes);
    void show(const ElementKey& key, std::shared_ptr<CollectionReusableView> view,
              const CollectionViewLayoutAttributes& attributes, bool fadeIn);
    static void apply(CollectionReusableView& view, const CollectionViewLayoutAttributes& attributes);
    void insertInZOrder(const std::shared_ptr<CollectionReusableView>& view, int zIndex);
    bool measure(Shown& shown);
    void recycle(const ElementKey& key);
    void recycleAll();
    void tellWillDisplay(const ElementKey& key, CollectionReusableView& view);
    void tellDidEndDisplaying(const ElementKey& key, CollectionReusableView& view);

    // Updates
    void recordUpdate(const std::function<void(CollectionViewUpdate&)>& change);
    void finishBatch(const std::optional<std::vector<int>>& countsBefore);
    void applyUpdate(const CollectionViewUpdate& update, std::function<void(bool)> completion);
    // Moves the shown views to their elements' new index paths; answers
    // those whose elements are gone.
    std::vector<Leaving> moveShownElements(const CollectionViewUpdate& update);

    // Selection and touches
    void setSelected(const IndexPath& indexPath, bool selected);
    void setHighlighted(const IndexPath& indexPath, bool highlighted);
    void selectByTouch(const IndexPath& indexPath);
    // The tracked touch, when it is among touches.
    const Touch* trackedIn(const TouchSet& touches) const;
    void endTouch(bool select);

    Point offsetForItem(const Rect& frame, ScrollPosition position) const;
    // Reuse: the registered factory names what it makes; dequeueing what was
    // never registered throws std::invalid_argument.
    void registerFactory(const std::string& kind, const std::string& identifier,
                         std::function<std::shared_ptr<CollectionReusableView>()> factory);
    std::shared_ptr<CollectionReusableView> dequeue(const std::string& kind, const std::string& identifier);

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    // Keyed by element kind (empty for cells) and reuse identifier.
    ReuseQueue<CollectionReusableView> reuseQueue_;
    std::optional<std::vector<int>> itemCounts_;
    std::map<ElementKey, Shown> shown_;
    Rect laidOutBounds_;

    int batchDepth_ = 0;
    CollectionViewUpdate pendingUpdate_;
    std::vector<std::function<void(bool)>> pendingCompletions_;
    bool reloadRequestedInBatch_ = false;

    std::set<IndexPath> selected_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    std::optional<TrackedTouch> trackedTouch_;
};

}  // namespace ui
