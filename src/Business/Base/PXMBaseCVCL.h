#pragma once

#include "core/ClassName.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewCell.h"

#include <memory>
#include <string>

// The base of every collection cell: the platform's construction, then the
// cell's own building hook pxm_initUI. Cells are made with create<Cell>()
// (a constructor cannot reach a subclass's hook); registerCellClass<Cell>
// registers a class under its identifier so that the collection view makes
// its cells that way.
class PXMBaseCVCL : public ui::CollectionViewCell {
public:
    template <class Cell = PXMBaseCVCL>
    static std::shared_ptr<Cell> create(const ui::Rect& frame = {}) {
        auto cell = std::make_shared<Cell>(frame);
        cell->pxm_initUI();
        return cell;
    }

    template <class Cell>
    static void registerCellClass(ui::CollectionView& collectionView) {
        collectionView.registerCell(collectionViewCellID<Cell>(), [] { return create<Cell>(); });
    }

    // The reuse identifier of a cell class: the class's own name.
    template <class Cell>
    static std::string collectionViewCellID() {
        return core::className(typeid(Cell));
    }
    // The item size of cells of a fixed size; none in the base.
    static ui::Size collectionViewCellItemSize() { return {0, 0}; }

    explicit PXMBaseCVCL(const ui::Rect& frame = {});

    // Builds the cell's subviews; the base does nothing.
    virtual void pxm_initUI() {}
};
