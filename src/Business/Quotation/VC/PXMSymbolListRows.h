#pragma once

#include "ui/scroll/IndexPath.h"

#include <cstdint>
#include <memory>
#include <vector>

struct PXMSymbolDTO;

namespace ui {
class TableView;
class TableViewCell;
}  // namespace ui

// The one place that knows which row class draws which list style of the
// symbol lists: 0 custom columns, 1 change, 2 grid of three, 3 trend line
// (callers pass a style already narrowed to these four). Binding goes by
// the cell's class, so a cell of another class is left alone.
class PXMSymbolListRows {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    // Registers the four row classes on table.
    static void registerRows(ui::TableView& table);
    static double rowHeightForStyle(int64_t style);
    static std::shared_ptr<ui::TableViewCell> dequeueRow(ui::TableView& table, int64_t style,
                                                         const ui::IndexPath& indexPath);
    // A one-symbol row takes its record; other cells are left alone.
    static void bindSymbol(ui::TableViewCell& cell, const Symbol& symbol);
    // A grid row takes its up to three records; other cells are left alone.
    static void bindGrid(ui::TableViewCell& cell, const std::vector<Symbol>& symbols);
};
