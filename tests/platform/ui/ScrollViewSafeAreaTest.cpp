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

}  // namespace
