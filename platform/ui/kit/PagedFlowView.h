#pragma once

#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace core {
class Timer;
}

namespace ui {

class PagedFlowView;
class ScrollView;

// What a paged flow view asks of its owner (held weakly).
class PagedFlowViewDataSource {
public:
    virtual ~PagedFlowViewDataSource() = default;
    virtual int numberOfPagesInFlowView(PagedFlowView& flowView) = 0;
    // The page for index: one that dequeueReusablePage hands back, filled
    // again, or a new one.
    virtual std::shared_ptr<View> cellForPageAtIndex(PagedFlowView& flowView, int index) = 0;
};

// What a paged flow view tells its owner (held weakly).
class PagedFlowViewDelegate {
public:
    virtual ~PagedFlowViewDelegate() = default;
    virtual Size sizeForPageInFlowView(PagedFlowView& flowView) = 0;
    virtual void didSelectCell(PagedFlowView& flowView, int index) {
        (void)flowView;
        (void)index;
    }
    // The page shown in the centre is now index (by a drag, a scroll or the timer).
    virtual void didScrollToPage(PagedFlowView& flowView, int index) {
        (void)flowView;
        (void)index;
    }
    // A finger began or stopped dragging the pages.
    virtual void flowViewWillBeginDragging(PagedFlowView& flowView) { (void)flowView; }
    virtual void flowViewDidEndDragging(PagedFlowView& flowView) { (void)flowView; }
};

// A row of equal pages that pages sideways, the current one centred and
// its neighbours peeking in at the sides, smaller by the margins and faded
// towards minimumPageAlpha the further they are from the centre. While it
// has more than one page and automatic scrolling is on it turns to the next
// page by itself every autoTimeMs, from the last back to the first; a drag
// leaves the timer to the owner (stopTimer, startTimer). A tap reports the
// current page. Create with create().
class PagedFlowView : public View, public ScrollViewDelegate {
public:
    static constexpr int64_t kDefaultAutoTimeMs = 5000;

    static std::shared_ptr<PagedFlowView> create(Rect frame);
    explicit PagedFlowView(Rect frame);
    ~PagedFlowView() override;

    void setDataSource(const std::shared_ptr<PagedFlowViewDataSource>& dataSource) { dataSource_ = dataSource; }
    void setDelegate(const std::shared_ptr<PagedFlowViewDelegate>& delegate) { delegate_ = delegate; }
    void setMinimumPageAlpha(double alpha) { minimumPageAlpha_ = alpha; }
    double minimumPageAlpha() const { return minimumPageAlpha_; }
    void setLeftRightMargin(double margin) { leftRightMargin_ = margin; }
    double leftRightMargin() const { return leftRightMargin_; }
    void setTopBottomMargin(double margin) { topBottomMargin_ = margin; }
    double topBottomMargin() const { return topBottomMargin_; }
    void setAutoTimeMs(int64_t ms) { autoTimeMs_ = ms; }
    void setIsOpenAutoScroll(bool on) { openAutoScroll_ = on; }

    // Asks the data source for every page again and shows the first.
    void reloadData();
    // A page put back by the last reload, for the data source to fill again.
    std::shared_ptr<View> dequeueReusablePage();
    const std::vector<std::shared_ptr<View>>& pages() const { return pages_; }
    int currentPageIndex() const;
    void scrollToPage(int index, bool animated);
    void stopTimer();
    void startTimer();
    bool isTimerRunning() const;
    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }

    void layoutSubviews() override;

    // ScrollViewDelegate overrides:
    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ScrollView& scrollView) override;
    void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) override;

private:
    void setup();
    Size pageSize();
    void placePages();
    void turnToNextPage();
    void reportCurrentPage();

    std::weak_ptr<PagedFlowViewDataSource> dataSource_;
    std::weak_ptr<PagedFlowViewDelegate> delegate_;
    std::shared_ptr<ScrollView> scrollView_;
    std::vector<std::shared_ptr<View>> pages_;
    std::vector<std::shared_ptr<View>> reusable_;
    std::shared_ptr<core::Timer> timer_;
    double minimumPageAlpha_ = 1;
    double leftRightMargin_ = 0;
    double topBottomMargin_ = 0;
    int64_t autoTimeMs_ = kDefaultAutoTimeMs;
    bool openAutoScroll_ = true;
    // The page last reported to the delegate.
    int reportedPage_ = 0;
};

}  // namespace ui
