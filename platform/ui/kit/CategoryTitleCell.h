#pragma once

#include "ui/collection/CollectionViewCell.h"

#include <memory>

namespace ui {

class Label;
struct CategoryTitleCellModel;

// The cell of one title in a category bar: the title centred, in the colour
// and font of its state, zoomed while selected when the item asks for it.
//
// The bar makes a cell, calls initializeViews once, and reloadData for each
// item the cell shows. Subclasses add their views in initializeViews and
// their item's extras in reloadData, each after the base's.
class CategoryTitleCell : public CollectionViewCell {
public:
    CategoryTitleCell();

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    // The item the cell shows now; none before the first reload.
    const std::shared_ptr<CategoryTitleCellModel>& cellModel() const { return cellModel_; }

    virtual void initializeViews();
    virtual void reloadData(const std::shared_ptr<CategoryTitleCellModel>& model);

    void layoutSubviews() override;

private:
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<CategoryTitleCellModel> cellModel_;
};

}  // namespace ui
