#pragma once

#include "ui/scroll/IndexPath.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <string>

namespace ui {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view asks and tells about touches on its items and the
// views it shows, besides everything a scroll view tells. Every method has a
// default, so a delegate implements only what it needs.
//
// A tap on an item: shouldHighlight, didHighlight when the finger comes
// down; didUnhighlight when it lifts or the touch turns into a scroll; then
// (for a tap) shouldSelect and didSelect, after didDeselect of the item
// selected before when only one may be. Selecting and deselecting from code
// tell nothing.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldHighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
        return true;
    }
    virtual void didHighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }
    virtual void didUnhighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }
    virtual bool shouldSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
        return true;
    }
    virtual void didSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }
    virtual bool shouldDeselectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
        return true;
    }
    virtual void didDeselectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView;
        (void)indexPath;
    }

    // A cell or supplementary view is about to show, or has stopped showing.
    virtual void willDisplayCell(CollectionView& collectionView, CollectionViewCell& cell,
                                 const IndexPath& indexPath) {
        (void)collectionView;
        (void)cell;
        (void)indexPath;
    }
    virtual void didEndDisplayingCell(CollectionView& collectionView, CollectionViewCell& cell,
                                      const IndexPath& indexPath) {
        (void)collectionView;
        (void)cell;
        (void)indexPath;
    }
    virtual void willDisplaySupplementaryView(CollectionView& collectionView, CollectionReusableView& view,
                                              const std::string& kind, const IndexPath& indexPath) {
        (void)collectionView;
        (void)view;
        (void)kind;
        (void)indexPath;
    }
    virtual void didEndDisplayingSupplementaryView(CollectionView& collectionView, CollectionReusableView& view,
                                                   const std::string& kind, const IndexPath& indexPath) {
        (void)collectionView;
        (void)view;
        (void)kind;
        (void)indexPath;
    }
};

}  // namespace ui
