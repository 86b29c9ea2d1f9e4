#pragma once

#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableViewCell.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace ui {
class TableView;
}

// One row of a fixed form table (settings, preferences, profile...): the
// owning screen's own row kind, the cell class that draws the row and the
// reuse identifier of that cell. The row dequeues its cell, or makes one of
// its cell class when the table has none free.
//
// A class cannot be made from its name here, so the row keeps a maker for its
// cell class next to the name; rowWithCell<Cell> fills both.
class PXMRowItemDTO {
public:
    using CellMaker = std::function<std::shared_ptr<ui::TableViewCell>(ui::TableViewCellStyle style,
                                                                        const std::string& reuseIdentifier)>;

    template <class Cell>
    static std::shared_ptr<PXMRowItemDTO> rowWithCell(long type) {
        return std::make_shared<PXMRowItemDTO>(type, core::className(typeid(Cell)), cellMaker<Cell>());
    }

    // The maker of a cell class: through its create<Cell> when it builds
    // itself after construction, else its constructor.
    template <class Cell>
    static CellMaker cellMaker() {
        return
            [](ui::TableViewCellStyle style, const std::string& reuseIdentifier) -> std::shared_ptr<ui::TableViewCell> {
                if constexpr (PXMHasCellFactory<Cell>) {
                    return Cell::template create<Cell>(style, reuseIdentifier);
                } else {
                    return std::make_shared<Cell>(style, reuseIdentifier);
                }
            };
    }

    PXMRowItemDTO(long type, std::string cellClassName, CellMaker cellMaker);
    virtual ~PXMRowItemDTO() = default;

    // A free cell of the row's reuse identifier, or a new one of its cell
    // class (in cellStyle, never highlighting on selection).
    std::shared_ptr<ui::TableViewCell> reuseCellInTableView(ui::TableView& tableView) const;

    long type() const { return type_; }
    void setType(long type) { type_ = type; }
    const std::string& cellClassName() const { return cellClassName_; }
    // The cell class name unless set otherwise.
    std::string reuseIdentifer() const { return reuseIdentifer_.value_or(cellClassName_); }
    void setReuseIdentifer(std::string identifier) { reuseIdentifer_ = std::move(identifier); }
    ui::TableViewCellStyle cellStyle() const { return cellStyle_; }
    void setCellStyle(ui::TableViewCellStyle style) { cellStyle_ = style; }
    // The owning screen's payload for the row.
    const std::any& userInfo() const { return userInfo_; }
    void setUserInfo(std::any info) { userInfo_ = std::move(info); }

private:
    long type_;
    std::string cellClassName_;
    CellMaker cellMaker_;
    std::optional<std::string> reuseIdentifer_;
    ui::TableViewCellStyle cellStyle_ = ui::TableViewCellStyle::standard;
    std::any userInfo_;
};
