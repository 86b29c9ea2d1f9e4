/*
 * Builds small screen hierarchies in a test window and checks how the helpers find the current
 * screen, pop back to a screen of a given class and take screens out of a navigation stack. The
 * screens are bare controllers, told apart by identity or class. Tests that show or pop something
 * let the clock run on before they read the result.
 */
#include "Util/CommonKit.h"

#include "Extension/UIViewController+Kelvaro.h"

#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class DetailScreen : public ui::ViewController {};
class LiveRoomScreen : public ui::ViewController {};
// Being a subclass, it shows whether a search by class also matches derived screens.
class QuizRoomScreen : public LiveRoomScreen {};

class CommonKitScreenTest : public WindowFixture {
protected:
    std::shared_ptr<ui::NavigationController> stackOf(std::vector<std::shared_ptr<ui::ViewController>> screens) {
        auto stack = std::make_shared<ui::NavigationController>();
        stack->setViewControllers(std::move(screens), false);
        return stack;
    }
    void settle() { advance(1000); }

    std::shared_ptr<ui::ViewController> home_ = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::ViewController> markets_ = std::make_shared<ui::ViewController>();
    std::shared_ptr<DetailScreen> detail_ = std::make_shared<DetailScreen>();
};

// The test shows nothing, so there is no key window to start from and both lookups must come back
// empty.
TEST_F(CommonKitScreenTest, NoKeyWindowNoScreen) {
    EXPECT_FALSE(CommonKit::currentViewController());
    EXPECT_FALSE(CommonKit::currentNavigationViewController());
}

TEST_F(CommonKitScreenTest, FollowsTheSelectedTabTheStackTopAndPresentedScreens) {
    const auto marketsStack = stackOf({markets_, detail_});
    const auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({stackOf({home_}), marketsStack});
    tabs->setSelectedIndex(1);
    show(tabs);
    settle();
    EXPECT_EQ(CommonKit::keyWindow(), window);
    EXPECT_EQ(CommonKit::currentViewController(), detail_);
    EXPECT_EQ(CommonKit::currentNavigationViewController(), marketsStack);

    // The tab container and the stack win over what they present; the top
    // screen's own presentation is followed.
    const auto sheet = std::make_shared<ui::ViewController>();
    // The sheet is presented on its own, outside any navigation controller, so the current screen
    // is found but its navigation controller is empty.
    detail_->presentViewController(sheet, false);
    settle();
    EXPECT_EQ(CommonKit::currentViewController(), sheet);
    EXPECT_FALSE(CommonKit::currentNavigationViewController());
}

TEST_F(CommonKitScreenTest, PopsToTheFirstScreenOfTheClassFromTheBottom) {
    const auto room = std::make_shared<LiveRoomScreen>();
    const auto quiz = std::make_shared<QuizRoomScreen>();
    // The order matters: room (index 1) lies below quiz (index 3), and both match LiveRoomScreen.
    // Once quiz is on top, popping to LiveRoomScreen must still go down to room, leaving two
    // screens.
    const auto stack = stackOf({home_, room, markets_, quiz, detail_});
    show(stack);
    settle();

    CommonKit::popToType<DetailScreen>();
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 5u) << "already on top: nothing to pop";

    CommonKit::popToType<QuizRoomScreen>();
    settle();
    EXPECT_EQ(stack->topViewController(), quiz);

    CommonKit::popToType<LiveRoomScreen>();
    settle();
    EXPECT_EQ(stack->topViewController(), room) << "the first from the bottom, subclasses included";

    CommonKit::popToType<QuizRoomScreen>();
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 2u) << "not in the stack: nothing changes";
}

TEST_F(CommonKitScreenTest, ScreensLeaveTheirStack) {
    const auto oldRoom = std::make_shared<LiveRoomScreen>();
    const auto quiz = std::make_shared<QuizRoomScreen>();
    const auto room = std::make_shared<LiveRoomScreen>();
    const auto stack = stackOf({home_, oldRoom, quiz, markets_, room});
    show(stack);
    settle();

    // Both oldRoom and quiz go, the latter as a subclass. The room passed in stays although its
    // class matches too.
    removeClassInStackExceptSelfWithCls<LiveRoomScreen>(*room);
    EXPECT_EQ(stack->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{home_, markets_, room}));

    // Here markets_ lies in the middle of the stack, so this is a removal in place and not a pop.
    removeCurrentInStack(*markets_);
    EXPECT_EQ(stack->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{home_, room}));

    // A screen that is in no stack has nothing to leave, and the call must not disturb the other
    // stack.
    const auto alone = std::make_shared<ui::ViewController>();
    removeCurrentInStack(*alone);
    EXPECT_EQ(stack->viewControllers().size(), 2u);
}

}  // namespace
