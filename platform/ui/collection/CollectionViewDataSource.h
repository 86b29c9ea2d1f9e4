#pragma once

#include "ui/scroll/IndexPath.h"

#include <memory>
#include <string>

namespace ui {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view shows: how many sections and items, and the view
// of each. Cells and supplementary views come from the collection view's
// dequeue methods, so that views scrolled away are used again.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView& collectionView) {
        (void)collectionView;
        return 1;
    }
    virtual int numberOfItemsInSection(CollectionView& collectionView, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                                       const IndexPath& indexPath) = 0;
    // A header, footer or other supplementary view the layout places.
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& collectionView,
                                                                                      const std::string& kind,
                                                                                      const IndexPath& indexPath) {
        (void)collectionView;
        (void)kind;
        (void)indexPath;
        return nullptr;
    }
};

}  // namespace ui
