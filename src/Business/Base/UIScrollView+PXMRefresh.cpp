/*
 * Gives a scroll view a pull-down header and a load-more footer, and looks both up through the
 * scroll view on every call, so nothing is stored here. The add functions have to come first: the
 * start, stop and enable functions skip a header or footer that is missing. Each start function
 * also ends the opposite activity.
 */
#include "Business/Base/UIScrollView+PXMRefresh.h"

#include "Util/CommonKit.h"

namespace {

// Seconds one cycle of the header's animation takes.
constexpr double kHeaderAnimationCycle = 1.5;

}  // namespace

void addPullDownResreshHandler(ui::ScrollView& scrollView, std::function<void()> handler) {
    // A second call drops its handler; the one set first stays in use.
    if (ui::RefreshHeader::of(scrollView)) return;
    auto header = std::make_shared<ui::RefreshHeader>();
    header->setRefreshingBlock(std::move(handler));
    header->setImages(CommonKit::loadingImages(), kHeaderAnimationCycle);
    ui::RefreshHeader::attach(scrollView, header);
}

std::shared_ptr<ui::RefreshHeader> refreshHeadView(const ui::ScrollView& scrollView) {
    return ui::RefreshHeader::of(scrollView);
}

void startPullDownRefresh(ui::ScrollView& scrollView) {
    const auto footer = ui::RefreshFooter::of(scrollView);
    // Only a footer that is loading is ended, so one that has reported no more data keeps that
    // state when a refresh starts.
    if (footer && footer->isRefreshing()) footer->endRefreshing();
    if (const auto header = ui::RefreshHeader::of(scrollView)) header->beginRefreshing();
}

void stopPullDownRefresh(ui::ScrollView& scrollView) {
    const auto header = ui::RefreshHeader::of(scrollView);
    if (header && header->isRefreshing()) header->endRefreshing();
    const auto footer = ui::RefreshFooter::of(scrollView);
    if (footer && footer->isRefreshing()) footer->endRefreshing();
}

void addPullInfiniteScrollingHandler(ui::ScrollView& scrollView, std::function<void()> handler) {
    if (ui::RefreshFooter::of(scrollView)) return;
    auto footer = std::make_shared<ui::RefreshFooter>();
    footer->setRefreshingBlock(std::move(handler));
    footer->setTitle("", ui::RefreshState::idle);
    footer->setTitle("", ui::RefreshState::noMoreData);
    ui::RefreshFooter::attach(scrollView, footer);
}

void startInfiniteScrolling(ui::ScrollView& scrollView) {
    if (const auto footer = ui::RefreshFooter::of(scrollView)) footer->beginRefreshing();
    const auto header = ui::RefreshHeader::of(scrollView);
    if (header && header->isRefreshing()) header->endRefreshing();
}

void stopInfiniteScrolling(ui::ScrollView& scrollView) {
    if (const auto header = ui::RefreshHeader::of(scrollView)) header->endRefreshing();
    if (const auto footer = ui::RefreshFooter::of(scrollView)) footer->endRefreshing();
}

void enableInfiniteScrollinginging(ui::ScrollView& scrollView, bool enable) {
    const auto footer = ui::RefreshFooter::of(scrollView);
    if (!footer) return;
    if (enable) {
        footer->resetNoMoreData();
    } else {
        footer->endRefreshingWithNoMoreData();
    }
}

void stopRefreshAndInfiniteScrolling(ui::ScrollView& scrollView) {
    // The second call reaches the footer without checking its state, so a footer that should load
    // nothing more has to be disabled after this function, not before it.
    stopPullDownRefresh(scrollView);
    stopInfiniteScrolling(scrollView);
}
