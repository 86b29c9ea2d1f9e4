/*
 * Checks the helpers that add a pull-down header and a load-more footer to a scroll view and
 * start, stop or disable them. Each test adds handlers that record their runs, triggers them by a
 * helper or by moving the content offset, and then looks at the states of the header and footer.
 * Handlers run within the triggering call, so the records can be compared right after it.
 */
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "support/ManualClockTest.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::RefreshFooter;
using ui::RefreshHeader;
using ui::RefreshState;

class PXMRefreshTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        list = std::make_shared<ui::TableView>(Rect(0, 0, 375, 600), ui::TableViewStyle::plain);
        // The content is made much taller than the 600 point list, so the end is out of sight at
        // offset 0 and nothing loads until a test scrolls there.
        list->setContentSize({375, 2000});
    }

    // The offset at which the end of the list comes into sight (the footer's room below it).
    double endInSight() const { return 2000 - 600; }

    std::shared_ptr<ui::TableView> list;
    // Handlers append here as they run, so it shows both which ones ran and in what order.
    std::vector<std::string> calls;
};

TEST_F(PXMRefreshTest, HeaderIsAddedOnceWithTheLoadingAnimation) {
    addPullDownResreshHandler(*list, [this] { calls.push_back("first"); });
    const auto header = refreshHeadView(*list);
    ASSERT_NE(header, nullptr);
    // A second call keeps the existing header together with its first handler; the new handler is
    // dropped, as the calls below show.
    addPullDownResreshHandler(*list, [this] { calls.push_back("second"); });
    EXPECT_EQ(refreshHeadView(*list), header);

    startPullDownRefresh(*list);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(header->isRefreshing());
    EXPECT_TRUE(header->gifView()->isAnimating());
    EXPECT_GT(header->gifView()->animationImages().size(), 1u);
    EXPECT_DOUBLE_EQ(header->gifView()->animationDuration(), 1.5);
}

TEST_F(PXMRefreshTest, FooterIsAddedOnceWithoutTexts) {
    addPullInfiniteScrollingHandler(*list, [this] { calls.push_back("first"); });
    const auto footer = RefreshFooter::of(*list);
    ASSERT_NE(footer, nullptr);
    addPullInfiniteScrollingHandler(*list, [this] { calls.push_back("second"); });
    EXPECT_EQ(RefreshFooter::of(*list), footer);
    EXPECT_EQ(footer->stateLabel()->text(), "");

    // At offset 1400 the list shows 1400 to 2000, its very end, and that alone starts the load.
    list->setContentOffset({0, endInSight()});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(PXMRefreshTest, StartingTheOneEndsTheOther) {
    // Declared before the handlers, which capture them by reference, and filled before anything
    // starts. A handler running earlier would dereference null.
    std::shared_ptr<RefreshFooter> footer;
    std::shared_ptr<RefreshHeader> header;
    addPullInfiniteScrollingHandler(*list, [&] { calls.push_back(header->isRefreshing() ? "more+refresh" : "more"); });
    addPullDownResreshHandler(*list, [&] { calls.push_back(footer->isRefreshing() ? "refresh+more" : "refresh"); });
    footer = RefreshFooter::of(*list);
    header = refreshHeadView(*list);

    startInfiniteScrolling(*list);
    startPullDownRefresh(*list);
    EXPECT_FALSE(footer->isRefreshing());
    EXPECT_TRUE(header->isRefreshing());

    startInfiniteScrolling(*list);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_FALSE(header->isRefreshing());
    // The footer ended before the refresh ran; the header ends only after the load-more has run.
    EXPECT_EQ(calls, (std::vector<std::string>{"more", "refresh", "more+refresh"}));
}

// The start counts the first load. Switching off then moves the footer out of its loading state,
// and scrolling to 1440, past the end, adds nothing.
TEST_F(PXMRefreshTest, LoadMoreSwitchedOffLoadsNothingUntilSwitchedOn) {
    int loads = 0;
    addPullInfiniteScrollingHandler(*list, [&] { ++loads; });
    const auto footer = RefreshFooter::of(*list);
    startInfiniteScrolling(*list);
    enableInfiniteScrollinginging(*list, false);
    EXPECT_EQ(footer->state(), RefreshState::noMoreData);
    EXPECT_EQ(footer->stateLabel()->text(), "");
    list->setContentOffset({0, endInSight() + 40});
    EXPECT_EQ(loads, 1);

    enableInfiniteScrollinginging(*list, true);
    EXPECT_EQ(footer->state(), RefreshState::idle);
    // Coming back to the end and going 20 points past it gives one load for the two moves, so the
    // count goes from 1 to 2.
    list->setContentOffset({0, endInSight()});
    list->setContentOffset({0, endInSight() + 20});
    EXPECT_EQ(loads, 2);
}

TEST_F(PXMRefreshTest, StopsEndRefreshAndLoadMoreAsTheirNamesSay) {
    addPullDownResreshHandler(*list, [] {});
    addPullInfiniteScrollingHandler(*list, [] {});
    const auto header = refreshHeadView(*list);
    const auto footer = RefreshFooter::of(*list);

    // Stopping the pull-down leaves a footer with no more data as it is...
    enableInfiniteScrollinginging(*list, false);
    startPullDownRefresh(*list);
    stopPullDownRefresh(*list);
    EXPECT_EQ(header->state(), RefreshState::idle);
    EXPECT_EQ(footer->state(), RefreshState::noMoreData);
    // ...stopping the load-more resets the footer whatever its state.
    stopInfiniteScrolling(*list);
    EXPECT_EQ(footer->state(), RefreshState::idle);

    // The combined stop is tried twice, once with the header running and once with the footer,
    // since starting one ends the other.
    startPullDownRefresh(*list);
    stopRefreshAndInfiniteScrolling(*list);
    EXPECT_EQ(header->state(), RefreshState::idle);
    // The list is back at its plain position, with no room kept for the header.
    EXPECT_DOUBLE_EQ(list->contentInset().top, 0);
    startInfiniteScrolling(*list);
    stopRefreshAndInfiniteScrolling(*list);
    EXPECT_EQ(footer->state(), RefreshState::idle);
}

// Neither starting nor switching off may add a control as a side effect, so both lookups still
// find nothing at the end.
TEST_F(PXMRefreshTest, CallsOnAListWithoutControlsDoNothing) {
    startPullDownRefresh(*list);
    startInfiniteScrolling(*list);
    enableInfiniteScrollinginging(*list, false);
    stopRefreshAndInfiniteScrolling(*list);
    EXPECT_EQ(refreshHeadView(*list), nullptr);
    EXPECT_EQ(RefreshFooter::of(*list), nullptr);
}

}  // namespace
