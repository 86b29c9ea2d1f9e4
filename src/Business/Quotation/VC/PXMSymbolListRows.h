#pragma once

#include "ui/scroll/IndexPath.h"

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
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
    // A one-symbol row takes its record; other cells are left alone. A tap on
    // the price of a custom-columns row opens the record's quote detail.
    static void bindSymbol(ui::TableViewCell& cell, const Symbol& symbol);
    // A grid row takes its up to three records; other cells are left alone.
    static void bindGrid(ui::TableViewCell& cell, const std::vector<Symbol>& symbols);

    // The list's look in a style: no separators in the grid, faint full-width
    // lines otherwise, the page background, the skeleton's row height.
    static void styleTable(ui::TableView& table, int64_t style);
    // The record at index of list; none past its end.
    static Symbol recordAt(const std::vector<Symbol>& list, std::size_t index);
    // The records a grid row shows: those at 3·row, +1 and +2 that exist.
    static std::vector<Symbol> gridRecords(const std::vector<Symbol>& list, int row);
    // Rebinds the row that shows list[index] (in the grid, its row of
    // three). Only a row on screen has a cell; an off-screen row shows the
    // new values when it scrolls in.
    static void redrawRecord(ui::TableView& table, int64_t style, const std::vector<Symbol>& list, std::size_t index);
    // The symbol codes of list joined by commas, as the price request takes them.
    static std::string symbolCodes(const std::vector<Symbol>& list);
};
