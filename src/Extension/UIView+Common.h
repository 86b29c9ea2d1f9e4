#pragma once

#include "Util/PXMSymbolSideModel.h"

#include "ui/view/View.h"

#include <functional>
#include <memory>

// Adds the child as the view's last subview: the program's way to add a view.
void pxm_addChildView(ui::View& view, std::shared_ptr<ui::View> child);

// Walks the view's subviews in order: a table or collection view starts its
// skeleton placeholder and is not searched further (so a table inside a
// table is left alone); any other view is searched the same way.
void findTableAndCollectionInSubViewsThenShowSkeleton(ui::View& view);
// The same, stopping the placeholders.
void findTableAndCollectionInSubViewsThenHideSkeleton(ui::View& view);

// Lays a row out again after its content changed: inside a table, between
// the table's begin and end of updates so that the table takes the row's new
// height; elsewhere the view only lays itself out.
void relayoutInEnclosingTable(ui::View& view);

// The row's current symbol and side, or none when it has nothing to trade.
using PXMSymbolSideBlock = std::function<std::shared_ptr<PXMSymbolSideModel>()>;
// A long press on the row asks the block for its symbol and side and, with
// an answer, gives a haptic impact and opens the quick order ticket. The
// view keeps exactly one such long press, however often it is attached (a
// reused cell attaches it again and again).
void addLongPressToShowQuickTranscationWithBlock(const std::shared_ptr<ui::View>& view, PXMSymbolSideBlock block);
