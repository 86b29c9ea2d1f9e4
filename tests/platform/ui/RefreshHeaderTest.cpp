/*
 * Attaches a pull-to-refresh header to a scroll view and checks when a pull starts a refresh, and
 * how inset and offset behave during and after it. Pulls come as touches through a dispatcher,
 * other refreshes are started from code, and the refreshing block counts them. While refreshing,
 * the header adds its height to the top inset, and each way out of that state has to give the same
 * amount back. Offsets are read after the clock has moved far enough for the content to settle.
 */
#include "support/ManualClockTest.h"
#include "ui/controls/ImageView.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/kit/RefreshHeader.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Point;
using ui::Rect;
using ui::RefreshHeader;
using ui::RefreshState;
using ui::ScrollView;
using ui::TouchPhase;

class RefreshHeaderTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        root = std::make_shared<ui::View>(Rect(0, 0, 375, 812));
        scrollView = std::make_shared<ScrollView>(Rect(0, 0, 375, 600));
        scrollView->setContentSize({375, 3000});
        root->addSubview(scrollView);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        header = std::make_shared<RefreshHeader>();
        // The block does not end the refresh, so a test can look at the refreshing state for as
        // long as it needs.
        header->setRefreshingBlock([this] { ++refreshes; });
        RefreshHeader::attach(*scrollView, header);
    }

    // A finger pulls the content down by distance, rests, and lifts without speed.
    void pullDown(double distance) {
        const Point from{100, 100};
        dispatcher->dispatch({{1, TouchPhase::began, from}});
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            dispatcher->dispatch({{1, TouchPhase::moved, {from.x, from.y + distance * step / 10}}});
        }
        advance(200);
        dispatcher->dispatch({{1, TouchPhase::moved, {from.x, from.y + distance}}});
        dispatcher->dispatch({{1, TouchPhase::ended, {from.x, from.y + distance}}});
    }

    std::shared_ptr<ui::View> root;
    std::shared_ptr<ScrollView> scrollView;
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    std::shared_ptr<RefreshHeader> header;
    int refreshes = 0;
};

TEST_F(RefreshHeaderTest, PullPastTheHeaderRefreshesAndKeepsItInSight) {
    pullDown(300);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->state(), RefreshState::refreshing);
    EXPECT_DOUBLE_EQ(scrollView->contentInset().top, RefreshHeader::kHeight);
    advance(2000);
    // The offset is negative because the header sits above the content; at -kHeight it is exactly
    // in full view.
    EXPECT_NEAR(scrollView->contentOffset().y, -RefreshHeader::kHeight, 0.5);
    // Pulling again while refreshing starts nothing more.
    pullDown(300);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RefreshHeaderTest, ShortPullSpringsBackWithoutRefreshing) {
    // Too short to bring the whole header in, so the lift lets the content go back and the inset
    // is never touched.
    pullDown(60);
    advance(2000);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(header->state(), RefreshState::idle);
    EXPECT_DOUBLE_EQ(scrollView->contentInset().top, 0);
    EXPECT_NEAR(scrollView->contentOffset().y, 0, 0.5);
}

TEST_F(RefreshHeaderTest, EndingSlidesTheContentBackAndGivesBackTheInset) {
    // A caller's own inset of 20 is in place first. The header has to add its height to it and
    // later return to 20, not to 0.
    scrollView->setContentInset({20, 0, 0, 0});
    scrollView->setContentOffset({0, -20});
    header->beginRefreshing();
    EXPECT_EQ(refreshes, 1);
    advance(1000);
    EXPECT_NEAR(scrollView->contentOffset().y, -20 - RefreshHeader::kHeight, 0.5);

    header->endRefreshing();
    EXPECT_EQ(header->state(), RefreshState::idle);
    EXPECT_DOUBLE_EQ(scrollView->contentInset().top, 20);
    // It slides rather than jumps.
    EXPECT_LT(scrollView->contentOffset().y, -20 - 1);
    advance(1000);
    EXPECT_NEAR(scrollView->contentOffset().y, -20, 0.5);
}

TEST_F(RefreshHeaderTest, EndingBeforeTheContentReachedTheHeaderRestsAtTheTop) {
    // Far down the list a refresh starts from code and ends at once.
    scrollView->setContentOffset({0, 1500});
    header->beginRefreshing();
    // Long enough for the scroll to the header to begin, but not to finish. Ending now must also
    // redirect that scroll, which would otherwise come to rest at -kHeight with no header room
    // left.
    advance(50);
    header->endRefreshing();
    advance(1000);
    EXPECT_EQ(header->state(), RefreshState::idle);
    EXPECT_NEAR(scrollView->contentOffset().y, 0, 0.5) << "the header's room is left open above the rows";
    EXPECT_DOUBLE_EQ(scrollView->contentInset().top, 0);
}

// Once removed, the header can no longer end the refresh on this scroll view, so the added inset
// has to be returned on the way out.
TEST_F(RefreshHeaderTest, LeavingTheScrollViewWhileRefreshingGivesBackTheInset) {
    header->beginRefreshing();
    header->removeFromSuperview();
    EXPECT_DOUBLE_EQ(scrollView->contentInset().top, 0);
    EXPECT_EQ(RefreshHeader::of(*scrollView), nullptr);
}

TEST_F(RefreshHeaderTest, AttachReplacesTheHeaderAndSitsAboveTheContent) {
    EXPECT_EQ(RefreshHeader::of(*scrollView), header);
    const auto other = std::make_shared<RefreshHeader>();
    RefreshHeader::attach(*scrollView, other);
    EXPECT_EQ(RefreshHeader::of(*scrollView), other);
    EXPECT_EQ(header->superview(), nullptr);
    scrollView->layoutIfNeeded();
    // The negative y puts the header directly above the first row, outside the content, so it
    // shows only when the content is pulled down.
    EXPECT_EQ(other->frame(), Rect(0, -RefreshHeader::kHeight, 375, RefreshHeader::kHeight));
}

TEST_F(RefreshHeaderTest, IdleShowsTheFrameOfThePullAndRefreshingPlaysThem) {
    std::vector<ui::ImagePtr> frames;
    for (int index = 0; index < 4; ++index) {
        // Each image gets its own width, from 4 to 7 pixels. Destroying the surface drops just the
        // reference held by this loop.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4 + index, 4);
        frames.push_back(ui::Image::fromSurface(surface, 1));
        cairo_surface_destroy(surface);
    }
    header->setImages(frames, 1.5);
    // Half the header's height gives a pull of 0.5, which for four frames picks index 2. The image
    // stands still, as it follows the pull and not the clock.
    scrollView->setContentOffset({0, -RefreshHeader::kHeight * 0.5});
    EXPECT_DOUBLE_EQ(header->pullingPercent(), 0.5);
    EXPECT_EQ(header->gifView()->image(), frames[2]);
    EXPECT_FALSE(header->gifView()->isAnimating());

    // From here the whole set plays by itself, with 1.5 seconds for one round, whatever frame the
    // pull had reached.
    header->beginRefreshing();
    EXPECT_TRUE(header->gifView()->isAnimating());
    EXPECT_EQ(header->gifView()->animationImages(), frames);
    EXPECT_DOUBLE_EQ(header->gifView()->animationDuration(), 1.5);
}

}  // namespace
