#pragma once

#include <functional>
#include <memory>

namespace ui {

class ScrollView;
class View;

// What a pager asks of one of its lists (a screen or a view that shows one
// page). Held strongly by the pager once made.
class PagerViewListViewDelegate {
public:
    using ScrollCallback = std::function<void(ScrollView& scrollView)>;

    virtual ~PagerViewListViewDelegate() = default;

    // The view put on the list's page.
    virtual std::shared_ptr<View> listView() = 0;
    // The list's vertical scroll view, which shares a drag with the pager's
    // main table.
    virtual std::shared_ptr<ScrollView> listScrollView() = 0;
    // The list calls callback on every scroll of listScrollView.
    virtual void listViewDidScrollCallback(ScrollCallback callback) = 0;
    // The list's page came into view.
    virtual void listDidAppear() {}
    // The list's page went out of view.
    virtual void listDidDisappear() {}
    // A scroll view inside the list that pages sideways on its own (a
    // further pager); none when the list has none.
    virtual std::shared_ptr<ScrollView> nestContentScrollView() { return nullptr; }
};

}  // namespace ui
