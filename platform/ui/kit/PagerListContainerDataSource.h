#pragma once

#include <memory>

namespace ui {

class PagerViewListViewDelegate;

// What a list container (PagerListContainerView) asks of whoever owns its
// lists: a pager, or a screen that pages lists sideways under a bar of its
// own. Held weakly by the container.
class PagerListContainerDataSource {
public:
    virtual ~PagerListContainerDataSource() = default;

    virtual int numberOfLists() = 0;
    // Asked once per index, the first time its page comes into view.
    virtual std::shared_ptr<PagerViewListViewDelegate> makeList(int index) = 0;
    // The list at index became the current one.
    virtual void listContainerDidShowList(int index) { (void)index; }
};

}  // namespace ui
