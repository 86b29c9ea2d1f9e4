#pragma once

#include <memory>

namespace ui {

class ScrollView;

// What a category bar pages when one of its titles is tapped, and follows
// when it is paged sideways: a horizontally paging scroll view with one
// page per title.
class CategoryListContainer {
public:
    virtual ~CategoryListContainer() = default;

    // The paging scroll view whose scrolling the bar's selection follows.
    virtual std::shared_ptr<ScrollView> contentScrollView() = 0;
    // A title was tapped: show its page.
    virtual void didClickSelectedItemAtIndex(int index) = 0;
};

}  // namespace ui
