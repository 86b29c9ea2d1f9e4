#include "ui/collection/CollectionViewLayout.h"

#include "ui/collection/CollectionView.h"

namespace ui {

std::vector<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForElementsInRect(
    const Rect& rect) const {
    (void)rect;
    return {};
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) const {
    (void)indexPath;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& indexPath) const {
    (void)kind;
    (void)indexPath;
    return std::nullopt;
}

bool CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const {
    (void)newBounds;
    return false;
}

Point CollectionViewLayout::targetContentOffsetForProposedContentOffset(Point proposedContentOffset,
                                                                        Point velocity) const {
    (void)velocity;
    return proposedContentOffset;
}

bool CollectionViewLayout::shouldInvalidateLayoutForPreferredLayoutAttributes(
    const CollectionViewLayoutAttributes& preferred, const CollectionViewLayoutAttributes& original) const {
    (void)preferred;
    (void)original;
    return false;
}

void CollectionViewLayout::invalidateLayoutForPreferredLayoutAttributes(
    const CollectionViewLayoutAttributes& preferred) {
    (void)preferred;
    invalidateLayout();
}

void CollectionViewLayout::prepareForCollectionViewUpdates(const std::vector<CollectionViewUpdateItem>& updateItems) {
    (void)updateItems;
}

void CollectionViewLayout::invalidateLayoutForReloadedData() { invalidateLayout(); }

void CollectionViewLayout::invalidateLayout() {
    prepared_ = false;
    if (auto view = collectionView()) view->setNeedsLayout();
}

void CollectionViewLayout::attach(const std::shared_ptr<CollectionView>& collectionView) {
    collectionView_ = collectionView;
    prepared_ = false;
}

void CollectionViewLayout::detach() {
    collectionView_.reset();
    prepared_ = false;
}

bool CollectionViewLayout::prepareIfNeeded() {
    if (prepared_) return false;
    // Marked first, so that questions asked while preparing do not prepare again.
    prepared_ = true;
    prepareLayout();
    return true;
}

}  // namespace ui
