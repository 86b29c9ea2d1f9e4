/*
 * Gives a table the cell for one form row: a free cell comes back as it is, and only without one
 * does the row's maker run.
 */
#include "Business/Base/PXMRowItemDTO.h"

#include "ui/table/TableView.h"

#include <utility>

PXMRowItemDTO::PXMRowItemDTO(long type, std::string cellClassName, CellMaker cellMaker)
    : type_(type), cellClassName_(std::move(cellClassName)), cellMaker_(std::move(cellMaker)) {}

std::shared_ptr<ui::TableViewCell> PXMRowItemDTO::reuseCellInTableView(ui::TableView& tableView) const {
    const std::string identifier = reuseIdentifer();
    if (auto cell = tableView.dequeueReusableCellWithIdentifier(identifier)) return cell;
    auto cell = cellMaker_(cellStyle_, identifier);
    // Reached by newly made cells only.
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    return cell;
}
