#pragma once

#include "core/ClassName.h"
#include "ui/table/TableViewCell.h"

#include <memory>
#include <string>
#include <typeinfo>

// The base of every table cell: the theme's background and no selection
// highlight, then the cell's own building hooks, pxm_initUI and pxm_layoutUI.
//
// A constructor cannot reach a subclass's hooks, so cells are made with
// create<Cell>(...), which constructs the cell and then builds it; tables
// registered through registeReuseCellWithClass make them that way. A cell
// subclass inherits the constructor (using PXMBaseTVCL::PXMBaseTVCL) and
// takes its record through a setModel of its own.
class PXMBaseTVCL : public ui::TableViewCell {
public:
    template <class Cell = PXMBaseTVCL>
    static std::shared_ptr<Cell> create(ui::TableViewCellStyle style, const std::string& reuseIdentifier) {
        auto cell = std::make_shared<Cell>(style, reuseIdentifier);
        cell->setupCell();
        return cell;
    }

    // The reuse identifier of a cell class: the class's own name.
    template <class Cell>
    static std::string tableViewCellID() {
        return core::className(typeid(Cell));
    }
    // The row height list screens give their table for this cell; a cell
    // class of another height declares its own.
    static double tableViewRowHeight() { return 44; }

    explicit PXMBaseTVCL(ui::TableViewCellStyle style = ui::TableViewCellStyle::standard,
                         std::string reuseIdentifier = {});

    // Build and lay out the cell's subviews; the base does nothing.
    virtual void pxm_initUI() {}
    virtual void pxm_layoutUI() {}

private:
    // The construction steps that follow the platform's.
    void setupCell();
};
