#pragma once

#include <functional>
#include <memory>

namespace ui {

class PagerView;
class PagerViewListViewDelegate;
class ScrollView;
class View;

// What a pager asks of its owner (held weakly).
class PagerViewDelegate {
public:
    using ScrollViewFactory = std::function<std::shared_ptr<ScrollView>()>;

    virtual ~PagerViewDelegate() = default;

    // The view above the bar, scrolling away first, and its height.
    virtual double tableHeaderViewHeightInPagerView(PagerView& pagerView) = 0;
    virtual std::shared_ptr<View> tableHeaderViewInPagerView(PagerView& pagerView) = 0;
    // The bar pinned at the top once the header has gone, and its height.
    virtual double heightForPinSectionHeaderInPagerView(PagerView& pagerView) = 0;
    virtual std::shared_ptr<View> viewForPinSectionHeaderInPagerView(PagerView& pagerView) = 0;
    virtual int numberOfListsInPagerView(PagerView& pagerView) = 0;
    // Asked once per index, the first time its page comes into view.
    virtual std::shared_ptr<PagerViewListViewDelegate> initListInPagerView(PagerView& pagerView, int index) = 0;
    // Makes the sideways-paging scroll view of the list container; none
    // leaves the plain scroll view.
    virtual ScrollViewFactory scrollViewClassInListContainerViewInPagerView(PagerView& pagerView) {
        (void)pagerView;
        return nullptr;
    }
    // The main table scrolled.
    virtual void pagerViewMainTableViewDidScroll(PagerView& pagerView, ScrollView& scrollView) {
        (void)pagerView;
        (void)scrollView;
    }
};

}  // namespace ui
