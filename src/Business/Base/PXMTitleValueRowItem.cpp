/*
 * Passes type, class name and maker to the base row and moves both texts into its own fields.
 */
#include "Business/Base/PXMTitleValueRowItem.h"

#include <utility>

PXMTitleValueRowItem::PXMTitleValueRowItem(long type, std::string cellClassName, CellMaker cellMaker,
                                           std::string title, std::string value)
    : PXMRowItemDTO(type, std::move(cellClassName), std::move(cellMaker)),
      title_(std::move(title)),
      value_(std::move(value)) {}
