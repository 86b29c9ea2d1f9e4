#pragma once

#include "ui/kit/RefreshFooter.h"
#include "ui/kit/RefreshHeader.h"
#include "ui/scroll/ScrollView.h"

#include <functional>
#include <memory>

// Pull-to-refresh and load-more of any table or collection view, in the
// application's one look: the loading animation in the header, no texts in
// the footer. Starting the one ends the other, so that a refresh and a
// load-more never run together.

// Adds the pull-down header whose refresh runs handler; nothing when the
// scroll view already has one.
void addPullDownResreshHandler(ui::ScrollView& scrollView, std::function<void()> handler);
std::shared_ptr<ui::RefreshHeader> refreshHeadView(const ui::ScrollView& scrollView);
// Ends a running load-more, then refreshes (which runs the handler).
void startPullDownRefresh(ui::ScrollView& scrollView);
// Ends a running refresh and a running load-more.
void stopPullDownRefresh(ui::ScrollView& scrollView);
// Adds the load-more footer whose loading runs handler; nothing when the
// scroll view already has one.
void addPullInfiniteScrollingHandler(ui::ScrollView& scrollView, std::function<void()> handler);
// Starts loading more, then ends a running refresh.
void startInfiniteScrolling(ui::ScrollView& scrollView);
// Ends the refresh and the load-more, whatever their state (a footer with
// no more data offers loading again).
void stopInfiniteScrolling(ui::ScrollView& scrollView);
// YES: the footer offers loading again. NO: it ends any loading and loads
// nothing more, showing nothing.
void enableInfiniteScrollinginging(ui::ScrollView& scrollView, bool enable);
void stopRefreshAndInfiniteScrolling(ui::ScrollView& scrollView);
