/*
 * Lays pages side by side in a paging scroll view that is one page wide and centred, so that each
 * page rests at a multiple of the page width. reloadData fills pages_ from the data source, and
 * layoutSubviews sizes the scroll view and its content. A scroll then runs placePages, which
 * shrinks and fades pages by their distance from the centre, and reportCurrentPage, which tells
 * the delegate once per change. The timer turns pages through the same scrollToPage that owners
 * can call.
 */
#include "ui/kit/PagedFlowView.h"

#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<PagedFlowView> PagedFlowView::create(Rect frame) {
    auto view = std::make_shared<PagedFlowView>(frame);
    view->setup();
    return view;
}

PagedFlowView::PagedFlowView(Rect frame) : View(frame), scrollView_(std::make_shared<ScrollView>()) {}

PagedFlowView::~PagedFlowView() { stopTimer(); }

void PagedFlowView::setup() {
    scrollView_->setPagingEnabled(true);
    // The scroll view is only one page wide, so the neighbours are drawn outside its bounds and
    // clipping would hide them.
    scrollView_->setClipsToBounds(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setDelegate(std::static_pointer_cast<PagedFlowView>(shared_from_this()));
    addSubview(scrollView_);
    const auto weak = core::weakSelf(this);
    ViewGestureRecognizers::add(scrollView_, std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        const auto self = weak.lock();
        if (!self || self->pages_.empty()) return;
        if (const auto delegate = self->delegate_.lock()) delegate->didSelectCell(*self, self->currentPageIndex());
    }));
}

Size PagedFlowView::pageSize() {
    const auto delegate = delegate_.lock();
    return delegate ? delegate->sizeForPageInFlowView(*this) : bounds().size;
}

void PagedFlowView::reloadData() {
    for (auto& page : pages_) {
        page->removeFromSuperview();
        // Old pages are offered through dequeueReusablePage while the data source is asked below;
        // those not taken are let go after the loop.
        reusable_.push_back(std::move(page));
    }
    pages_.clear();
    const auto dataSource = dataSource_.lock();
    const int count = dataSource ? std::max(0, dataSource->numberOfPagesInFlowView(*this)) : 0;
    for (int index = 0; index < count; ++index) {
        auto page = dataSource->cellForPageAtIndex(*this, index);
        // An empty view stands in for a missing page, so that positions in pages_ go on matching
        // the data source's indexes.
        if (!page) page = std::make_shared<View>();
        scrollView_->addSubview(page);
        pages_.push_back(std::move(page));
    }
    reusable_.clear();
    scrollView_->setContentOffset(Point{0, 0});
    reportedPage_ = 0;
    setNeedsLayout();
    layoutIfNeeded();
    startTimer();
}

std::shared_ptr<View> PagedFlowView::dequeueReusablePage() {
    if (reusable_.empty()) return nullptr;
    auto page = std::move(reusable_.back());
    reusable_.pop_back();
    return page;
}

int PagedFlowView::currentPageIndex() const {
    const double width = scrollView_->bounds().width();
    if (pages_.empty() || width <= 0) return 0;
    // Rounds to the nearest page: with pages 300 wide, offset 460 is 1.53 pages, so page 2.
    // Offsets past either end are clamped to a real page.
    const long index = std::lround(scrollView_->contentOffset().x / width);
    return static_cast<int>(std::clamp<long>(index, 0, static_cast<long>(pages_.size()) - 1));
}

void PagedFlowView::scrollToPage(int index, bool animated) {
    if (pages_.empty()) return;
    const int page = std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
    scrollView_->setContentOffset(Point{page * scrollView_->bounds().width(), 0}, animated);
}

void PagedFlowView::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void PagedFlowView::startTimer() {
    // Stopping first keeps one timer at a time and restarts the full interval.
    stopTimer();
    if (!openAutoScroll_ || pages_.size() < 2 || autoTimeMs_ <= 0) return;
    timer_ = core::Timer::schedule(autoTimeMs_, true,
                                   core::weakCallback(this, [](PagedFlowView& self, core::Timer&) { self.turnToNextPage(); }));
}

bool PagedFlowView::isTimerRunning() const { return timer_ && timer_->isValid(); }

void PagedFlowView::turnToNextPage() {
    if (pages_.size() < 2) return;
    // Wraps around: with 3 pages, the one after index 2 is (2 + 1) % 3 = 0.
    scrollToPage((currentPageIndex() + 1) % static_cast<int>(pages_.size()), true);
}

void PagedFlowView::layoutSubviews() {
    View::layoutSubviews();
    const Size page = pageSize();
    // Centred both ways: a view taller than its pages shows them in its middle.
    const Rect frame{(bounds().width() - page.width) / 2, (bounds().height() - page.height) / 2, page.width, page.height};
    if (scrollView_->frame() != frame) {
        // Read before the frame changes, because the index is offset divided by width: offset 600
        // is page 2 at width 300 but would read as page 3 at width 200.
        const int current = currentPageIndex();
        scrollView_->setFrame(frame);
        scrollView_->setContentOffset(Point{current * page.width, 0});
    }
    scrollView_->setContentSize(Size{static_cast<double>(pages_.size()) * page.width, page.height});
    placePages();
}

void PagedFlowView::placePages() {
    const Size page = scrollView_->bounds().size;
    if (page.width <= 0) return;
    const double offset = scrollView_->contentOffset().x;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const double origin = static_cast<double>(index) * page.width;
        // 0 for the centred page, 1 from one page away on.
        const double away = std::min(1.0, std::abs(origin - offset) / page.width);
        // Half-way between two pages 300 wide, both are 0.5 away: a side margin of 20 gives inX 10
        // and width 280, and a minimum alpha of 0.6 gives alpha 0.8.
        const double inX = away * leftRightMargin_;
        const double inY = away * topBottomMargin_;
        pages_[index]->setFrame(Rect{origin + inX, inY, page.width - 2 * inX, page.height - 2 * inY});
        pages_[index]->setAlpha(1 - away * (1 - minimumPageAlpha_));
    }
}

void PagedFlowView::scrollViewDidScroll(ScrollView& scrollView) {
    (void)scrollView;
    placePages();
    reportCurrentPage();
}

void PagedFlowView::reportCurrentPage() {
    const int current = currentPageIndex();
    if (pages_.empty() || current == reportedPage_) return;
    // Stored before the call, so a delegate that scrolls from within it does not hear this page
    // again.
    reportedPage_ = current;
    if (const auto delegate = delegate_.lock()) delegate->didScrollToPage(*this, current);
}

void PagedFlowView::scrollViewWillBeginDragging(ScrollView& scrollView) {
    (void)scrollView;
    if (const auto delegate = delegate_.lock()) delegate->flowViewWillBeginDragging(*this);
}

void PagedFlowView::scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
    (void)scrollView;
    (void)willDecelerate;
    if (const auto delegate = delegate_.lock()) delegate->flowViewDidEndDragging(*this);
}

}  // namespace ui
