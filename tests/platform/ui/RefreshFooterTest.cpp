/*
 * Attaches a load-more footer to a scroll view and checks when it asks for more data, what room it
 * takes and how its state and titles change. Content is moved either by setting the offset
 * directly or by touches sent through a dispatcher, and the refreshing block counts the loads. A
 * load has to be ended before the next one can start.
 */
#include "support/ManualClockTest.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Label.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/kit/RefreshFooter.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Point;
using ui::Rect;
using ui::RefreshFooter;
using ui::RefreshState;
using ui::ScrollView;
using ui::TouchPhase;

class RefreshFooterTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        root = std::make_shared<ui::View>(Rect(0, 0, 375, 812));
        scrollView = std::make_shared<ScrollView>(Rect(0, 0, 375, 600));
        scrollView->setContentSize({375, 2000});
        root->addSubview(scrollView);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        footer = std::make_shared<RefreshFooter>();
        // Counts the loads without ending them, so the footer stays in the refreshing state until
        // a test ends it.
        footer->setRefreshingBlock([this] { ++loads; });
        RefreshFooter::attach(*scrollView, footer);
    }

    // The offset at which the end of the content comes into sight.
    double endInSight() const { return 2000 - 600; }

    // A finger moves the content by distance (positive: up), rests, and lifts without speed.
    void drag(double distance) {
        const Point from{100, 400};
        dispatcher->dispatch({{1, TouchPhase::began, from}});
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            dispatcher->dispatch({{1, TouchPhase::moved, {from.x, from.y - distance * step / 10}}});
        }
        advance(200);
        dispatcher->dispatch({{1, TouchPhase::moved, {from.x, from.y - distance}}});
        dispatcher->dispatch({{1, TouchPhase::ended, {from.x, from.y - distance}}});
    }

    std::shared_ptr<ui::View> root;
    std::shared_ptr<ScrollView> scrollView;
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    std::shared_ptr<RefreshFooter> footer;
    int loads = 0;
};

TEST_F(RefreshFooterTest, TakesRoomBelowTheContentAndFollowsItsSize) {
    EXPECT_DOUBLE_EQ(scrollView->contentInset().bottom, RefreshFooter::kHeight);
    EXPECT_EQ(footer->frame(), Rect(0, 2000, 375, RefreshFooter::kHeight));
    scrollView->setContentSize({375, 2600});
    EXPECT_DOUBLE_EQ(footer->frame().y(), 2600);
    // The inset was added by the footer, so it has to go with it, or an empty strip would stay
    // below the rows.
    footer->removeFromSuperview();
    EXPECT_DOUBLE_EQ(scrollView->contentInset().bottom, 0);
}

// Loading depends on both place and direction: 1399 is too early and 1400 starts a load, while
// 1420 starts no second one because the first is still running.
TEST_F(RefreshFooterTest, LoadsOnceWhenTheEndComesIntoSightMovingOn) {
    scrollView->setContentOffset({0, endInSight() - 1});
    EXPECT_EQ(loads, 0);
    scrollView->setContentOffset({0, endInSight()});
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->state(), RefreshState::refreshing);
    EXPECT_TRUE(footer->loadingView()->isAnimating());
    scrollView->setContentOffset({0, endInSight() + 20});
    EXPECT_EQ(loads, 1);

    footer->endRefreshing();
    EXPECT_FALSE(footer->loadingView()->isAnimating());
    // Moving back towards the top starts nothing; moving on again does.
    scrollView->setContentOffset({0, endInSight() + 10});
    EXPECT_EQ(loads, 1);
    scrollView->setContentOffset({0, endInSight() + 30});
    EXPECT_EQ(loads, 2);
}

TEST_F(RefreshFooterTest, NoMoreDataLoadsNothingUntilReset) {
    footer->setTitle("", RefreshState::noMoreData);
    footer->endRefreshingWithNoMoreData();
    scrollView->setContentOffset({0, endInSight() + 44});
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(footer->stateLabel()->text(), "");

    footer->resetNoMoreData();
    // Coming from 1444, the move to 1410 goes back towards the top and loads nothing. The move on
    // to 1420 goes forward and gives the one load expected.
    scrollView->setContentOffset({0, endInSight() + 10});
    scrollView->setContentOffset({0, endInSight() + 20});
    EXPECT_EQ(loads, 1);
}

TEST_F(RefreshFooterTest, ShortListLoadsOnADragUpwardsOnly) {
    scrollView->setContentSize({375, 300});
    // Content of 300 in a view of 600 has nothing to scroll, so without this the drag would not
    // move it.
    scrollView->setAlwaysBounceVertical(true);
    drag(-80);
    // Lets the content spring back, so the second drag starts from rest.
    advance(2000);
    EXPECT_EQ(loads, 0);
    drag(80);
    EXPECT_EQ(loads, 1);
}

TEST_F(RefreshFooterTest, TitlesFollowTheState) {
    footer->setTitle("Pull up for more", RefreshState::idle);
    footer->setTitle("Loading", RefreshState::refreshing);
    EXPECT_EQ(footer->stateLabel()->text(), "Pull up for more");
    // Started from code without any scrolling, the footer still has to change its state and, with
    // it, its title.
    footer->beginRefreshing();
    EXPECT_EQ(footer->stateLabel()->text(), "Loading");
    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->stateLabel()->text(), "");
}

}  // namespace
