#pragma once

#include "ui/kit/CategoryTitleCell.h"

namespace ui {

// A title cell with a round dot beside its title (CategoryDotCellModel).
class CategoryDotCell : public CategoryTitleCell {
public:
    const std::shared_ptr<View>& dotView() const { return dotView_; }

    void initializeViews() override;
    void reloadData(const std::shared_ptr<CategoryTitleCellModel>& model) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<View> dotView_ = std::make_shared<View>();
};

}  // namespace ui
