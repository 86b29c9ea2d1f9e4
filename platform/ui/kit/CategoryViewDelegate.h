#pragma once

namespace ui {

class CategoryTitleView;

// What a category bar tells its delegate (held weakly).
class CategoryViewDelegate {
public:
    virtual ~CategoryViewDelegate() = default;

    // The selection moved to index, by a tap on a title or by paging the
    // list container; not when code selects an item.
    virtual void categoryViewDidSelectItemAtIndex(CategoryTitleView& categoryView, int index) {
        (void)categoryView;
        (void)index;
    }
};

}  // namespace ui
