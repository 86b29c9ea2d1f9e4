#pragma once

#include "ui/collection/CollectionViewLayoutAttributes.h"
#include "ui/collection/CollectionViewUpdateItem.h"
#include "ui/scroll/IndexPath.h"
#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class CollectionView;

// Decides where the elements of a collection view go. The collection view
// asks its layout, whenever the layout is invalid, to prepareLayout (work out
// and keep what the questions below need), then for the content size and
// the attributes of the elements in the rectangle that shows. A layout
// belongs to one collection view at a time and reads the counts, bounds and
// insets from it.
//
// The base places nothing; custom layouts override the questions. Call
// invalidateLayout when something a layout depends on changes; overrides of
// it drop their caches and call the base.
class CollectionViewLayout {
public:
    CollectionViewLayout() = default;
    virtual ~CollectionViewLayout() = default;
    CollectionViewLayout(const CollectionViewLayout&) = delete;
    CollectionViewLayout& operator=(const CollectionViewLayout&) = delete;

    // The collection view the layout serves; none while it serves none.
    std::shared_ptr<CollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepareLayout() {}
    // The size of everything the layout placed, in points.
    virtual Size collectionViewContentSize() const { return {}; }
    // Every element whose frame meets rect (content coordinates).
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const;
    // None for an index path the layout has no item at.
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const IndexPath& indexPath) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& indexPath) const;

    // Asked when the collection view's bounds change (it scrolls or is
    // resized); true makes the layout invalid. The base answers false.
    virtual bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const;
    // Where scrolling that would come to rest at proposedContentOffset,
    // leaving the finger at velocity (points per millisecond, positive as the
    // offset grows), should stop instead. The base keeps the proposed offset.
    virtual Point targetContentOffsetForProposedContentOffset(Point proposedContentOffset, Point velocity) const;

    // Self-sizing: once a shown element has measured itself (preferred), the
    // layout says whether that changes what it placed (original); if so it is
    // given the measured attributes to keep, and becomes invalid.
    virtual bool shouldInvalidateLayoutForPreferredLayoutAttributes(
        const CollectionViewLayoutAttributes& preferred, const CollectionViewLayoutAttributes& original) const;
    virtual void invalidateLayoutForPreferredLayoutAttributes(const CollectionViewLayoutAttributes& preferred);

    // Told before the layout is prepared again after a batch of updates, so
    // that what it keeps per item can follow the items to their new places.
    virtual void prepareForCollectionViewUpdates(const std::vector<CollectionViewUpdateItem>& updateItems);
    // The data was reloaded as a whole: nothing kept per item holds any more.
    // The base invalidates the layout.
    virtual void invalidateLayoutForReloadedData();

    // The layout must be prepared again before its next use.
    virtual void invalidateLayout();
    bool isPrepared() const { return prepared_; }

private:
    friend class CollectionView;

    void attach(const std::shared_ptr<CollectionView>& collectionView);
    void detach();
    // Prepares when invalid; answers whether it did.
    bool prepareIfNeeded();

    std::weak_ptr<CollectionView> collectionView_;
    bool prepared_ = false;
};

}  // namespace ui
