#pragma once

#include "Business/Base/PXMRowItemDTO.h"

#include <memory>
#include <string>
#include <typeinfo>

// A form row with a title and a value, which the owning screen shows in the
// cell's main and detail labels.
class PXMTitleValueRowItem : public PXMRowItemDTO {
public:
    template <class Cell>
    static std::shared_ptr<PXMTitleValueRowItem> rowWithCell(long type, std::string title, std::string value) {
        return std::make_shared<PXMTitleValueRowItem>(type, core::className(typeid(Cell)), cellMaker<Cell>(),
                                                      std::move(title), std::move(value));
    }

    PXMTitleValueRowItem(long type, std::string cellClassName, CellMaker cellMaker, std::string title,
                         std::string value);

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& value() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }

private:
    std::string title_;
    std::string value_;
};
