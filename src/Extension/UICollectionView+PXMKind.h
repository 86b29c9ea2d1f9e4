#pragma once

#include "ui/view/View.h"

// Whether the view is a collection view (of any subclass). Code that also
// works with tables asks through here: the table's and the collection
// view's headers each define an index path of their own, so one file
// cannot include both.
bool pxm_isCollectionView(const ui::View& view);
