#pragma once

#include "ui/graphics/Color.h"
#include "ui/kit/CategoryTitleView.h"

#include <vector>

namespace ui {

// A title bar with a dot beside each title that the screen switches on or
// off (dotStates, one per title; missing ones are off).
class CategoryDotView : public CategoryTitleView {
public:
    using CategoryTitleView::CategoryTitleView;

    const std::vector<bool>& dotStates() const { return dotStates_; }
    void setDotStates(std::vector<bool> states) { dotStates_ = std::move(states); }
    const Color& dotColor() const { return dotColor_; }
    void setDotColor(const Color& color) { dotColor_ = color; }
    Size dotSize() const { return dotSize_; }
    void setDotSize(Size size) { dotSize_ = size; }
    // From the title's trailing top corner to the dot's centre.
    Point dotOffset() const { return dotOffset_; }
    void setDotOffset(Point offset) { dotOffset_ = offset; }

protected:
    std::shared_ptr<CategoryTitleCell> makeCell() const override;
    std::shared_ptr<CategoryTitleCellModel> makeCellModel() const override;
    void refreshCellModel(CategoryTitleCellModel& model, int index) override;

private:
    std::vector<bool> dotStates_;
    Color dotColor_ = Color::rgba(1, 0, 0);
    Size dotSize_{10, 10};
    Point dotOffset_;
};

}  // namespace ui
