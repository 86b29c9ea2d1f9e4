/*
 * Checks when a rightward drag over a horizontal list goes to the navigation controller's
 * full-screen back swipe instead of the list. The rule is installed for all scroll views at once,
 * so SetUp installs it and TearDown clears it. Real drags cover the whole path, and a direct call
 * to isPanBackAction covers which recognizer counts.
 */
#include "Extension/UIScrollView+PXMRecognizer.h"

#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int64_t kRecognizerTransitionMs = static_cast<int64_t>(ui::NavigationController::kTransitionDuration * 1000) + 50;

// A pushed screen with the full-screen back swipe, holding a plain horizontal
// list twice its width: the rule is installed for every scroll view.
class UIScrollViewPXMRecognizerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        installPanBackRule();
        list->setFrame({0, 200, 375, 300});
        // Content of 750 in a frame of 375 leaves 375 points to scroll, so the list has a real use
        // for a horizontal pan.
        list->setContentSize({750, 300});
        page->view()->addSubview(list);
        navigation->setFullScreenPopGestureEnabled(true);
        navigation->setViewControllers({screen("markets"), page}, false);
        show(navigation);
    }
    void TearDown() override {
        // The rule is static state of ScrollView; left in place, it would also act on scroll views
        // in later tests.
        ui::ScrollView::setSimultaneousRecognitionRule({});
        WindowFixture::TearDown();
    }

    std::shared_ptr<ui::ScrollView> list = std::make_shared<ui::ScrollView>();
    std::shared_ptr<ui::ViewController> page = screen("page");
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>();
};

TEST_F(UIScrollViewPXMRecognizerTest, BackSwipeStartsOverTheListOnlyAtItsLeftEdgeGoingRight) {
    struct Case {
        const char* label;
        double offset;
        ui::Point from;
        ui::Point to;
        bool pops;
    };
    // The popping case has to stay last, since it removes page, and the list with it, from the
    // stack that the other cases drag on.
    const Case cases[] = {
        {"at offset 1, rightwards", 1, {100, 400}, {360, 400}, false},
        {"at offset 0, leftwards", 0, {300, 400}, {40, 400}, false},
        {"at offset 0, rightwards", 0, {100, 400}, {360, 400}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set anew for each case because the drag before may have scrolled the list.
        list->setContentOffset({c.offset, 0});
        driver->drag(c.from, c.to);
        advance(2000);
        EXPECT_EQ(navigation->topViewController() != page, c.pops);
    }
}

TEST_F(UIScrollViewPXMRecognizerTest, OnlyTheListsOwnPanCounts) {
    // This pan is not the list's own, so it must be turned down whatever the list's offset is.
    const auto other = std::make_shared<ui::PanGestureRecognizer>([](ui::GestureRecognizer&) {});
    EXPECT_FALSE(isPanBackAction(*list, *other));
    ASSERT_NE(list->panGestureRecognizer(), nullptr);
    EXPECT_FALSE(isPanBackAction(*list, *list->panGestureRecognizer())) << "a pan at rest does not move right";
}

}  // namespace
