#pragma once

#include "ui/event/TapGestureRecognizer.h"
#include "ui/table/TableReorderController.h"
#include "ui/table/TableSwipeActionsView.h"
#include "ui/table/TableSwipeController.h"
#include "ui/table/TableView.h"

#include <memory>
#include <optional>

namespace ui {

// What tests look at inside a table: its selection tap and the parts of
// its swipe and row-moving state that no screen needs.
class TableViewTestAccess {
public:
    static std::shared_ptr<TapGestureRecognizer> selectionGestureRecognizer(const TableView& table) {
        return table.tap_.lock();
    }
    static std::shared_ptr<TableSwipeActionsView> swipeActionsView(const TableView& table) {
        return table.swipe_->actionsView();
    }
    static std::optional<IndexPath> indexPathForMovingRow(const TableView& table) {
        return table.reorder_->movingRow();
    }
};

}  // namespace ui
