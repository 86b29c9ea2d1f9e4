#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list filling a screen that sits in a navigation controller (translucent
// bar) inside a tab bar controller (translucent bar), as the tab screens do.
class ScrollViewSafeAreaTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        list->setContentSize({375, 2000});
        page->view()->addSubview(list);
        navigation->setViewControllers({page}, false);
        tabs->setViewControllers({navigation});
    }
    void showAndLayOut() {
        show(tabs);
        list->setFrame(page->view()->bounds());
        window->layoutIfNeeded();
    }

    std::shared_ptr<ui::ScrollView> list = std::make_shared<ui::ScrollView>();
    std::shared_ptr<ui::ViewController> page = screen("page");
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>();
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
};

TEST_F(ScrollViewSafeAreaTest, AListUnderTheBarsScrollsItsContentClearOfThem) {
    showAndLayOut();
    const ui::EdgeInsets window = ui::Screen::main().safeAreaInsets();
    const ui::EdgeInsets insets = list->adjustedContentInset();
    EXPECT_DOUBLE_EQ(insets.top, window.top + ui::NavigationBar::kHeight);
    EXPECT_DOUBLE_EQ(insets.bottom, window.bottom + ui::TabBar::kHeight);
    EXPECT_DOUBLE_EQ(list->contentOffset().y, -insets.top) << "the content starts below the navigation bar";
    EXPECT_DOUBLE_EQ(list->maximumContentOffset().y, 2000 + insets.bottom - list->bounds().size.height)
        << "the last of the content can be scrolled above the tab bar";
}

TEST_F(ScrollViewSafeAreaTest, AListBelowTheBarsOrNotAdjustingKeepsNoInset) {
    show(tabs);
    const ui::EdgeInsets safe = page->safeAreaInsets();
    list->setFrame(page->view()->bounds().inset(safe));
    window->layoutIfNeeded();
    EXPECT_EQ(list->adjustedContentInset(), ui::EdgeInsets{});

    list->setFrame(page->view()->bounds());
    list->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    window->layoutIfNeeded();
    EXPECT_EQ(list->adjustedContentInset(), ui::EdgeInsets{});
    EXPECT_DOUBLE_EQ(list->safeAreaInsets().top, safe.top);
}

// A sideways pager in the list's content, its content as high as itself,
// partly under the tab bar: it takes no inset up and down, so a vertical
// drag that starts on it scrolls the list and leaves its pages where they
// are, while sideways it still turns its pages.
TEST_F(ScrollViewSafeAreaTest, ASidewaysPagerInTheListUnderABarScrollsOnlySideways) {
    constexpr double kPagerTop = 500;
    constexpr double kPagerHeight = 212;
    const auto pager = std::make_shared<ui::ScrollView>(ui::Rect{0, kPagerTop, 375, kPagerHeight});
    pager->setContentSize({375 * 3, kPagerHeight});
    pager->setPagingEnabled(true);
    list->addSubview(pager);
    showAndLayOut();
    const double listTop = list->contentOffset().y;
    const double pagerOnScreen = kPagerTop - listTop;
    ASSERT_GT(pagerOnScreen + kPagerHeight, page->view()->bounds().height() - page->safeAreaInsets().bottom)
        << "the pager reaches under the tab bar";

    EXPECT_EQ(pager->adjustedContentInset().top, 0);
    EXPECT_EQ(pager->adjustedContentInset().bottom, 0);
    EXPECT_FALSE(pager->canScrollVertically());
    const ui::Point onPager{187, pagerOnScreen + 60};
    driver->drag(onPager, {onPager.x, onPager.y - 300}, 10, 400);
    advance(6000);
    window->layoutIfNeeded();
    EXPECT_EQ(pager->contentOffset(), (ui::Point{0, 0})) << "the pages stay in place";
    EXPECT_GT(list->contentOffset().y, listTop + 150) << "the list scrolled";

    const ui::Point stillOnPager{300, kPagerTop - list->contentOffset().y + 60};
    driver->drag(stillOnPager, {stillOnPager.x - 220, stillOnPager.y}, 10, 400);
    advance(6000);
    EXPECT_EQ(pager->contentOffset(), (ui::Point{375, 0})) << "sideways it turns a page";
}

// A list laid out whole as the header of the screen's own list, which does
// not scroll itself (though it bounces as lists do), keeps its rows where
// they are while the screen's list carries it under a bar: the rows would
// otherwise move down by the bar's height and out of its frame.
TEST_F(ScrollViewSafeAreaTest, AListThatDoesNotScrollKeepsItsRowsUnderABar) {
    constexpr double kHeaderHeight = 900;
    const auto header = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 375, kHeaderHeight});
    header->setContentSize({375, kHeaderHeight});
    header->setAlwaysBounceVertical(true);
    header->setScrollEnabled(false);
    list->addSubview(header);
    showAndLayOut();
    list->setContentOffset({0, 300}, false);
    window->layoutIfNeeded();
    ASSERT_LT(header->convertRectTo(header->bounds(), nullptr).minY(), page->safeAreaInsets().top)
        << "the header lies under the navigation bar";
    EXPECT_EQ(header->adjustedContentInset(), ui::EdgeInsets{});
    EXPECT_DOUBLE_EQ(header->contentOffset().y, 0) << "its rows stay in place";

    // Once it scrolls again, it clears the bars as any list in a row does.
    header->setScrollEnabled(true);
    window->layoutIfNeeded();
    EXPECT_GT(header->adjustedContentInset().top, 0);
}

}  // namespace
