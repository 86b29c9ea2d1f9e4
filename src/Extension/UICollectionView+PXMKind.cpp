#include "Extension/UICollectionView+PXMKind.h"

#include "ui/collection/CollectionView.h"

bool pxm_isCollectionView(const ui::View& view) { return dynamic_cast<const ui::CollectionView*>(&view) != nullptr; }
