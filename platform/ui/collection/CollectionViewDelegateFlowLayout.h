/*
 * Lets a delegate override a flow layout's metrics through optional answers, which the layout
 * collects while it prepares. Sizes and insets are given in the collection view's own axes; the
 * layout swaps them itself when it scrolls horizontally.
 */
#pragma once

#include "ui/collection/CollectionViewDelegate.h"
#include "ui/scroll/IndexPath.h"
#include "ui/graphics/Geometry.h"

#include <optional>

namespace ui {

class CollectionView;
class CollectionViewLayout;

// A collection view delegate that also sizes and spaces what a flow layout
// places, item by item and section by section. An answer left empty (the
// default) takes the layout's own value.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
    // Not asked while the layout has a nonzero estimated item size, because measured sizes or the
    // estimate are used then. Negative sides count as 0.
    virtual std::optional<Size> sizeForItemAtIndexPath(CollectionView& collectionView, CollectionViewLayout& layout,
                                                       const IndexPath& indexPath) {
        (void)collectionView;
        (void)layout;
        (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView& collectionView,
                                                             CollectionViewLayout& layout, int section) {
        (void)collectionView;
        (void)layout;
        (void)section;
        return std::nullopt;
    }
    // The gap between one line's bottom and the next line's top. None is added after the last
    // line.
    virtual std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                      CollectionViewLayout& layout, int section) {
        (void)collectionView;
        (void)layout;
        (void)section;
        return std::nullopt;
    }
    // Decides how many items fit on a line. Full lines are then spread out, so the gap on screen
    // may be wider.
    virtual std::optional<double> minimumInteritemSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                           CollectionViewLayout& layout,
                                                                           int section) {
        (void)collectionView;
        (void)layout;
        (void)section;
        return std::nullopt;
    }
    // Only the length along the scroll counts: the height when scrolling vertically, the width
    // when horizontally. A length of 0 means no header.
    virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView& collectionView,
                                                                CollectionViewLayout& layout, int section) {
        (void)collectionView;
        (void)layout;
        (void)section;
        return std::nullopt;
    }
    virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView& collectionView,
                                                                CollectionViewLayout& layout, int section) {
        (void)collectionView;
        (void)layout;
        (void)section;
        return std::nullopt;
    }
};

}  // namespace ui
